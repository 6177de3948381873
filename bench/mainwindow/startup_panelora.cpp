// Panelora's start-up, ending once the main window is painted.
#include "FimNaPrimeiraPintura.h"
#include "mainwindow/IniciarPrograma.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    const panelora::bench::FimNaPrimeiraPintura fim;
    panelora::DialogosQt dialogos;
    const auto janela = panelora::IniciarPrograma(dialogos, {});
    return QApplication::exec();
}
