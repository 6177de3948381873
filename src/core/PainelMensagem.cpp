/*
 * Shows a text over a progress bar while a long operation runs on the interface thread. Iniciar
 * sets the bar's range and brings the panel up, Avancar moves it one step, and Concluir fills the
 * bar and hides the panel. The operation holds the thread, so Iniciar, Avancar and Manter run the
 * event loop themselves; without that nothing would repaint until the work ended.
 */
#include "core/PainelMensagem.h"

#include "core/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

namespace panelora {

PainelMensagem::PainelMensagem(QWidget* pai)
    : QFrame(pai), lblMensagem_(new QLabel(this)), PrgrssBrMsg_(new QProgressBar(this)) {
    setObjectName(QStringLiteral("picMsg"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setGeometry(RetanguloTwips(3397, 3510, 4470, 780));
    lblMensagem_->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem_->setGeometry(RetanguloTwips(120, 90, 4230, 255));
    lblMensagem_->setAlignment(Qt::AlignCenter);
    PrgrssBrMsg_->setObjectName(QStringLiteral("PrgrssBrMsg"));
    PrgrssBrMsg_->setGeometry(RetanguloTwips(120, 420, 4230, 255));
    PrgrssBrMsg_->setTextVisible(false);
    hide();
}

void PainelMensagem::Iniciar(const QString& texto, int passos) {
    PrgrssBrMsg_->setRange(0, passos);
    PrgrssBrMsg_->setValue(0);
    raise();
    show();
    lblMensagem_->setText(texto);
    // A full pass of events, clicks and keys included, unlike the one in Manter: input already
    // waiting is handled before the first step.
    QCoreApplication::processEvents();
}

void PainelMensagem::Avancar() {
    // QProgressBar ignores a value past its maximum, so surplus steps leave the bar full.
    PrgrssBrMsg_->setValue(PrgrssBrMsg_->value() + 1);
    // The bar repaints; clicks wait, as a step may run inside an open transaction.
    Manter();
}

void PainelMensagem::Manter() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PainelMensagem::Concluir() {
    PrgrssBrMsg_->setValue(PrgrssBrMsg_->maximum());
    hide();
}

}  // namespace panelora
