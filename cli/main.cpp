#include "cli/ComandosCli.h"
#include "core/CaminhoAplicacao.h"
#include "core/SeparadorDecimal.h"

#include <QCoreApplication>

#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    // The same names as the window's, so both find the same per-user data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Panelora"));
    QCoreApplication::setOrganizationName(QStringLiteral("Panelora"));
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    return panelora::ExecutarCli(QCoreApplication::arguments().mid(1), panelora::CaminhoAplicacao(),
                                 panelora::SeparadorDecimal(), saida, erros);
}
