#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace panelora::bench {

// Best wall time of `repeticoes` runs, in seconds: the least disturbed run is the fairest.
double MelhorTempo(const std::function<void()>& trabalho, int repeticoes = 5);

// Peak resident memory of this process so far, in MiB (VmHWM).
double PicoMemoriaMb();
// Forgets the peak so far, so the next PicoMemoriaMb covers only what follows.
void ZerarPicoMemoria();

void ImprimirRazao(const std::string& nome, double nosso, double referencia, double meta);
void ImprimirPicoMb(const std::string& nome, double mb, double meta);

}  // namespace panelora::bench
