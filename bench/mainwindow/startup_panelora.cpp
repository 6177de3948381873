// Panelora's start-up, ending as soon as the main window is shown.
#include "mainwindow/IniciarPrograma.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    panelora::DialogosQt dialogos;
    const auto janela = panelora::IniciarPrograma(dialogos, {});
    QTimer::singleShot(0, &aplicacao, &QApplication::quit);
    return QApplication::exec();
}
