/*
 * Compares texts and matches LIKE patterns without regard to case, each by two routes. Plain ASCII
 * is handled byte by byte, without building new strings; anything else is decoded from UTF-8 and
 * case-folded first. Both routes must order ASCII texts alike, because one sort can mix them.
 */
#include "core/TextoSemCaixa.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <vector>

namespace panelora {
namespace {

bool SoAscii(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char MinusculaAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

int Sinal(int v) {
    return (v > 0) - (v < 0);
}

int CompararAscii(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(MinusculaAscii(a[i]));
        const auto cb = static_cast<unsigned char>(MinusculaAscii(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    return Sinal(static_cast<int>(a.size()) - static_cast<int>(b.size()));
}

QString SemAcentos(const QString& dobrado) {
    // Form D splits "ç" into "c" and a combining cedilla, which the next line drops. A letter with
    // no such decomposition, like "ø", stays as it is.
    QString base = dobrado.normalized(QString::NormalizationForm_D);
    base.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return base;
}

// Keeps a single point of return, the latest "%": on a mismatch the match restarts after it, with
// the "%" taking one more character. "a%bc" over "abbc" sets the return at pattern 2, text 1; "b"
// matches, "c" fails on the second "b", and the restart from text 2 matches to the end.
template <typename C, typename Dobrar>
bool Like(const C* p, size_t np, const C* t, size_t nt, C escape, Dobrar dobrar) {
    constexpr size_t kNenhum = static_cast<size_t>(-1);
    size_t pi = 0, ti = 0, voltaP = kNenhum, voltaT = 0;
    while (ti < nt) {
        if (pi < np) {
            const C c = p[pi];
            // An escape that ends the pattern has nothing to protect and goes through the branches
            // below like any other character.
            if (escape != 0 && c == escape && pi + 1 < np) {
                if (dobrar(p[pi + 1]) == dobrar(t[ti])) {
                    pi += 2;
                    ++ti;
                    continue;
                }
            } else if (c == C('%')) {
                voltaP = ++pi;
                voltaT = ti;
                continue;
            } else if (c == C('_') || dobrar(c) == dobrar(t[ti])) {
                ++pi;
                ++ti;
                continue;
            }
        }
        if (voltaP == kNenhum) return false;
        pi = voltaP;
        ti = ++voltaT;
    }
    while (pi < np && p[pi] == C('%')) ++pi;
    return pi == np;
}

// UTF-32 makes each element a whole code point, so "_" never matches half of a surrogate pair.
std::vector<char32_t> Dobrado(std::string_view utf8) {
    const QList<uint> ucs4 =
        QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toCaseFolded().toUcs4();
    return {ucs4.begin(), ucs4.end()};
}

}  // namespace

int CompararSemCaixa(QStringView a, QStringView b) {
    const QString da = a.toString().toCaseFolded();
    const QString db = b.toString().toCaseFolded();
    // "ca" and "çá" tie here as "ca"; the folded texts then decide, and "ca" comes first.
    if (const int primaria = SemAcentos(da).compare(SemAcentos(db))) return Sinal(primaria);
    return Sinal(da.compare(db));
}

int CompararSemCaixa(std::string_view a, std::string_view b) {
    if (SoAscii(a) && SoAscii(b)) return CompararAscii(a, b);
    return CompararSemCaixa(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                            QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())));
}

bool CorrespondeLike(std::string_view padrao, std::string_view texto, char32_t escape) {
    if (SoAscii(padrao) && SoAscii(texto) && escape < 0x80) {
        return Like(padrao.data(), padrao.size(), texto.data(), texto.size(),
                    static_cast<char>(escape), MinusculaAscii);
    }
    const std::vector<char32_t> p = Dobrado(padrao);
    const std::vector<char32_t> t = Dobrado(texto);
    // The pattern was folded as a whole, so an escape "X" stands in it as "x" and has to be folded
    // too.
    const char32_t escapeDobrado =
        escape == 0 ? 0 : QString::fromUcs4(&escape, 1).toCaseFolded().toUcs4().value(0);
    return Like(p.data(), p.size(), t.data(), t.size(), escapeDobrado,
                [](char32_t c) { return c; });
}

}  // namespace panelora
