#include "mainwindow/Degrade.h"

#include <algorithm>

namespace panelora {
namespace {

QColor Azul(double tom) {
    const int canal = std::min(255, qRound(tom));
    return {canal, canal, 255};
}

}  // namespace

// Both shades start from a base and step once per twip line, the bar's from its bottom up.
QColor CorDegradeBarra(int y, int alturaBarra) {
    return Azul(80 + 0.2 * (alturaBarra - y + 1));
}

QColor CorDegradeTitulo(int y) {
    return Azul(125 + 0.5 * (y + 1));
}

}  // namespace panelora
