#include "livro/LeituraIngrediente.h"

#include <cmath>
#include <string_view>

namespace panelora {
namespace {

// More digits than this is not a quantity a cook writes, and would overflow the reading.
constexpr qsizetype kMaximoAlgarismos = 9;

QChar Dobrado(QChar c) {
    if (c.decompositionTag() == QChar::Canonical) c = c.decomposition().at(0);
    return c.toCaseFolded();
}

bool LetraOuAlgarismo(QChar c) {
    return c.isLetterOrNumber();
}

void PularEspacos(const QString& s, qsizetype& i) {
    while (i < s.size() && s.at(i).isSpace()) ++i;
}

// Where `forma` ends when it is written at `inicio`, ignoring case and accents, ending on a
// word's end; -1 otherwise. A blank of the form matches any run of blanks, none at all
// beside punctuation ("colher(sopa)").
qsizetype FimForma(const QString& s, qsizetype inicio, std::u16string_view forma) {
    if (forma.empty()) return -1;
    qsizetype i = inicio;
    for (size_t f = 0; f < forma.size(); ++f) {
        const QChar c(forma[f]);
        if (c == u' ') {
            const bool juntoPontuacao =
                (f > 0 && !LetraOuAlgarismo(QChar(forma[f - 1]))) ||
                (f + 1 < forma.size() && !LetraOuAlgarismo(QChar(forma[f + 1])));
            const qsizetype antes = i;
            PularEspacos(s, i);
            if (i == antes && !juntoPontuacao) return -1;
            continue;
        }
        if (i >= s.size() || Dobrado(s.at(i)) != Dobrado(c)) return -1;
        ++i;
    }
    if (i < s.size() && LetraOuAlgarismo(s.at(i)) && LetraOuAlgarismo(QChar(forma.back())))
        return -1;
    return i;
}

template <typename Funcao>
void ParaCadaForma(const UnidadeMedida& unidade, Funcao&& funcao) {
    funcao(unidade.singular);
    funcao(unidade.plural);
    std::u16string_view resto = unidade.outrasFormas;
    while (!resto.empty()) {
        const size_t barra = resto.find(u'|');
        funcao(resto.substr(0, barra));
        resto =
            barra == std::u16string_view::npos ? std::u16string_view{} : resto.substr(barra + 1);
    }
}

// The longest unit of the table written at `i`, moving `i` past it.
const UnidadeMedida* LerUnidadeEm(const QString& s, qsizetype& i) {
    const UnidadeMedida* achada = nullptr;
    qsizetype fimAchada = -1;
    for (const UnidadeMedida& unidade : TabelaUnidades()) {
        ParaCadaForma(unidade, [&](std::u16string_view forma) {
            const qsizetype fim = FimForma(s, i, forma);
            if (fim > fimAchada) {
                fimAchada = fim;
                achada = &unidade;
            }
        });
    }
    if (achada) i = fimAchada;
    return achada;
}

bool LerPalavra(const QString& s, qsizetype& i, std::u16string_view palavra) {
    const qsizetype fim = FimForma(s, i, palavra);
    if (fim < 0) return false;
    i = fim;
    return true;
}

// "de", "do" or "da" after blanks, moving `i` past it.
bool LerLigacao(const QString& s, qsizetype& i) {
    qsizetype j = i;
    PularEspacos(s, j);
    for (std::u16string_view ligacao : {u"de", u"do", u"da"})
        if (LerPalavra(s, j, ligacao)) {
            i = j;
            return true;
        }
    return false;
}

std::optional<double> LerInteiro(const QString& s, qsizetype& i) {
    const qsizetype inicio = i;
    double valor = 0;
    while (i < s.size() && s.at(i) >= u'0' && s.at(i) <= u'9') {
        if (i - inicio >= kMaximoAlgarismos) return std::nullopt;
        valor = valor * 10 + (s.at(i).unicode() - u'0');
        ++i;
    }
    if (i == inicio) return std::nullopt;
    return valor;
}

bool Algarismo(const QString& s, qsizetype i) {
    return i < s.size() && s.at(i) >= u'0' && s.at(i) <= u'9';
}

// "1/2", "1⁄2" or "½", moving `i` past it.
std::optional<double> LerFracao(const QString& s, qsizetype& i) {
    if (i < s.size() && s.at(i).decompositionTag() == QChar::Fraction) {
        const QString partes = s.at(i).decomposition();
        qsizetype j = 0;
        const auto numerador = LerInteiro(partes, j);
        ++j;
        const auto denominador = LerInteiro(partes, j);
        if (!numerador || !denominador || *denominador == 0) return std::nullopt;
        ++i;
        return *numerador / *denominador;
    }
    qsizetype j = i;
    const auto numerador = LerInteiro(s, j);
    if (!numerador || j >= s.size() || (s.at(j) != u'/' && s.at(j) != u'\u2044'))
        return std::nullopt;
    ++j;
    const auto denominador = LerInteiro(s, j);
    if (!denominador || *denominador == 0 || Algarismo(s, j)) return std::nullopt;
    i = j;
    return *numerador / *denominador;
}

// "1.000" is a thousand, "1,5" and "1.5" one and a half.
std::optional<double> LerDecimal(const QString& s, qsizetype& i) {
    auto valor = LerInteiro(s, i);
    if (!valor) return std::nullopt;
    while (i + 4 <= s.size() && s.at(i) == u'.' && Algarismo(s, i + 1) && Algarismo(s, i + 2) &&
           Algarismo(s, i + 3) && !Algarismo(s, i + 4)) {
        qsizetype j = i + 1;
        *valor = *valor * 1000 + *LerInteiro(s, j);
        i = j;
    }
    if (i + 1 < s.size() && (s.at(i) == u',' || s.at(i) == u'.') && Algarismo(s, i + 1)) {
        qsizetype j = i + 1;
        const auto decimais = LerInteiro(s, j);
        if (!decimais) return std::nullopt;
        *valor += *decimais / std::pow(10.0, static_cast<double>(j - i - 1));
        i = j;
    }
    return valor;
}

std::optional<double> LerPalavraNumero(const QString& s, qsizetype& i) {
    for (const PalavraNumero& numero : TabelaPalavrasNumero())
        if (LerPalavra(s, i, numero.palavra)) return numero.valor;
    return std::nullopt;
}

// " e 1/2", " ½", " e meia": the fraction after a whole number.
std::optional<double> LerParteFracionaria(const QString& s, qsizetype& i) {
    qsizetype j = i;
    PularEspacos(s, j);
    const bool comE = LerPalavra(s, j, u"e");
    PularEspacos(s, j);
    std::optional<double> fracao = LerFracao(s, j);
    if (!fracao && comE && (LerPalavra(s, j, u"meia") || LerPalavra(s, j, u"meio"))) fracao = 0.5;
    if (fracao) i = j;
    return fracao;
}

std::optional<double> LerValor(const QString& s, qsizetype& i) {
    if (auto fracao = LerFracao(s, i)) return fracao;
    std::optional<double> valor = LerDecimal(s, i);
    if (!valor) valor = LerPalavraNumero(s, i);
    if (!valor) return std::nullopt;
    if (*valor == std::floor(*valor) && *valor >= 1)
        if (const auto fracao = LerParteFracionaria(s, i)) *valor += *fracao;
    return valor;
}

std::optional<QuantidadeLida> LerQuantidadeEm(const QString& s, qsizetype& i) {
    const auto minimo = LerValor(s, i);
    if (!minimo) return std::nullopt;
    qsizetype j = i;
    PularEspacos(s, j);
    bool separada = false;
    if (j < s.size() && (s.at(j) == u'-' || s.at(j) == u'\u2013' || s.at(j) == u'\u2014')) {
        ++j;
        separada = true;
    } else {
        for (std::u16string_view palavra : {u"a", u"à", u"ou"})
            separada = separada || LerPalavra(s, j, palavra);
    }
    if (separada) {
        PularEspacos(s, j);
        if (const auto maximo = LerValor(s, j); maximo && *maximo >= *minimo) {
            i = j;
            return QuantidadeLida{*minimo, *maximo};
        }
    }
    return QuantidadeLida{*minimo, *minimo};
}

bool ComecaSemQuantidade(const QString& s, qsizetype i) {
    for (std::u16string_view marca : TabelaMarcasSemQuantidade())
        if (FimForma(s, i, marca) >= 0) return true;
    return false;
}

// The unit after a quantity, with the "de" before ("2/3 de xícara") and after it; -1 for
// none, else where the unit's text ends.
qsizetype FimUnidade(const QString& s, qsizetype inicio, const UnidadeMedida** unidade) {
    qsizetype i = inicio;
    qsizetype comDe = i;
    if (LerPalavra(s, comDe, u"de")) {
        PularEspacos(s, comDe);
        if (const UnidadeMedida* achada = LerUnidadeEm(s, comDe)) {
            *unidade = achada;
            i = comDe;
        }
    }
    if (!*unidade) *unidade = LerUnidadeEm(s, i);
    if (!*unidade) return -1;
    LerLigacao(s, i);
    return i;
}

}  // namespace

IngredienteLido LerLinhaIngrediente(const QString& texto) {
    const QString s = texto.normalized(QString::NormalizationForm_C);
    const IngredienteLido inteira{NovaLinhaIngrediente({}, {}, s), std::nullopt};
    qsizetype i = 0;
    PularEspacos(s, i);
    if (ComecaSemQuantidade(s, i)) return inteira;
    const qsizetype inicioQuantidade = i;
    const auto valor = LerQuantidadeEm(s, i);
    if (!valor) return inteira;
    const qsizetype fimQuantidade = i;
    PularEspacos(s, i);
    const UnidadeMedida* unidade = nullptr;
    const qsizetype fimUnidade = FimUnidade(s, i, &unidade);
    // "200g" is a quantity and its unit; "3ovos", "2x" or "1/0" is no quantity.
    if (fimUnidade < 0 && fimQuantidade < s.size() &&
        (LetraOuAlgarismo(s.at(fimQuantidade)) || s.at(fimQuantidade) == u'/'))
        return inteira;
    const QString quantidade = s.mid(inicioQuantidade, fimQuantidade - inicioQuantidade);
    if (fimUnidade < 0) return {NovaLinhaIngrediente(quantidade, {}, s.mid(fimQuantidade)), valor};
    return {NovaLinhaIngrediente(quantidade, s.mid(i, fimUnidade - i), s.mid(fimUnidade)), valor};
}

std::optional<QuantidadeLida> LerQuantidade(const QString& texto) {
    const QString s = texto.normalized(QString::NormalizationForm_C);
    qsizetype i = 0;
    PularEspacos(s, i);
    const auto valor = LerQuantidadeEm(s, i);
    PularEspacos(s, i);
    if (i < s.size()) return std::nullopt;
    return valor;
}

const UnidadeMedida* LerUnidade(const QString& texto) {
    const QString s = texto.normalized(QString::NormalizationForm_C);
    qsizetype i = 0;
    PularEspacos(s, i);
    const UnidadeMedida* unidade = nullptr;
    i = FimUnidade(s, i, &unidade);
    if (i < 0) return nullptr;
    PularEspacos(s, i);
    return i == s.size() ? unidade : nullptr;
}

}  // namespace panelora
