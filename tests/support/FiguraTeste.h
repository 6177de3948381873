#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>

namespace panelora::teste {

// The picture as a file of `formato` ("PNG", "JPG") holds it.
inline QByteArray BytesImagem(const QImage& imagem, const char* formato) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, formato);
    return bytes;
}

inline QByteArray BytesPng(const QImage& imagem) {
    return BytesImagem(imagem, "PNG");
}

// A small picture of one colour; other colours give other bytes.
inline QByteArray FiguraLisa(QSize tamanho, const QColor& cor, const char* formato) {
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(cor);
    return BytesImagem(imagem, formato);
}

// A small real PNG picture, as a page's picture address serves it.
inline QByteArray PngTeste() {
    return FiguraLisa({4, 3}, Qt::red, "PNG");
}

}  // namespace panelora::teste
