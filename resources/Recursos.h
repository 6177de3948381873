#pragma once

#include <QImage>
#include <QString>

namespace panelora {

// Registers the skin's resources; a static library's are not registered by themselves.
void IniciarRecursos();

// A picture of the skin by name ("fundo", "botoes/lstrcta_norm"), read in place from the
// program's memory; null when the skin has no such picture.
QImage ImagemSkin(const QString& nome);

}  // namespace panelora
