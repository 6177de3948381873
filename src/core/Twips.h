#pragma once

#include <QRect>

namespace panelora {

// Screen geometry is stated in twips; 15 twips make one logical pixel (96 dpi).
inline constexpr int kTwipsPorPixel = 15;

constexpr int Px(int twips) {
    return (twips + (twips >= 0 ? 7 : -7)) / kTwipsPorPixel;
}
constexpr int Twips(int pixels) {
    return pixels * kTwipsPorPixel;
}

inline QRect RetanguloTwips(int esquerda, int topo, int largura, int altura) {
    return {Px(esquerda), Px(topo), Px(largura), Px(altura)};
}

}  // namespace panelora
