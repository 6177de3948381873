#include "core/TraducoesQt.h"
#include "mainwindow/IniciarPrograma.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Panelora"));
    QApplication::setOrganizationName(QStringLiteral("Panelora"));
    const auto traducoesQt = panelora::InstalarTraducoesQt();
    panelora::DialogosQt dialogos;
    const auto janela = panelora::IniciarPrograma(dialogos);
    return QApplication::exec();
}
