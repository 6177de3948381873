/*
 * An event filter that turns a left press on a watched handle into a window move. The press first
 * offers the move to the window system; only if that is declined does the filter record the
 * starting positions and follow the mouse events itself.
 */
#include "mainwindow/ArrastoJanela.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace panelora {

ArrastoJanela::ArrastoJanela(QWidget* janela) : QObject(janela), janela_(janela) {}

void ArrastoJanela::Observar(QWidget* alca) {
    alca->installEventFilter(this);
}

bool ArrastoJanela::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            // A press that a control on the handle left to its parents is no drag.
            if (mouse->button() != Qt::LeftButton ||
                static_cast<QWidget*>(objeto)->childAt(mouse->position().toPoint()))
                return false;
            // There is no window handle until the native window exists. When the system accepts
            // the move, arrastando_ stays false, so later events pass through untouched.
            QWindow* janela = janela_->windowHandle();
            if (janela && janela->startSystemMove()) return true;
            arrastando_ = true;
            origemMouse_ = mouse->globalPosition().toPoint();
            origemJanela_ = janela_->pos();
            return true;
        }
        case QEvent::MouseMove: {
            if (!arrastando_) return false;
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            // The button came up where no handle saw it.
            if (!(mouse->buttons() & Qt::LeftButton)) {
                arrastando_ = false;
                return false;
            }
            // Measured from the press, not the previous event, so rounding or missed events do not
            // add up: a window at (100, 50) pressed at (300, 60) goes to (120, 65) when the mouse
            // is at (320, 75).
            janela_->move(origemJanela_ + mouse->globalPosition().toPoint() - origemMouse_);
            return true;
        }
        case QEvent::MouseButtonRelease:
            if (!arrastando_) return false;
            arrastando_ = false;
            return true;
        default:
            return false;
    }
}

}  // namespace panelora
