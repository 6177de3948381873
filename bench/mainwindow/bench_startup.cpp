// Start-up to the first shown window on the offscreen platform, Panelora beside a minimal
// Qt Widgets program, each started as a process of its own.
#include "support/Medicao.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace panelora::bench;

namespace {

double TempoArranque(const QString& programa, const QProcessEnvironment& ambiente) {
    return MelhorTempo(
        [&] {
            QProcess processo;
            processo.setProcessEnvironment(ambiente);
            processo.start(QStringLiteral(PASTA_PROGRAMAS "/") + programa, {});
            if (!processo.waitForFinished(60000) || processo.exitCode() != 0)
                std::fprintf(stderr, "%s failed\n", qPrintable(programa));
        },
        15);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    QTemporaryDir pasta;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ambiente.insert(QStringLiteral("PANELORA_PASTA"), pasta.path());
    TempoArranque(QStringLiteral("startup_panelora"), ambiente);  // the first start makes the book
    const double nosso = TempoArranque(QStringLiteral("startup_panelora"), ambiente);
    const double referencia = TempoArranque(QStringLiteral("startup_minimo"), ambiente);
    ImprimirRazao("startup", nosso, referencia, 1.5);
    return 0;
}
