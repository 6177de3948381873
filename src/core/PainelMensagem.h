#pragma once

#include "livro/Progresso.h"

#include <QFrame>

class QLabel;
class QProgressBar;
class QTimer;

namespace panelora {

// `picMsg`: the message panel of long operations, a text over a progress bar.
class PainelMensagem : public QFrame, public Progresso {
    Q_OBJECT
  public:
    explicit PainelMensagem(QWidget* pai);

    // Brings the panel up with `texto` and an empty bar counting to `passos`.
    void Iniciar(const QString& texto, int passos) override;
    void Avancar() override;
    void Concluir() override;
    void Manter() override;
    // A job's last word, without the bar, for `milissegundos`; a job started meanwhile
    // takes the panel over.
    void MostrarTexto(const QString& texto, int milissegundos);

    QLabel* lblMensagem() const { return lblMensagem_; }
    QProgressBar* PrgrssBrMsg() const { return PrgrssBrMsg_; }

  private:
    QLabel* lblMensagem_;
    QProgressBar* PrgrssBrMsg_;
    QTimer* timerTexto_;
};

}  // namespace panelora
