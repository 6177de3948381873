#pragma once

#include <QByteArray>
#include <QString>

namespace panelora {

// A page's text as UTF-8, read in the encoding it declares: a byte-order mark first, then
// the server's charset, then the page's own <meta>; without any, UTF-8 when the bytes are
// UTF-8, else Windows-1252. ISO-8859-1 is read as Windows-1252, as browsers do. A UTF-8 page
// comes back as it is, the HTML parser mending what is not UTF-8.
QByteArray PaginaEmUtf8(const QByteArray& bytes, const QString& charsetServidor = {});

// Whether the bytes can be a page or a JSON file at all: not empty, no NUL bytes near the
// start (pictures, archives, PDFs have them) unless a UTF-16 mark explains them.
bool PareceTexto(const QByteArray& bytes);

}  // namespace panelora
