#pragma once

#include <QColor>

namespace panelora {

// The blue gradients of the tool bar and the title strip, as the colour of the line at
// height `y` (twips from the strip's top). The tool bar darkens towards its bottom, the
// title strip lightens towards it.
QColor CorDegradeBarra(int y, int alturaBarra);
QColor CorDegradeTitulo(int y);

}  // namespace panelora
