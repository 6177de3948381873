#include "livro/ReceitasLista.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace panelora {
namespace {

// Where kConsultaListaReceitas puts each column.
enum ColunaConsulta {
    kId,
    kNome,
    kClassificacao,
    kOrigem,
    kPreparo,
    kTipoCalorias,
    kCalorias,
    kPorcoes,
    kTipo,
    kFigura
};

std::optional<double> Numero(std::string_view texto) {
    double numero = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
    if (erro != std::errc() || fim != texto.data() + texto.size()) return std::nullopt;
    return numero;
}

// The engine's text of an INTEGER is its digits alone; of a REAL, it has a point or an
// exponent. A column with numeric affinity keeps as text only what reads as no number.
bool TextoDeReal(std::string_view texto) {
    const size_t inicio = texto.starts_with('-') ? 1 : 0;
    if (texto.size() <= inicio || texto[inicio] < '0' || texto[inicio] > '9') return false;
    return texto.find_first_not_of("-0123456789") != std::string_view::npos &&
           Numero(texto).has_value();
}

// A number as the book holds it: whole numbers without decimals, others with the locale's
// separator; a text the column kept as text is shown as it is.
std::string_view TextoNumero(std::string_view valor, QChar separadorDecimal,
                             std::array<char, 48>& espaco) {
    if (!TextoDeReal(valor)) return valor;
    const double numero = *Numero(valor);
    char* const inicio = espaco.data();
    char* fim;
    if (numero == std::trunc(numero) && std::abs(numero) < 1e15)
        fim = std::to_chars(inicio, inicio + espaco.size(), static_cast<qint64>(numero)).ptr;
    else
        fim = std::to_chars(inicio, inicio + espaco.size(), numero, std::chars_format::general, 15)
                  .ptr;
    std::replace(inicio, fim, '.', static_cast<char>(separadorDecimal.toLatin1()));
    return {inicio, static_cast<size_t>(fim - inicio)};
}

}  // namespace

QString ChaveLinha(qint64 idReceita) {
    return u'C' + QString::number(idReceita);
}

qint64 CaloriasPorReceita(double calorias, double porcoes) {
    // The book may hold any number a package brought; keep the cast defined.
    const double total = std::floor(calorias * porcoes);
    if (std::isnan(total)) return 0;
    constexpr double kLimite = 9.0e18;
    return static_cast<qint64>(std::clamp(total, -kLimite, kLimite));
}

bool PodeAlterarReceita(QStringView tag) {
    // The whole part: the sign and digits before the decimal separator, whichever it is.
    const bool negativo = tag.startsWith(u'-');
    bool algumDigito = false;
    bool umOuMais = false;
    for (qsizetype i = negativo ? 1 : 0; i < tag.size() && tag.at(i) >= u'0' && tag.at(i) <= u'9';
         ++i) {
        algumDigito = true;
        umOuMais = umOuMais || tag.at(i) != u'0';
    }
    return algumDigito && (negativo || !umOuMais);
}

TabelaReceitas LerReceitasLista(BancoDados& banco, const QString& sql, const Parametros& parametros,
                                int limiteCalorias, QChar separadorDecimal) {
    TabelaReceitas tabela;
    std::array<char, 48> espacoCalorias;
    std::array<char, 48> espacoTag;
    banco.Percorrer(sql, parametros, [&](LinhaUtf8 linha) {
        const bool porPorcao = linha[kTipoCalorias] == "P";
        const qint64 total = porPorcao ? CaloriasPorReceita(Numero(linha[kCalorias]).value_or(0),
                                                            Numero(linha[kPorcoes]).value_or(0))
                                       : 0;
        if (porPorcao && limiteCalorias != 0 && limiteCalorias < total) return;
        std::string_view calorias;
        if (porPorcao) {
            char* const inicio = espacoCalorias.data();
            calorias = {
                inicio,
                static_cast<size_t>(
                    std::to_chars(inicio, inicio + espacoCalorias.size(), total).ptr - inicio)};
        } else {
            calorias = TextoNumero(linha[kCalorias], separadorDecimal, espacoCalorias);
        }
        qint64 id = 0;
        std::from_chars(linha[kId].data(), linha[kId].data() + linha[kId].size(), id);
        tabela.AdicionarUtf8(id,
                             {linha[kNome], linha[kClassificacao], linha[kOrigem], linha[kPreparo],
                              calorias, TextoNumero(linha[kTipo], separadorDecimal, espacoTag)},
                             !linha[kFigura].empty());
    });
    return tabela;
}

}  // namespace panelora
