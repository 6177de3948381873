#pragma once

#include <QByteArray>
#include <QStringView>

namespace panelora {

// A header value as its bytes: plain ASCII as it is; one with other bytes (accents, control
// characters) or with "=?" as RFC 2047 encoded words in iso-8859-1, folded onto further
// lines when one word would pass 75 characters. No byte of the value can end the header.
QByteArray CodificarCabecalho(QStringView texto);

}  // namespace panelora
