#include "cli/ComandosCli.h"
#include "core/CaminhoAplicacao.h"
#include "core/SeparadorDecimal.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

int main(int argc, char** argv) {
    // Printing lays text out, which takes the fonts of a GUI application; it needs no display.
    const bool imprimir = std::any_of(
        argv + 1, argv + argc, [](const char* a) { return std::string_view(a) == "imprimir"; });
    if (imprimir) qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> aplicacao =
        imprimir ? std::make_unique<QGuiApplication>(argc, argv)
                 : std::make_unique<QCoreApplication>(argc, argv);
    // The same names as the window's, so both find the same per-user data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Panelora"));
    QCoreApplication::setOrganizationName(QStringLiteral("Panelora"));
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    return panelora::ExecutarCli(QCoreApplication::arguments().mid(1), panelora::CaminhoAplicacao(),
                                 panelora::SeparadorDecimal(), saida, erros);
}
