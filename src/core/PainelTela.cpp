#include "core/PainelTela.h"

#include "core/Twips.h"

#include <QCoreApplication>

namespace panelora {
namespace {

constexpr int kPassoCrescimento = 200;

}  // namespace

PainelTela::PainelTela(const QString& nome, QWidget* pai) : QFrame(pai) {
    setObjectName(nome);
    // What a panel shows stands where it was placed, whatever its height: as it grows open,
    // only the strip it uncovers is painted, not the whole panel at every step.
    setAttribute(Qt::WA_StaticContents);
}

void PainelTela::DefinirPosicaoTwips(int esquerda, int topo, int largura, int altura) {
    alturaTwips_ = altura;
    setGeometry(RetanguloTwips(esquerda, topo, largura, altura));
}

void PainelTela::DefinirEsquerdaTwips(int esquerda) {
    move(Px(esquerda), y());
}

void PainelTela::DefinirAlturaTwips(int altura) {
    alturaTwips_ = altura;
    resize(width(), Px(altura));
}

void PainelTela::Crescer(int limite, int alturaFinal) {
    for (int altura = kAlturaFechada; altura <= limite; altura += kPassoCrescimento) {
        DefinirAlturaTwips(altura);
        // Runs pending events between steps, input included, so other handlers may run before the
        // panel reaches its final height.
        QCoreApplication::processEvents();
    }
    DefinirAlturaTwips(alturaFinal);
}

void PainelTela::IniciarAbertura() {
    if (isHidden()) DefinirAlturaTwips(kAlturaFechada);
}

void PainelTela::ConcluirAbertura(int altura) {
    // The pixel height could not answer this: 20 twips become (20 + 7) / 15 = 1 pixel, which
    // converts back to 15.
    if (AlturaTwips() == kAlturaFechada)
        Crescer(altura, altura);
    else
        DefinirAlturaTwips(altura);
}

void PainelTela::DefinirCorFundo(const QColor& cor) {
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, cor);
    setPalette(paleta);
}

}  // namespace panelora
