/*
 * Paints the title strip from a gradient rendered beforehand into an image, so a repaint only
 * copies pixels. "Voltar" is a plain label whose mouse events the strip filters and turns into its
 * signal. The strip starts hidden, and showing it is left to its user.
 */
#include "mainwindow/FaixaTitulo.h"

#include "core/FonteTela.h"
#include "core/Twips.h"
#include "mainwindow/Degrade.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace panelora {

FaixaTitulo::FaixaTitulo(QWidget* pai)
    : QWidget(pai), lblTitulo_(new QLabel(this)), lblFechar_(new QLabel(this)) {
    setObjectName(QStringLiteral("picTitulo"));
    setGeometry(RetanguloTwips(30, 800, 11080, 345));
    setMouseTracking(true);
    lblTitulo_->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo_->setGeometry(RetanguloTwips(120, 45, 8000, 255));
    const QFont negrito = FonteVerdana(9, true);
    lblTitulo_->setFont(negrito);
    lblFechar_->setObjectName(QStringLiteral("lblFechar"));
    lblFechar_->setText(QStringLiteral("Voltar"));
    lblFechar_->setFont(negrito);
    lblFechar_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblFechar_->setGeometry(RetanguloTwips(9900, 45, 1000, 255));
    lblFechar_->setCursor(Qt::PointingHandCursor);
    lblFechar_->installEventFilter(this);
    hide();
    // Reads the widget's current size, so it has to come after setGeometry.
    PintarDegrade();
}

void FaixaTitulo::DefinirTitulo(const QString& titulo) {
    lblTitulo_->setText(titulo);
    lblTitulo_->show();
}

QString FaixaTitulo::Titulo() const {
    return lblTitulo_->text();
}

void FaixaTitulo::PintarDegrade() {
    // The top line gives 125 + 0.5 * 1 = 125.5, rounded to 126 for red and green; from twip 258
    // down both stay at 255, which is white. After a resize the old image stays until the next
    // call.
    degrade_ = DesenharDegrade(size(), CorDegradeTitulo);
    update();
}

void FaixaTitulo::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, degrade_);
}

bool FaixaTitulo::eventFilter(QObject*, QEvent* evento) {
    switch (evento->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;  // "Voltar" takes its own press, so it starts no drag of the window
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            // Qt sends the release to the label that was pressed even when the pointer has left
            // it, so letting go outside cancels the click.
            if (mouse->button() == Qt::LeftButton &&
                lblFechar_->rect().contains(mouse->position().toPoint()))
                Q_EMIT Voltar();
            return true;
        }
        default:
            return false;
    }
}

}  // namespace panelora
