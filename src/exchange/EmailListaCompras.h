#pragma once

#include <QIODevice>
#include <QString>

namespace panelora {

inline constexpr char16_t kArquivoEmailListaCompras[] = u"~compras.eml";

// The shopping list e-mail: the recipe e-mail's headers over one plain-text part holding
// `texto`, quoted-printable in iso-8859-1. False when `destino` cannot be written.
bool GravarEmailListaCompras(const QString& texto, QIODevice& destino);

}  // namespace panelora
