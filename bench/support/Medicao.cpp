/*
 * Measures wall time and peak memory and prints the results, one line per figure, with the goal
 * beside it. Goals are only printed, never enforced here; Falhar is what ends a run with a failure
 * status.
 */
#include "support/Medicao.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace panelora::bench {

// The steady clock doesn't jump when the system time is set. With zero repetitions the result is
// the largest double.
double MelhorTempo(const std::function<void()>& trabalho, int repeticoes) {
    double melhor = std::numeric_limits<double>::max();
    for (int i = 0; i < repeticoes; ++i) {
        const auto inicio = std::chrono::steady_clock::now();
        trabalho();
        const std::chrono::duration<double> gasto = std::chrono::steady_clock::now() - inicio;
        melhor = std::min(melhor, gasto.count());
    }
    return melhor;
}

namespace {

// Takes a copy because sorting reorders it. An even count gives the upper middle: of four times,
// the third smallest. The list must not be empty, so callers need at least one round.
double Mediana(std::vector<double> tempos) {
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

}  // namespace

std::pair<double, double> MedianasAlternadas(const std::function<void()>& nosso,
                                             const std::function<void()>& referencia, int rodadas) {
    std::vector<double> nossos, referencias;
    for (int i = 0; i < rodadas; ++i) {
        nossos.push_back(MelhorTempo(nosso, 1));
        referencias.push_back(MelhorTempo(referencia, 1));
    }
    return {Mediana(std::move(nossos)), Mediana(std::move(referencias))};
}

// The kernel gives the figure in kB after the six characters of "VmHWM:", so 204800 becomes 200.
// Without that line the result is 0.
double PicoMemoriaMb() {
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha)) {
        if (linha.rfind("VmHWM:", 0) == 0) {
            std::istringstream campos(linha.substr(6));
            double kb = 0;
            campos >> kb;
            return kb / 1024.0;
        }
    }
    return 0;
}

void ZerarPicoMemoria() {
    // Writing 5 to clear_refs resets the peak resident size (Linux 4.0+).
    std::ofstream("/proc/self/clear_refs") << "5";
}

void Falhar(const QString& motivo) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 qPrintable(motivo));
    std::exit(EXIT_FAILURE);
}

void Falhar(const char* motivoUtf8) {
    Falhar(QString::fromUtf8(motivoUtf8));
}

void ImprimirRazao(const std::string& nome, double nosso, double referencia, double meta) {
    std::printf("ratio %s %.3f goal %g\n", nome.c_str(), referencia > 0 ? nosso / referencia : 0.0,
                meta);
    // Flushed at once, since output to a pipe would otherwise wait in the buffer.
    std::fflush(stdout);
}

void ImprimirPicoMb(const std::string& nome, double mb, double meta) {
    std::printf("peak_mb %s %.1f goal %g\n", nome.c_str(), mb, meta);
    std::fflush(stdout);
}

void ImprimirPausaMs(const std::string& nome, double ms, double meta) {
    std::printf("max_pause_ms %s %.0f goal %g\n", nome.c_str(), ms, meta);
    std::fflush(stdout);
}

}  // namespace panelora::bench
