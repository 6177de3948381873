#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace panelora::teste {

// The picture as a PNG file holds it.
inline QByteArray BytesPng(const QImage& imagem) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

// A small real PNG picture, as a page's picture address serves it.
inline QByteArray PngTeste() {
    QImage imagem(4, 3, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    return BytesPng(imagem);
}

}  // namespace panelora::teste
