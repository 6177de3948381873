#pragma once

#include "core/PainelMensagem.h"
#include "livro/Progresso.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace panelora::bench {

// The message panel as the window has it, timing the stretches between its steps: each
// step processes the window's events, so between two the window cannot repaint.
struct PainelCronometrado : Progresso {
    explicit PainelCronometrado(PainelMensagem& painel) : painel_(painel) {}
    void Iniciar(const QString& texto, int passos) override {
        Marcar();
        painel_.Iniciar(texto, passos);
    }
    void Avancar() override {
        Marcar();
        painel_.Avancar();
    }
    void Concluir() override {
        Marcar();
        painel_.Concluir();
    }
    void Manter() override {
        Marcar();
        painel_.Manter();
    }
    void Marcar() { maior = std::max(maior, relogio.restart()); }

    PainelMensagem& painel_;
    QElapsedTimer relogio;
    qint64 maior = 0;
};

// The longest the window went unpainted while `trabalho` ran as the window runs it, from
// the click to the panel's end, in milliseconds.
inline double MaiorPausaMs(const std::function<void(Progresso&)>& trabalho) {
    QWidget janela;
    janela.resize(800, 600);
    PainelMensagem painel(&janela);
    janela.show();
    QCoreApplication::processEvents();
    PainelCronometrado cronometrado(painel);
    cronometrado.relogio.start();
    trabalho(cronometrado);
    cronometrado.Concluir();
    return static_cast<double>(cronometrado.maior);
}

}  // namespace panelora::bench
