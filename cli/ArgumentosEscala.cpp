/*
 * Reads the arguments that scale a recipe: the --porcoes and --fator options and the ID[xN] words
 * of compras. All go through LerFatorCli, so they accept the same numbers. Mistakes are left in
 * erroUso, and the returned count matters just when that field is empty.
 */
#include "cli/ArgumentosEscala.h"

#include <algorithm>
#include <cmath>

namespace panelora {
namespace {

// A thousand times a recipe is already more than any kitchen makes.
constexpr double kMaiorFator = 1000;

bool SoAlgarismos(const QString& texto) {
    return !texto.isEmpty() &&
           std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

std::optional<double> LerFatorCli(const QString& texto) {
    QString numero = texto;
    numero.replace(u',', u'.');
    const qsizetype ponto = numero.indexOf(u'.');
    // Without a dot, left(-1) gives the whole text. With one, both sides need digits, so "1.",
    // ".5", "1e3" and "1.2.3" are all refused.
    if (!SoAlgarismos(numero.left(ponto)) ||
        (ponto >= 0 && !SoAlgarismos(numero.sliced(ponto + 1))))
        return std::nullopt;
    bool ok = false;
    const double valor = numero.toDouble(&ok);
    if (!ok || !(valor > 0) || valor > kMaiorFator) return std::nullopt;
    return valor;
}

qsizetype LerOpcaoEscala(ArgumentosCli& lidos, const QStringList& argumentos, qsizetype i) {
    const QString& opcao = argumentos[i];
    if (opcao != u"--porcoes" && opcao != u"--fator") return 0;
    // One check covers a repeated option and the mix of both, as either would leave two scales to
    // choose from.
    if (lidos.escala.porcoes || lidos.escala.fator) {
        lidos.erroUso = QStringLiteral("Use --porcoes ou --fator, uma vez só.");
        return 0;
    }
    const std::optional<double> valor =
        i + 1 < argumentos.size() ? LerFatorCli(argumentos[i + 1]) : std::nullopt;
    if (!valor) {
        lidos.erroUso = QStringLiteral("%1 precisa de um número maior que zero.").arg(opcao);
        return 0;
    }
    (opcao == u"--porcoes" ? lidos.escala.porcoes : lidos.escala.fator) = valor;
    return 2;
}

qsizetype LerArgumentosCompras(ArgumentosCli& lidos, const QStringList& argumentos, qsizetype i) {
    lidos.comando = ComandoCli::Compras;
    const QStringList resto = argumentos.sliced(i);
    for (const QString& texto : resto) {
        if (texto == u"--json") {
            lidos.json = true;
            continue;
        }
        // For "12x2" the x is at 2, giving id 12 and factor 2; "12" alone gets factor 1, and "12x"
        // fails on its empty factor.
        const qsizetype x = texto.indexOf(u'x', 0, Qt::CaseInsensitive);
        const QString id = x < 0 ? texto : texto.left(x);
        const std::optional<double> fator = x < 0 ? 1.0 : LerFatorCli(texto.sliced(x + 1));
        bool ok = SoAlgarismos(id);
        const qint64 numero = ok ? id.toLongLong(&ok) : 0;
        if (!ok || !fator) {
            lidos.erroUso =
                QStringLiteral("Receita inválida: %1 (use ID ou IDxN, como 12x2)").arg(texto);
            return 0;
        }
        lidos.compras.push_back({numero, *fator});
    }
    if (lidos.compras.empty()) lidos.erroUso = QStringLiteral("Falta o número da receita.");
    return resto.size();
}

}  // namespace panelora
