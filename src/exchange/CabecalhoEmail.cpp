/*
 * Converts a header value to Windows-1252 and returns those bytes if they are plain ASCII.
 * Otherwise it codes them one by one into encoded words, closing a word when the next code no
 * longer fits.
 */
#include "exchange/CabecalhoEmail.h"

#include "core/Windows1252.h"

namespace panelora {
namespace {

constexpr char kInicioPalavra[] = "=?iso-8859-1?Q?";
constexpr char kFimPalavra[] = "?=";
constexpr qsizetype kMaximoPalavra = 75;

// "=?" is refused even in plain text, because a mail program would read it as the start of an
// encoded word.
bool Ascii(QByteArrayView bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return false;
    return !bytes.contains("=?");
}

// The characters an encoded word in an unstructured header may hold as they are.
bool Literal(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '!' ||
           c == '*' || c == '+' || c == '-' || c == '/';
}

// A space becomes "_" and é becomes "=E9". A real "_" is not a literal, so it goes as "=5F" and
// cannot be read back as a space.
QByteArray Codigo(char c) {
    static constexpr char kHexa[] = "0123456789ABCDEF";
    if (c == ' ') return "_";
    if (Literal(c)) return QByteArray(1, c);
    const auto byte = static_cast<unsigned char>(c);
    const char codigo[] = {'=', kHexa[byte >> 4], kHexa[byte & 0xF]};
    return QByteArray(codigo, 3);
}

}  // namespace

QByteArray CodificarCabecalho(QStringView texto) {
    QByteArray bytes = CodificarWindows1252(texto);
    if (Ascii(bytes)) return bytes;
    // 75 less 15 for the opening and 2 for the ending leaves 58 characters per word.
    const qsizetype espaco =
        kMaximoPalavra - qsizetype(sizeof kInicioPalavra - 1) - qsizetype(sizeof kFimPalavra - 1);
    QByteArray resultado;
    QByteArray palavra;
    const auto fecharPalavra = [&] {
        // The space makes the new line a continuation of the header. Readers drop the gap between
        // neighbouring encoded words, so the text joins up again.
        if (!resultado.isEmpty()) resultado += "\r\n ";
        resultado += kInicioPalavra + palavra + kFimPalavra;
        palavra.clear();
    };
    for (const char c : bytes) {
        const QByteArray codigo = Codigo(c);
        // Tested with the whole code, so "=E9" is not split between two words.
        if (palavra.size() + codigo.size() > espaco) fecharPalavra();
        palavra += codigo;
    }
    fecharPalavra();
    return resultado;
}

}  // namespace panelora
