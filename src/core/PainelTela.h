#pragma once

#include <QFrame>

namespace panelora {

// A screen panel or strip placed in twips. The height is kept in twips as set, since the
// screens compare it with exact values (20 means "was closed, grow it open").
class PainelTela : public QFrame {
    Q_OBJECT
  public:
    PainelTela(const QString& nome, QWidget* pai);

    void DefinirPosicaoTwips(int esquerda, int topo, int largura, int altura);
    void DefinirEsquerdaTwips(int esquerda);
    void DefinirAlturaTwips(int altura);
    int AlturaTwips() const { return alturaTwips_; }

    // The opening animation: heights 20, 220, 420, ... while not above `limite`, letting
    // the window repaint between steps, then `alturaFinal`.
    void Crescer(int limite, int alturaFinal);

    void DefinirCorFundo(const QColor& cor);

  private:
    int alturaTwips_ = 0;
};

}  // namespace panelora
