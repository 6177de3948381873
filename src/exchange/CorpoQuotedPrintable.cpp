/*
 * Builds quoted-printable bytes by appending, while `coluna_` tracks how far the current line has
 * come. Ready-made layout text goes in directly; inserted text goes through `Codificar`, which
 * codes it and may break the line. Both move the column, so a value knows where the layout before
 * it ended.
 */
#include "exchange/CorpoQuotedPrintable.h"

#include "core/Windows1252.h"

#include <QString>

namespace panelora {
namespace {

constexpr qsizetype kMaximoLinha = 76;

// Control characters are not literal, so a CR or LF within a value is coded and does not end the
// line.
bool Literal(unsigned char byte) {
    return byte >= 0x20 && byte < 0x7F && byte != '=';
}

}  // namespace

QString EscaparHtml(QStringView texto) {
    QString escapado;
    escapado.reserve(texto.size());
    // Works in one pass over the original text, so the "&" of an inserted entity is not escaped
    // again.
    for (const QChar c : texto) {
        switch (c.unicode()) {
            case u'&':
                escapado += u"&amp;";
                break;
            case u'<':
                escapado += u"&lt;";
                break;
            case u'>':
                escapado += u"&gt;";
                break;
            case u'"':
                escapado += u"&quot;";
                break;
            default:
                escapado += c;
        }
    }
    return escapado;
}

// The text must hold no line break of its own, or the column would be wrong; `FimLinha` is what
// resets it.
void CorpoQuotedPrintable::Fixo(QStringView texto) {
    const QByteArray bytes = CodificarWindows1252(texto);
    bytes_ += bytes;
    coluna_ += bytes.size();
}

void CorpoQuotedPrintable::Valor(QStringView texto) {
    // Escaping comes first, on characters, then coding, on bytes: "<é" becomes "&lt;=E9".
    Codificar(EscaparHtml(texto), true);
}

void CorpoQuotedPrintable::Marcacao(QStringView texto) {
    Codificar(texto, true);
}

void CorpoQuotedPrintable::Endereco(QStringView texto) {
    Codificar(EscaparHtml(texto), false);
}

void CorpoQuotedPrintable::FimLinha() {
    bytes_ += "\r\n";
    coluna_ = 0;
}

void CorpoQuotedPrintable::Codificar(QStringView texto, bool quebrar) {
    static constexpr char kHexa[] = "0123456789ABCDEF";
    for (const char c : CodificarWindows1252(texto)) {
        const auto byte = static_cast<unsigned char>(c);
        // A code's three characters stay together: at column 72 they end on 75 and leave room for
        // the "=", at 73 they move to the next line.
        const qsizetype tamanho = Literal(byte) ? 1 : 3;
        // The soft break's own "=" must fit on the line too.
        if (quebrar && coluna_ + tamanho > kMaximoLinha - 1) {
            bytes_ += "=\r\n";
            coluna_ = 0;
        }
        if (tamanho == 1) {
            bytes_ += c;
        } else {
            bytes_ += '=';
            bytes_ += kHexa[byte >> 4];
            bytes_ += kHexa[byte & 0xF];
        }
        coluna_ += tamanho;
    }
}

}  // namespace panelora
