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

    // The height of a closed screen about to grow open.
    static constexpr int kAlturaFechada = 20;

    // The opening animation: heights 20, 220, 420, ... while not above `limite`, letting
    // the window repaint between steps, then `alturaFinal`.
    void Crescer(int limite, int alturaFinal);
    // An opening in two steps around the screen's own work: a hidden screen starts
    // closed, and at the end grows to `altura` only if it was closed; an open one just
    // takes that height.
    void IniciarAbertura();
    void ConcluirAbertura(int altura);

    void DefinirCorFundo(const QColor& cor);

  private:
    int alturaTwips_ = 0;
};

}  // namespace panelora
