/*
 * Shows progress as a percentage that rewrites its own terminal line. `Iniciar` resets the
 * counters, `Avancar` moves them and `Concluir` fills them and ends the line.
 */
#include "cli/ProgressoTerminal.h"

#include <algorithm>

namespace panelora {

void ProgressoTerminal::Iniciar(const QString& texto, int passos) {
    texto_ = texto;
    passos_ = passos;
    feitos_ = 0;
    // No percentage equals -1, so the first display is always written.
    percentual_ = -1;
    Mostrar();
}

void ProgressoTerminal::Avancar() {
    // Extra steps stop at the total, so the figure cannot pass 100.
    feitos_ = std::min(feitos_ + 1, passos_);
    Mostrar();
}

void ProgressoTerminal::Concluir() {
    feitos_ = passos_;
    Mostrar();
    if (mostrar_) erros_ << u'\n' << Qt::flush;
}

void ProgressoTerminal::Mostrar() {
    if (!mostrar_) return;
    // `100LL` widens the product beyond int. One step of three gives 33, and zero steps count as
    // done.
    const int percentual = passos_ > 0 ? static_cast<int>(100LL * feitos_ / passos_) : 100;
    // Only a new figure is written: a restore advances thousands of times.
    if (percentual == percentual_) return;
    percentual_ = percentual;
    erros_ << u'\r' << texto_ << u' ' << percentual << u'%' << Qt::flush;
}

}  // namespace panelora
