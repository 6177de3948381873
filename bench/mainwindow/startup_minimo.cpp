// The reference: a Qt Widgets program that shows one window of text and ends once it is painted.
#include "FimNaPrimeiraPintura.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    const panelora::bench::FimNaPrimeiraPintura fim;
    QLabel janela(QStringLiteral("Panelora 2005"));
    janela.resize(751, 520);
    janela.show();
    return QApplication::exec();
}
