#include "livro/TextoSemCaixa.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace panelora {
namespace {

int Sinal(int v) {
    return (v > 0) - (v < 0);
}

QString SemAcentos(const QString& dobrado) {
    QString base = dobrado.normalized(QString::NormalizationForm_D);
    base.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return base;
}

std::u32string Dobrado(std::string_view utf8, bool semAcentos) {
    const QString texto = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const QList<uint> ucs4 =
        (semAcentos ? SemAcentos(texto.toCaseFolded()) : texto.toCaseFolded()).toUcs4();
    return {ucs4.begin(), ucs4.end()};
}

// Each Latin-1 character's key (case folded, accent dropped) and case-folded form, one code
// unit each (0 where a character would not give exactly one), so the common texts skip
// normalisation and allocation.
struct CaractereLatin1 {
    char16_t chave;
    char16_t dobrado;
};

using TabelaCaracteres = std::array<CaractereLatin1, 256>;

const TabelaCaracteres& TabelaLatin1() {
    static const TabelaCaracteres tabela = [] {
        TabelaCaracteres caracteres{};
        for (size_t c = 0; c < caracteres.size(); ++c) {
            const QString dobrado = QString(QChar(static_cast<char16_t>(c))).toCaseFolded();
            const QString chave = SemAcentos(dobrado);
            if (chave.size() == 1 && dobrado.size() == 1 && chave.at(0) != QChar(0))
                caracteres[c] = {chave.at(0).unicode(), dobrado.at(0).unicode()};
        }
        return caracteres;
    }();
    return tabela;
}

// The next character of UTF-8 text and its entry, when it is a Latin-1 character with one;
// null otherwise.
const CaractereLatin1* ProximoLatin1(const TabelaCaracteres& tabela, std::string_view s,
                                     size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    unsigned codigo = b0;
    if (b0 >= 0x80) {
        if ((b0 != 0xC2 && b0 != 0xC3) || i + 1 >= s.size()) return nullptr;
        const auto b1 = static_cast<unsigned char>(s[i + 1]);
        if ((b1 & 0xC0) != 0x80) return nullptr;
        codigo = ((b0 & 0x1Fu) << 6) | (b1 & 0x3Fu);
        ++i;
    }
    ++i;
    const CaractereLatin1& caractere = tabela[codigo];
    return caractere.chave != 0 ? &caractere : nullptr;
}

bool RestoLatin1(const TabelaCaracteres& tabela, std::string_view s, size_t i) {
    while (i < s.size())
        if (!ProximoLatin1(tabela, s, i)) return false;
    return true;
}

// CompararSemCaixa for texts of Latin-1 characters with one key each; empty for any other.
// The first key that differs decides; else, when accents count, the first folded form that
// differs.
std::optional<int> CompararLatin1(std::string_view a, std::string_view b, bool acentos = true) {
    const TabelaCaracteres& tabela = TabelaLatin1();
    size_t ia = 0, ib = 0;
    int secundaria = 0;
    while (ia < a.size() && ib < b.size()) {
        // The same ASCII character on both sides decides nothing: most of a sort's
        // comparisons are of names that share their start.
        if (const auto c = static_cast<unsigned char>(a[ia]);
            c == static_cast<unsigned char>(b[ib]) && c - 1u < 0x7Fu) {
            ++ia;
            ++ib;
            continue;
        }
        const CaractereLatin1* ca = ProximoLatin1(tabela, a, ia);
        const CaractereLatin1* cb = ProximoLatin1(tabela, b, ib);
        if (!ca || !cb) return std::nullopt;
        if (ca->chave != cb->chave) return ca->chave < cb->chave ? -1 : 1;
        if (acentos && secundaria == 0 && ca->dobrado != cb->dobrado)
            secundaria = ca->dobrado < cb->dobrado ? -1 : 1;
    }
    if (ia < a.size()) return RestoLatin1(tabela, a, ia) ? std::optional(1) : std::nullopt;
    if (ib < b.size()) return RestoLatin1(tabela, b, ib) ? std::optional(-1) : std::nullopt;
    return secundaria;
}

constexpr char32_t kRegrasCompletas = static_cast<char32_t>(-1);

// Reads the folded characters of UTF-8 text as it goes, when they are Latin-1; any other
// gives kRegrasCompletas. Positions are byte offsets.
struct LeitorLatin1 {
    const TabelaCaracteres& tabela;
    std::string_view texto;
    bool semAcentos;

    size_t Tamanho() const { return texto.size(); }
    char32_t Ler(size_t i, size_t& proximo) const {
        proximo = i;
        const CaractereLatin1* c = ProximoLatin1(tabela, texto, proximo);
        if (!c) return kRegrasCompletas;
        return semAcentos ? c->chave : c->dobrado;
    }
};

struct LeitorDobrado {
    std::u32string_view texto;

    size_t Tamanho() const { return texto.size(); }
    char32_t Ler(size_t i, size_t& proximo) const {
        proximo = i + 1;
        return texto[i];
    }
};

constexpr size_t kNenhum = static_cast<size_t>(-1);

// Where the text next holds `c` from `i` on: kNenhum when nowhere, empty when the reader
// needs the full rules on the way.
template <typename Leitor>
std::optional<size_t> Procurar(const Leitor& t, size_t i, char32_t c) {
    while (i < t.Tamanho()) {
        size_t proximo = 0;
        const char32_t lido = t.Ler(i, proximo);
        if (lido == kRegrasCompletas) return std::nullopt;
        if (lido == c) return i;
        i = proximo;
    }
    return kNenhum;
}

// LIKE of a folded pattern over folded text; empty when the reader needs the full rules.
template <typename Leitor>
std::optional<bool> Like(std::u32string_view p, char32_t escape, const Leitor& t) {
    const auto literal = [&](char32_t c) { return c != U'%' && c != U'_' && c != escape; };
    size_t pi = 0, ti = 0, voltaP = kNenhum, voltaT = 0;
    while (ti < t.Tamanho()) {
        // A try after "%" can only start where its first character is.
        if (pi == voltaP && pi < p.size() && literal(p[pi])) {
            const std::optional<size_t> inicio = Procurar(t, ti, p[pi]);
            if (!inicio) return std::nullopt;
            if (*inicio == kNenhum) return false;
            ti = voltaT = *inicio;
        }
        size_t proximo = 0;
        const char32_t c = t.Ler(ti, proximo);
        if (c == kRegrasCompletas) return std::nullopt;
        if (pi < p.size()) {
            const char32_t cp = p[pi];
            if (escape != 0 && cp == escape && pi + 1 < p.size()) {
                if (p[pi + 1] == c) {
                    pi += 2;
                    ti = proximo;
                    continue;
                }
            } else if (cp == U'%') {
                voltaP = ++pi;
                voltaT = ti;
                continue;
            } else if (cp == U'_' || cp == c) {
                ++pi;
                ti = proximo;
                continue;
            }
        }
        if (voltaP == kNenhum) return false;
        // The next try starts one character further.
        pi = voltaP;
        if (ti == voltaT)
            voltaT = proximo;
        else
            t.Ler(voltaT, voltaT);
        ti = voltaT;
    }
    while (pi < p.size() && p[pi] == U'%') ++pi;
    return pi == p.size();
}

}  // namespace

QString ChaveSemCaixa(QStringView texto) {
    const TabelaCaracteres& latin1 = TabelaLatin1();
    QString chave(texto.size(), Qt::Uninitialized);
    char16_t* destino = reinterpret_cast<char16_t*>(chave.data());
    for (const QChar c : texto) {
        const char16_t convertido = c.unicode() < latin1.size() ? latin1[c.unicode()].chave : 0;
        if (convertido == 0) return SemAcentos(texto.toString().toCaseFolded());
        *destino++ = convertido;
    }
    return chave;
}

int CompararDobrado(QStringView a, QStringView b) {
    const qsizetype comum = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < comum; ++i) {
        // A pair folds as one character: leave those texts to QString.
        if (a[i].isSurrogate() || b[i].isSurrogate())
            return Sinal(a.toString().toCaseFolded().compare(b.toString().toCaseFolded()));
        const char16_t x = a[i].toCaseFolded().unicode();
        const char16_t y = b[i].toCaseFolded().unicode();
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int CompararSemCaixa(QStringView a, QStringView b) {
    if (const int primaria = ChaveSemCaixa(a).compare(ChaveSemCaixa(b))) return Sinal(primaria);
    return CompararDobrado(a, b);
}

int CompararSemCaixa(std::string_view a, std::string_view b) {
    if (const std::optional<int> latin1 = CompararLatin1(a, b)) return *latin1;
    return CompararSemCaixa(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                            QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())));
}

int CompararSemAcentos(std::string_view a, std::string_view b) {
    if (const std::optional<int> latin1 = CompararLatin1(a, b, false)) return *latin1;
    return Sinal(
        ChaveSemCaixa(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())))
            .compare(ChaveSemCaixa(QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())))));
}

PadraoLike::PadraoLike(std::string_view padraoUtf8, char32_t escape, bool semAcentos)
    : padrao_(Dobrado(padraoUtf8, semAcentos)),
      escape_(escape),
      semAcentos_(semAcentos),
      escapeDobrado_(escape == 0 ? 0
                                 : QString::fromUcs4(&escape, 1).toCaseFolded().toUcs4().value(0)) {
}

bool PadraoLike::Corresponde(std::string_view textoUtf8) const {
    if (const auto latin1 =
            Like(padrao_, escapeDobrado_, LeitorLatin1{TabelaLatin1(), textoUtf8, semAcentos_}))
        return *latin1;
    return *Like(padrao_, escapeDobrado_, LeitorDobrado{Dobrado(textoUtf8, semAcentos_)});
}

bool CorrespondeLike(std::string_view padraoUtf8, std::string_view textoUtf8, char32_t escape) {
    return PadraoLike(padraoUtf8, escape).Corresponde(textoUtf8);
}

}  // namespace panelora
