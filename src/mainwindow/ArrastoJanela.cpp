#include "mainwindow/ArrastoJanela.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace panelora {

ArrastoJanela::ArrastoJanela(QWidget* janela) : QObject(janela), janela_(janela) {}

void ArrastoJanela::Observar(QWidget* alca) {
    alca->installEventFilter(this);
}

bool ArrastoJanela::eventFilter(QObject*, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            if (mouse->button() != Qt::LeftButton) return false;
            QWindow* janela = janela_->windowHandle();
            if (janela && janela->startSystemMove()) return true;
            arrastando_ = true;
            origemMouse_ = mouse->globalPosition().toPoint();
            origemJanela_ = janela_->pos();
            return true;
        }
        case QEvent::MouseMove:
            if (!arrastando_) return false;
            janela_->move(origemJanela_ +
                          static_cast<QMouseEvent*>(evento)->globalPosition().toPoint() -
                          origemMouse_);
            return true;
        case QEvent::MouseButtonRelease:
            if (!arrastando_) return false;
            arrastando_ = false;
            return true;
        default:
            return false;
    }
}

}  // namespace panelora
