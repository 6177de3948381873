#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace panelora {

// A tag as the HTML tokenizer reads it, from its name to its '>'.
struct MarcaHtml {
    QByteArrayView nome;  // as the page writes it
    qsizetype fim = 0;    // just past its '>'
    bool autoFechada = false;
    bool itemscope = false;
    bool soNome = false;  // its '>' just after its name

    // Whether its name, in the tokenizer's lower case, is `minuscula`.
    bool EhChamada(QByteArrayView minuscula) const;
};

// The tag whose name starts at `inicio` (just after "<" or "</"). A quoted attribute value
// may hold '>'. Nothing when the page ends inside the tag: the tokenizer drops it.
std::optional<MarcaHtml> LerMarcaHtml(QByteArrayView pagina, qsizetype inicio);

// The tokenizer's white space: CR counts, since the parser reads it as a line feed.
inline bool EspacoHtml(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

inline bool LetraAscii(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline char MinusculaAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `texto` is, or holds, `minuscula` (ASCII, lower case) in any case of ASCII letters.
bool IgualSemCaixa(QByteArrayView texto, QByteArrayView minuscula);
bool ContemSemCaixa(QByteArrayView texto, QByteArrayView minuscula);
// Where `minuscula` first stands in `texto` from `desde` on, in any case; -1 when nowhere.
qsizetype IndiceSemCaixa(QByteArrayView texto, QByteArrayView minuscula, qsizetype desde);

}  // namespace panelora
