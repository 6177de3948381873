/*
 * Writes quantities as text under a RegraEscrita: kitchen amounts as the nearest allowed fraction,
 * weights and volumes as whole base units or as decimals of the larger unit.
 */
#include "livro/EscritaQuantidade.h"

#include <cmath>
#include <numeric>

namespace panelora {

// Starts from the whole part and tries the rule's fractions above it for the nearest. With halves,
// thirds and quarters, 1.7 is nearest to 1 2/3.
QString TextoFracao(double valor, const RegraEscrita& regra) {
    const double inteiro = std::floor(valor);
    double melhor = inteiro;
    int melhorNumerador = 0;
    int melhorDenominador = 1;
    int menorDenominador = 1;
    for (int denominador : regra.denominadores) {
        // Despite its name this holds the largest denominator, the one that makes the smallest
        // fraction.
        menorDenominador = std::max(menorDenominador, denominador);
        for (int k = 1; k <= denominador; ++k) {
            const double candidato = inteiro + static_cast<double>(k) / denominador;
            // Ties keep the plainer fraction, met first.
            if (std::abs(candidato - valor) < std::abs(melhor - valor) - 1e-9) {
                melhor = candidato;
                melhorNumerador = k;
                melhorDenominador = denominador;
            }
        }
    }
    qint64 parteInteira = static_cast<qint64>(inteiro);
    // k reaches the denominator so that a value may round up: 1.95 is nearest to 4/4 above 1 and
    // becomes "2".
    if (melhorNumerador == melhorDenominador) {
        ++parteInteira;
        melhorNumerador = 0;
    }
    if (parteInteira == 0 && melhorNumerador == 0 && valor > 0) {
        melhorNumerador = 1;
        melhorDenominador = menorDenominador;
    }
    if (melhorNumerador == 0) return QString::number(parteInteira);
    const int comum = std::gcd(melhorNumerador, melhorDenominador);
    const QString fracao =
        QStringLiteral("%1/%2").arg(melhorNumerador / comum).arg(melhorDenominador / comum);
    return parteInteira == 0 ? fracao : QString::number(parteInteira) + u' ' + fracao;
}

QString TextoNumeroMedida(double valor, double divisor) {
    // A whole base unit is the least written, so 0.3 g shows as "1" and not "0".
    if (divisor == 1) return QString::number(std::max<qint64>(1, std::llround(valor)));
    // Three fixed decimals guarantee a point, where the stripping of zeros stops: "10.000" becomes
    // "10", and "1.250" becomes "1,25".
    QString texto = QString::number(std::round(valor * 1000) / 1000, 'f', 3);
    while (texto.endsWith(u'0')) texto.chop(1);
    if (texto.endsWith(u'.')) texto.chop(1);
    return texto.replace(u'.', u',');
}

MedidaEscrita EscreverMedida(double base, const RegraEscrita& regra) {
    // Rounded before the comparison, so with a threshold of 1000, 999.6 g becomes "1 kg" and not
    // "1000 g". A threshold of 0 means there is no larger unit.
    if (regra.limiarMaior > 0 && std::round(base) >= regra.limiarMaior)
        return {TextoNumeroMedida(base / regra.limiarMaior, regra.limiarMaior), regra.unidadeMaior,
                regra.limiarMaior};
    return {TextoNumeroMedida(base, 1), regra.unidadeBase, 1};
}

QString FormaNumero(const UnidadeMedida& unidade, double valor) {
    return QStringView(valor >= kInicioPlural ? unidade.plural : unidade.singular).toString();
}

}  // namespace panelora
