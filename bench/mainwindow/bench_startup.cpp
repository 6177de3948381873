// Start-up to the first painted window on the offscreen platform, Panelora beside a minimal
// Qt Widgets program, each started as a process of its own and timed from its start to its
// end, which the first paint makes.
#include "support/Medicao.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

using namespace panelora::bench;

namespace {

void Iniciar(const QString& programa, const QProcessEnvironment& ambiente) {
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.start(QStringLiteral(PASTA_PROGRAMAS "/") + programa, {});
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0) {
        std::fprintf(stderr, "%s failed or never painted its window\n", qPrintable(programa));
        std::exit(EXIT_FAILURE);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    QTemporaryDir pasta;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("PANELORA_PASTA"), pasta.path());
    const QString nosso = QStringLiteral("startup_panelora");
    const QString minimo = QStringLiteral("startup_minimo");
    Iniciar(nosso, ambiente);  // the first start makes the book
    // Alternating runs, best of each: a busy moment of the machine hits both alike.
    double melhorNosso = std::numeric_limits<double>::max();
    double melhorMinimo = melhorNosso;
    for (int rodada = 0; rodada < 25; ++rodada) {
        melhorNosso = std::min(melhorNosso, MelhorTempo([&] { Iniciar(nosso, ambiente); }, 1));
        melhorMinimo = std::min(melhorMinimo, MelhorTempo([&] { Iniciar(minimo, ambiente); }, 1));
    }
    ImprimirRazao("startup", melhorNosso, melhorMinimo, 1.3);
    return 0;
}
