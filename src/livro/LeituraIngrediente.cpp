/*
 * Splits a written ingredient line into quantity, unit and name, and measures lines that are
 * already split. The public readers compose the text's accents, fold it, and let small readers
 * walk the folded copy with an index; the positions found then cut the unfolded text, so results
 * keep the cook's case and accents. The small readers leave the index alone when nothing matches,
 * so the next alternative starts from the same place. MedidorLinhas::Medir joins the steps: it
 * splits the line if needed, reads value and unit, and drops the value when the name carries a
 * mark for no quantity.
 */
#include "livro/LeituraIngrediente.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

namespace panelora {
namespace {

// More digits than this is not a quantity a cook writes, and would overflow the reading.
constexpr qsizetype kMaximoAlgarismos = 9;

// Takes the base letter of a canonical decomposition and folds its case: "Ç" gives "c". Only
// canonical ones are opened, so "½", whose decomposition is tagged as a fraction, survives for
// LerFracao to read.
QChar DobradoLento(QChar c) {
    if (c.decompositionTag() == QChar::Canonical) c = c.decomposition().at(0);
    return c.toCaseFolded();
}

// Case and accents dropped character by character, so every position still matches the
// text as written; the reading runs on this form and cuts the written one.
QString Dobrado(const QString& texto) {
    // The first 256 characters are folded once into a table, built on first use; the others take
    // the slow way each time.
    static const auto latin1 = [] {
        std::array<char16_t, 256> tabela{};
        for (size_t c = 0; c < tabela.size(); ++c)
            tabela[c] = DobradoLento(QChar(static_cast<char16_t>(c))).unicode();
        return tabela;
    }();
    QString dobrado(texto.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const char16_t c = texto.at(i).unicode();
        dobrado[i] = c < latin1.size() ? QChar(latin1[c]) : DobradoLento(QChar(c));
    }
    return dobrado;
}

QString Dobrado(std::u16string_view texto) {
    return Dobrado(QStringView(texto).toString());
}

bool LetraOuAlgarismo(QChar c) {
    return c.isLetterOrNumber();
}

void PularEspacos(const QString& s, qsizetype& i) {
    while (i < s.size() && s.at(i).isSpace()) ++i;
}

// Where the folded `forma` ends when the folded text `s` has it at `inicio`, ending on a
// word's end; -1 otherwise. A blank of the form matches any run of blanks, none at all
// beside punctuation ("colher(sopa)").
qsizetype FimForma(const QString& s, qsizetype inicio, QStringView forma) {
    // An empty form would match everywhere, and forma.back() below needs at least one character.
    if (forma.empty()) return -1;
    qsizetype i = inicio;
    for (qsizetype f = 0; f < forma.size(); ++f) {
        const QChar c = forma[f];
        if (c == u' ') {
            const bool juntoPontuacao = (f > 0 && !LetraOuAlgarismo(forma[f - 1])) ||
                                        (f + 1 < forma.size() && !LetraOuAlgarismo(forma[f + 1]));
            const qsizetype antes = i;
            PularEspacos(s, i);
            if (i == antes && !juntoPontuacao) return -1;
            continue;
        }
        if (i >= s.size() || s.at(i) != c) return -1;
        ++i;
    }
    // A form ending in a letter or digit must end a word, so "g" is not found in "gemas". One
    // ending in punctuation, such as "colher (sopa)", may have a letter right after it.
    if (i < s.size() && LetraOuAlgarismo(s.at(i)) && LetraOuAlgarismo(forma.back())) return -1;
    return i;
}

// The pointer leads into TabelaUnidades(), whose entries must stay in place as long as these forms
// are used, which is until the program ends.
struct FormaUnidade {
    QString dobrada;
    const UnidadeMedida* unidade;
};

// Every written form of the table, folded once and filed by its first character, so a
// position is tried only against the forms that can start there.
class FormasUnidades {
  public:
    static const FormasUnidades& Todas() {
        static const FormasUnidades formas;
        return formas;
    }

    // `c` must come from folded text, since the forms are filed under their folded initial;
    // initials past ASCII share one list.
    const std::vector<FormaUnidade>& ComecandoCom(QChar c) const {
        return c.unicode() < porInicial_.size() ? porInicial_[c.unicode()] : outras_;
    }

  private:
    FormasUnidades() {
        for (const UnidadeMedida& unidade : TabelaUnidades()) {
            Incluir(unidade.singular, unidade);
            Incluir(unidade.plural, unidade);
            std::u16string_view resto = unidade.outrasFormas;
            // The other forms come in one text parted by bars: "a|b" files "a", then "b". With no
            // bar left, substr takes the whole rest and the loop ends.
            while (!resto.empty()) {
                const size_t barra = resto.find(u'|');
                Incluir(resto.substr(0, barra), unidade);
                resto = barra == std::u16string_view::npos ? std::u16string_view{}
                                                           : resto.substr(barra + 1);
            }
        }
    }

    // The form must not be empty: its first folded character picks the list.
    void Incluir(std::u16string_view forma, const UnidadeMedida& unidade) {
        QString dobrada = Dobrado(forma);
        const char16_t inicial = dobrada.at(0).unicode();
        auto& lista = inicial < porInicial_.size() ? porInicial_[inicial] : outras_;
        lista.push_back({std::move(dobrada), &unidade});
    }

    std::array<std::vector<FormaUnidade>, 128> porInicial_;
    std::vector<FormaUnidade> outras_;
};

const std::vector<std::pair<QString, double>>& PalavrasNumero() {
    static const auto palavras = [] {
        std::vector<std::pair<QString, double>> todas;
        for (const PalavraNumero& numero : TabelaPalavrasNumero())
            todas.emplace_back(Dobrado(numero.palavra), numero.valor);
        return todas;
    }();
    return palavras;
}

const std::vector<QString>& ModificadoresUnidade() {
    static const auto modificadores = [] {
        std::vector<QString> todos;
        for (std::u16string_view modificador : TabelaModificadoresUnidade())
            todos.push_back(Dobrado(modificador));
        // The longest first, so "bem cheia" is not read as "bem".
        std::sort(todos.begin(), todos.end(),
                  [](const QString& a, const QString& b) { return a.size() > b.size(); });
        return todos;
    }();
    return modificadores;
}

const std::vector<QString>& MarcasSemQuantidade() {
    static const auto marcas = [] {
        std::vector<QString> todas;
        for (std::u16string_view marca : TabelaMarcasSemQuantidade())
            todas.push_back(Dobrado(marca));
        return todas;
    }();
    return marcas;
}

// The longest unit of the table written at `i`, moving `i` past it.
const UnidadeMedida* LerUnidadeEm(const QString& s, qsizetype& i) {
    const UnidadeMedida* achada = nullptr;
    qsizetype fimAchada = -1;
    if (i >= s.size()) return nullptr;
    for (const FormaUnidade& forma : FormasUnidades::Todas().ComecandoCom(s.at(i))) {
        const qsizetype fim = FimForma(s, i, forma.dobrada);
        // The strict comparison makes a longer form beat a shorter one that begins it, and leaves
        // a tie to the form filed first. Starting from -1, a form that does not match is never
        // taken.
        if (fim > fimAchada) {
            fimAchada = fim;
            achada = forma.unidade;
        }
    }
    if (achada) i = fimAchada;
    return achada;
}

// `palavra` must already be folded, as it is compared character by character with folded text.
bool LerPalavra(const QString& s, qsizetype& i, QStringView palavra) {
    const qsizetype fim = FimForma(s, i, palavra);
    if (fim < 0) return false;
    i = fim;
    return true;
}

// "de", "do" or "da" after blanks, moving `i` past it.
bool LerLigacao(const QString& s, qsizetype& i) {
    // Blanks are skipped on a copy, so with no connective found the caller's position still stands
    // before them.
    qsizetype j = i;
    PularEspacos(s, j);
    for (QStringView ligacao : {u"de", u"do", u"da"})
        if (LerPalavra(s, j, ligacao)) {
            i = j;
            return true;
        }
    return false;
}

// Absent with no digit at `i`, or with more than nine. In the second case `i` has already moved
// past nine digits, so callers must read through a copy or give the whole reading up.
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
    // The decomposition of "½" is "1⁄2": the numerator is read, the slash stepped over, then the
    // denominator read. "⅟" has nothing after its slash and is refused.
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
    // Read on a copy, so that for "1 xícara" the missing slash leaves `i` on the digit and
    // LerDecimal can read the 1.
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
    // A point followed by exactly three digits groups thousands, and may repeat: "1.500.000" goes
    // from 1 to 1500 to 1500000. With a fourth digit after it, the point is left for the decimal
    // step below.
    while (i + 4 <= s.size() && s.at(i) == u'.' && Algarismo(s, i + 1) && Algarismo(s, i + 2) &&
           Algarismo(s, i + 3) && !Algarismo(s, i + 4)) {
        qsizetype j = i + 1;
        *valor = *valor * 1000 + *LerInteiro(s, j);
        i = j;
    }
    // The digits after the mark are divided by ten to their count: in "2,75", 75 / 10² adds 0.75.
    // A comma with no digit after it is punctuation and stays in the text.
    if (i + 1 < s.size() && (s.at(i) == u',' || s.at(i) == u'.') && Algarismo(s, i + 1)) {
        qsizetype j = i + 1;
        const auto decimais = LerInteiro(s, j);
        if (!decimais) return std::nullopt;
        *valor += *decimais / std::pow(10.0, static_cast<double>(j - i - 1));
        i = j;
    }
    return valor;
}

// The first word that matches wins, so a table entry made of another entry's words and more must
// come before it. "um" can't match inside "uma", because FimForma wants the word's end.
std::optional<double> LerPalavraNumero(const QString& s, qsizetype& i) {
    for (const auto& [palavra, valor] : PalavrasNumero())
        if (LerPalavra(s, i, palavra)) return valor;
    return std::nullopt;
}

// " e 1/2", " ½", " e meia": the fraction after a whole number.
std::optional<double> LerParteFracionaria(const QString& s, qsizetype& i) {
    qsizetype j = i;
    PularEspacos(s, j);
    const bool comE = LerPalavra(s, j, u"e");
    PularEspacos(s, j);
    std::optional<double> fracao = LerFracao(s, j);
    // "meia" counts only after an "e": "2 e meia" adds 0.5, while "2 meia" leaves the word to what
    // follows. Without a fraction, `i` stays before the "e" too.
    if (!fracao && comE && (LerPalavra(s, j, u"meia") || LerPalavra(s, j, u"meio"))) fracao = 0.5;
    if (fracao) i = j;
    return fracao;
}

std::optional<double> LerValor(const QString& s, qsizetype& i) {
    // Fractions go first: read as a decimal, "1/2" would give 1 and leave "/2" behind.
    if (auto fracao = LerFracao(s, i)) return fracao;
    std::optional<double> valor = LerDecimal(s, i);
    if (!valor) valor = LerPalavraNumero(s, i);
    if (!valor) return std::nullopt;
    // Only a whole number from 1 up takes a fraction: "1 1/2" gives 1 + 0.5 = 1.5, while "1,5 1/2"
    // stops after 1.5.
    if (*valor == std::floor(*valor) && *valor >= 1)
        if (const auto fracao = LerParteFracionaria(s, i)) *valor += *fracao;
    return valor;
}

// One value or a range: "2 a 3" and "2-3" give 2 and 3, a lone "2" gives 2 twice. If no value
// follows the separator, or a smaller one does, `i` stays just after the first value: "1 a gosto"
// reads as 1 with " a gosto" left over.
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
        for (QStringView palavra : {u"a", u"ou"}) separada = separada || LerPalavra(s, j, palavra);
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

// Checks only that the mark ends on a word's end. The caller must see that a word can start at
// `i`, or the last letter of a word could pass for the beginning of a mark.
bool ComecaSemQuantidade(const QString& s, qsizetype i) {
    if (i >= s.size()) return false;
    for (const QString& marca : MarcasSemQuantidade())
        if (marca.at(0) == s.at(i) && FimForma(s, i, marca) >= 0) return true;
    return false;
}

// A unit's place in a text: the "de" before it ("2/3 de xícara"), its own words, the "de"
// after it.
struct LugarUnidade {
    const UnidadeMedida* medida = nullptr;
    // These are positions in the folded text, valid in the written one as well. The form's words
    // run from inicioForma up to fimForma; a modifier and the connective, if there, fill the
    // stretch from there to `fim`.
    qsizetype inicioForma = 0;
    qsizetype fimForma = 0;
    qsizetype fim = 0;
};

std::optional<LugarUnidade> LerLugarUnidade(const QString& s, qsizetype inicio) {
    LugarUnidade lugar;
    qsizetype i = inicio;
    if (LerPalavra(s, i, u"de")) {
        PularEspacos(s, i);
        lugar.inicioForma = i;
        lugar.medida = LerUnidadeEm(s, i);
    }
    // No unit after a "de", or no "de" at all: the reading starts over at `inicio`, which also
    // gives a form that itself begins with "de" its chance.
    if (!lugar.medida) {
        i = inicio;
        lugar.inicioForma = i;
        lugar.medida = LerUnidadeEm(s, i);
    }
    if (!lugar.medida) return std::nullopt;
    lugar.fimForma = i;
    // "rasa", "cheia": only when a "de" follows, so "1 xícara grande" keeps its words apart
    // from a unit it may not have.
    qsizetype j = i;
    PularEspacos(s, j);
    for (const QString& modificador : ModificadoresUnidade())
        if (qsizetype fim = FimForma(s, j, modificador); fim >= 0 && LerLigacao(s, fim)) {
            i = fim;
            break;
        }
    // With no modifier taken, this steps over the connective right after the unit; without one,
    // `fim` equals fimForma.
    LerLigacao(s, i);
    lugar.fim = i;
    return lugar;
}

}  // namespace

IngredienteLido LerLinhaIngrediente(const QString& texto) {
    // Composing comes first because folding goes character by character: an "a" with a separate
    // tilde would leave the tilde in the folded text, and no form would match across it.
    const QString s = texto.normalized(QString::NormalizationForm_C);
    const QString d = Dobrado(s);
    // The answer whenever no quantity can be told apart: the whole text as the name, with no
    // value.
    const IngredienteLido inteira{NovaLinhaIngrediente({}, {}, s), std::nullopt};
    qsizetype i = 0;
    PularEspacos(d, i);
    if (ComecaSemQuantidade(d, i)) return inteira;
    const qsizetype inicioQuantidade = i;
    const auto valor = LerQuantidadeEm(d, i);
    if (!valor) return inteira;
    const qsizetype fimQuantidade = i;
    PularEspacos(d, i);
    const std::optional<LugarUnidade> unidade = LerLugarUnidade(d, i);
    // "200g" is a quantity and its unit; "3ovos", "2x" or "1/0" is no quantity.
    if (!unidade && fimQuantidade < d.size() &&
        (LetraOuAlgarismo(d.at(fimQuantidade)) || d.at(fimQuantidade) == u'/'))
        return inteira;
    // In "2 xícaras de farinha" the quantity ends at 1 and the unit runs from 2 to 12, so the cuts
    // are "2", "xícaras de" and " farinha". The unit keeps its "de", which LerUnidade accepts.
    const QString quantidade = s.mid(inicioQuantidade, fimQuantidade - inicioQuantidade);
    if (!unidade) return {NovaLinhaIngrediente(quantidade, {}, s.mid(fimQuantidade)), valor};
    return {NovaLinhaIngrediente(quantidade, s.mid(i, unidade->fim - i), s.mid(unidade->fim)),
            valor};
}

std::optional<QuantidadeLida> LerQuantidade(const QString& texto) {
    const QString d = Dobrado(texto.normalized(QString::NormalizationForm_C));
    qsizetype i = 0;
    PularEspacos(d, i);
    const auto valor = LerQuantidadeEm(d, i);
    PularEspacos(d, i);
    // The whole text has to be a quantity: "2 a 3" is read, "2 ovos" is not. Empty text gives no
    // value either.
    if (i < d.size()) return std::nullopt;
    return valor;
}

std::optional<UnidadeLida> LerUnidade(const QString& texto) {
    const QString s = texto.normalized(QString::NormalizationForm_C);
    const QString d = Dobrado(s);
    qsizetype i = 0;
    PularEspacos(d, i);
    const std::optional<LugarUnidade> lugar = LerLugarUnidade(d, i);
    if (!lugar) return std::nullopt;
    i = lugar->fim;
    PularEspacos(d, i);
    if (i < d.size()) return std::nullopt;
    // From "xícara cheia de" come the form "xícara" and the rest "cheia de", with the flag false.
    // In "de xícara" the form starts at 3, so the flag is true.
    return UnidadeLida{lugar->medida, lugar->inicioForma > 0,
                       s.mid(lugar->inicioForma, lugar->fimForma - lugar->inicioForma),
                       s.mid(lugar->fimForma, lugar->fim - lugar->fimForma).trimmed()};
}

bool MarcadaSemQuantidade(const QString& texto) {
    const QString d = Dobrado(texto.normalized(QString::NormalizationForm_C));
    // A mark is tried only where a word starts, so the last "a" of "pitada gosto" does not begin
    // "a gosto".
    for (qsizetype i = 0; i < d.size(); ++i)
        if ((i == 0 || !LetraOuAlgarismo(d.at(i - 1))) && ComecaSemQuantidade(d, i)) return true;
    return false;
}

QString NomeSemMarcas(const QString& texto) {
    const QString s = texto.normalized(QString::NormalizationForm_C);
    const QString d = Dobrado(s);
    QString nome;
    for (qsizetype i = 0; i < s.size();) {
        // The longest mark at this position is the one skipped, so a shorter mark that begins it
        // leaves no remainder in the name.
        qsizetype fim = -1;
        if (i == 0 || !LetraOuAlgarismo(d.at(i - 1)))
            for (const QString& marca : MarcasSemQuantidade())
                if (marca.at(0) == d.at(i)) fim = std::max(fim, FimForma(d, i, marca));
        if (fim > i) {
            i = fim;
        } else {
            nome += s.at(i++);
        }
    }
    // What joined the mark to the name ("sal, a gosto", "pimenta (a gosto)", "q.b. de sal").
    nome = nome.remove(QStringLiteral("()")).simplified();
    // A leading connective goes only if the written text did not start with it: "q.b. de sal"
    // becomes "sal", but a name that began with "de" keeps it.
    if (nome.size() < s.trimmed().size())
        for (const QStringView ligacao : {u"de ", u"do ", u"da ", u"dos ", u"das "})
            if (nome.startsWith(ligacao, Qt::CaseInsensitive) &&
                !s.trimmed().startsWith(ligacao, Qt::CaseInsensitive)) {
                nome.remove(0, ligacao.size());
                break;
            }
    // "sal, a gosto" is "sal," by now and loses its comma here. A text that was nothing but a mark
    // ends up empty.
    while (!nome.isEmpty() && (nome.back().isSpace() || nome.back() == u',' ||
                               nome.back() == u'(' || nome.back() == u'-'))
        nome.chop(1);
    return nome;
}

// The caches of this temporary are lost with it; for many lines, one MedidorLinhas kept across the
// calls reads a repeated text once.
LinhaMedida MedirLinha(const LinhaIngrediente& linha) {
    return MedidorLinhas().Medir(linha);
}

// Fills the caches as it goes, so one MedidorLinhas must not serve two threads at once.
LinhaMedida MedidorLinhas::Medir(const LinhaIngrediente& linha) {
    LinhaMedida medida{linha, std::nullopt, std::nullopt, false};
    // With neither column filled, the name may hold the whole line as typed and is split here. If
    // either one is filled, the name is left as it stands.
    if (linha.quantidade.isEmpty() && linha.unidade.isEmpty()) {
        const IngredienteLido lido = LerLinhaIngrediente(linha.nome);
        medida.linha = lido.linha;
        medida.valor = lido.valor;
    } else {
        // Keyed by the exact text. Absent results are kept too, so a quantity that can't be read
        // is not tried again on every line.
        auto quantidade = quantidades_.constFind(linha.quantidade);
        if (quantidade == quantidades_.cend())
            quantidade = quantidades_.insert(linha.quantidade, LerQuantidade(linha.quantidade));
        medida.valor = *quantidade;
    }
    // Looks at medida.linha rather than `linha`, so a unit just split from the name is read as
    // well.
    if (!medida.linha.unidade.isEmpty()) {
        auto unidade = unidades_.constFind(medida.linha.unidade);
        if (unidade == unidades_.cend())
            unidade = unidades_.insert(medida.linha.unidade, LerUnidade(medida.linha.unidade));
        medida.unidade = *unidade;
    }
    auto marcado = marcados_.constFind(medida.linha.nome);
    if (marcado == marcados_.cend())
        marcado = marcados_.insert(medida.linha.nome, MarcadaSemQuantidade(medida.linha.nome));
    medida.marcada = *marcado;
    // A mark in the name outweighs a written number: the value goes, while the line keeps its
    // quantity text.
    if (medida.marcada) medida.valor.reset();
    return medida;
}

}  // namespace panelora
