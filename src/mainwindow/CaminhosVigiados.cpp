/*
 * Lists the paths by looking one level below the folder, without recursing; a folder that does not
 * exist gives an empty list.
 */
#include "mainwindow/CaminhosVigiados.h"

#include <QDir>
#include <QFileInfo>

namespace panelora {

QStringList CaminhosVigiados(const QString& pasta) {
    const QDir raiz(pasta);
    if (!raiz.exists()) return {};
    QStringList caminhos{raiz.absolutePath()};
    for (const QString& nome :
         raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QString receita = raiz.absoluteFilePath(nome);
        caminhos << receita;
        const QString json = receita + QStringLiteral("/recipe.json");
        // Until a recipe.json exists, only its folder is listed.
        if (QFileInfo(json).isFile()) caminhos << json;
    }
    return caminhos;
}

}  // namespace panelora
