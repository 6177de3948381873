#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace panelora::teste {

// A small real PNG picture, as a page's picture address serves it.
inline QByteArray PngTeste() {
    QImage imagem(4, 3, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

}  // namespace panelora::teste
