#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

#include <functional>

namespace panelora {

// The blue gradients of the tool bar and the title strip, as the colour of the line at
// height `y` (twips from the strip's top). The tool bar darkens towards its bottom, the
// title strip lightens towards it.
QColor CorDegradeBarra(int y, int alturaBarra);
QColor CorDegradeTitulo(int y);

// A strip's picture, one pixel row at a time, each in the colour of its line in twips.
QImage DesenharDegrade(QSize tamanho, const std::function<QColor(int yTwips)>& cor);

}  // namespace panelora
