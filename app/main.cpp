/*
 * Starts the Qt application, hands the command-line arguments to IniciarPrograma and keeps what it
 * returns until the event loop ends.
 */
#include "core/TraducoesQt.h"
#include "mainwindow/IniciarPrograma.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Panelora"));
    QApplication::setOrganizationName(QStringLiteral("Panelora"));
    const auto traducoesQt = panelora::InstalarTraducoesQt();
    panelora::DialogosQt dialogos;
    QStringList argumentos = QCoreApplication::arguments().mid(1);
    // An installed copy checks itself with this: the whole start, book and window, then out.
    const bool iniciarESair = argumentos.removeAll(QStringLiteral("--iniciar-e-sair")) > 0;
    const auto janela = panelora::IniciarPrograma(dialogos, argumentos);
    // The zero timer fires only once exec is running; calling quit directly here, before the loop
    // starts, would have no effect.
    if (iniciarESair) QTimer::singleShot(0, &aplicacao, &QApplication::quit);
    return QApplication::exec();
}
