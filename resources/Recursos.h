#pragma once

#include <QImage>
#include <QString>

namespace panelora {

// A picture of the skin by name ("fundo", "botoes/lstrcta_norm"), read in place from the
// program's memory; null when the skin has no such picture.
QImage ImagemSkin(const QString& nome);

}  // namespace panelora
