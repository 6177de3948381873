#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>

class QString;

namespace panelora::bench {

// Best wall time of `repeticoes` runs, in seconds: the least disturbed run is the fairest.
double MelhorTempo(const std::function<void()>& trabalho, int repeticoes = 5);

// The median wall times of `nosso` and `referencia`, run in turn `rodadas` times each, so a
// drift of the machine's speed falls on both alike.
std::pair<double, double> MedianasAlternadas(const std::function<void()>& nosso,
                                             const std::function<void()>& referencia,
                                             int rodadas = 5);

// Peak resident memory of this process so far, in MiB (VmHWM).
double PicoMemoriaMb();
// Forgets the peak so far, so the next PicoMemoriaMb covers only what follows.
void ZerarPicoMemoria();

// Ends the benchmark with status 1, its name and the reason on standard error.
[[noreturn]] void Falhar(const QString& motivo);
[[noreturn]] void Falhar(const char* motivoUtf8);

void ImprimirRazao(const std::string& nome, double nosso, double referencia, double meta);
void ImprimirPicoMb(const std::string& nome, double mb, double meta);
// The longest the window went unpainted during a job.
void ImprimirPausaMs(const std::string& nome, double ms, double meta);

}  // namespace panelora::bench
