/*
 * Draws a 16 by 16 camera icon in code on a transparent pixmap, so no picture file is read.
 */
#include "mainwindow/IconeFigura.h"

#include <QPainter>
#include <QPixmap>

namespace panelora {

QIcon IconeFigura() {
    QPixmap imagem(16, 16);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    pintor.setBrush(QColor(0x60, 0x60, 0x68));
    // Half-pixel coordinates centre the one-pixel pen on whole pixels, which keeps straight edges
    // sharp.
    pintor.drawRect(QRectF(5.5, 2.5, 5, 2));                // viewfinder
    pintor.drawRoundedRect(QRectF(1.5, 4.5, 13, 9), 2, 2);  // body
    pintor.setBrush(QColor(0xC8, 0xDC, 0xF0));
    pintor.drawEllipse(QPointF(8, 9), 3, 3);  // lens
    return QIcon(imagem);
}

}  // namespace panelora
