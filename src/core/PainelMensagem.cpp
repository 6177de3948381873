/*
 * Switches one panel between two looks: a label over a counting bar, and a label alone that hides
 * itself after a delay. Iniciar sets up the first, Avancar moves its bar and Concluir hides it;
 * MostrarTexto sets up the second. Both use the same label, so each sets its geometry and wrapping
 * anew.
 */
#include "core/PainelMensagem.h"

#include "core/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace panelora {
namespace {

const QRect kAreaMensagem = RetanguloTwips(120, 90, 4230, 255);
// A text alone takes the bar's place too, in up to three lines.
const QRect kAreaTexto = RetanguloTwips(60, 30, 4350, 720);

}  // namespace

PainelMensagem::PainelMensagem(QWidget* pai)
    : QFrame(pai),
      lblMensagem_(new QLabel(this)),
      PrgrssBrMsg_(new QProgressBar(this)),
      timerTexto_(new QTimer(this)) {
    setObjectName(QStringLiteral("picMsg"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setGeometry(RetanguloTwips(3397, 3510, 4470, 780));
    lblMensagem_->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem_->setGeometry(kAreaMensagem);
    lblMensagem_->setAlignment(Qt::AlignCenter);
    PrgrssBrMsg_->setObjectName(QStringLiteral("PrgrssBrMsg"));
    PrgrssBrMsg_->setGeometry(RetanguloTwips(120, 420, 4230, 255));
    PrgrssBrMsg_->setTextVisible(false);
    timerTexto_->setSingleShot(true);
    connect(timerTexto_, &QTimer::timeout, this, &QWidget::hide);
    hide();
}

void PainelMensagem::Iniciar(const QString& texto, int passos) {
    // A hide still pending from MostrarTexto would otherwise close the panel in the middle of this
    // job.
    timerTexto_->stop();
    lblMensagem_->setGeometry(kAreaMensagem);
    lblMensagem_->setWordWrap(false);
    PrgrssBrMsg_->show();
    PrgrssBrMsg_->setRange(0, passos);
    PrgrssBrMsg_->setValue(0);
    raise();
    show();
    lblMensagem_->setText(texto);
    // Paints the panel before the caller's work holds up the event loop; unlike Manter, this also
    // delivers clicks and keys.
    QCoreApplication::processEvents();
}

void PainelMensagem::Avancar() {
    // With 3 steps, a fourth call asks for 4, which Qt ignores, so the bar stays full.
    PrgrssBrMsg_->setValue(PrgrssBrMsg_->value() + 1);
    // The bar repaints; clicks wait, as a step may run inside an open transaction.
    Manter();
}

void PainelMensagem::Manter() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PainelMensagem::MostrarTexto(const QString& texto, int milissegundos) {
    PrgrssBrMsg_->hide();
    lblMensagem_->setGeometry(kAreaTexto);
    lblMensagem_->setWordWrap(true);
    lblMensagem_->setText(texto);
    raise();
    show();
    timerTexto_->start(milissegundos);
}

void PainelMensagem::Concluir() {
    PrgrssBrMsg_->setValue(PrgrssBrMsg_->maximum());
    hide();
}

}  // namespace panelora
