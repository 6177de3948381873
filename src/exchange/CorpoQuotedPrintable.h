#pragma once

#include <QByteArray>
#include <QStringView>

#include <utility>

namespace panelora {

// The HTML part of the e-mail messages, built in its quoted-printable form. The layout's
// fixed texts are already in that form and go in unchanged; what the program inserts is
// encoded here, so a value can neither break the page nor the encoding.
class CorpoQuotedPrintable {
  public:
    // A fixed text of the layout, as its Windows-1252 bytes.
    void Fixo(QStringView texto);
    // A value the user typed: escaped for HTML, then encoded, with soft line breaks so the
    // value never pushes its line past 76 characters.
    void Valor(QStringView texto);
    // The program's own markup around the values ("<BR>", " porções<BR>"): encoded and
    // broken like a value, not escaped.
    void Marcacao(QStringView texto);
    // A build setting inside an attribute (an address): escaped and encoded, never broken,
    // since a mail program may show the raw text of a link.
    void Endereco(QStringView texto);
    void FimLinha();
    // A fixed text that ends its line.
    void Linha(QStringView texto) {
        Fixo(texto);
        FimLinha();
    }

    const QByteArray& Bytes() const { return bytes_; }
    // The bytes so far, taken out so a long text goes out in pieces; the line goes on.
    QByteArray Retirar() { return std::exchange(bytes_, {}); }

  private:
    void Codificar(QStringView texto, bool quebrar);

    QByteArray bytes_;
    qsizetype coluna_ = 0;
};

// `&`, `<`, `>` and `"` as HTML entities.
QString EscaparHtml(QStringView texto);

}  // namespace panelora
