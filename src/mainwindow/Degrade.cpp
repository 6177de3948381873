#include "mainwindow/Degrade.h"

#include "core/Twips.h"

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

QImage DesenharDegrade(QSize tamanho, const std::function<QColor(int yTwips)>& cor) {
    QImage faixa(tamanho, QImage::Format_RGB32);
    for (int linha = 0; linha < faixa.height(); ++linha) {
        auto* pixel = reinterpret_cast<QRgb*>(faixa.scanLine(linha));
        std::fill(pixel, pixel + faixa.width(), cor(Twips(linha)).rgb());
    }
    return faixa;
}

}  // namespace panelora
