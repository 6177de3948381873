#pragma once

#include "render/SuperficieDesenho.h"

#include <QString>

namespace panelora {

// The shopping list's text on the page: a line per line, the first in bold, onto further
// pages as it needs.
void ImprimirListaCompras(SuperficieDesenho& superficie, const QString& texto);

}  // namespace panelora
