/*
 * Finds the user's picture and document folders, and tells whether a file lies inside a folder by
 * comparing resolved paths as text.
 */
#include "core/PastasUsuario.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace panelora {
namespace {

QString PastaDoUsuario(QStandardPaths::StandardLocation tipo) {
    QString pasta = QStandardPaths::writableLocation(tipo);
    if (pasta.isEmpty() || !QFileInfo(pasta).isDir()) pasta = QDir::homePath();
    return pasta.endsWith(u'/') ? pasta : pasta + u'/';
}

QString Canonico(const QString& pasta) {
    // canonicalFilePath is empty for a path that does not exist; the cleaned absolute path then
    // stands in.
    const QString canonico = QFileInfo(pasta).canonicalFilePath();
    return canonico.isEmpty() ? QDir::cleanPath(QFileInfo(pasta).absoluteFilePath()) : canonico;
}

}  // namespace

QString PastaImagens() {
    return PastaDoUsuario(QStandardPaths::PicturesLocation);
}

QString PastaDocumentos() {
    return PastaDoUsuario(QStandardPaths::DocumentsLocation);
}

bool DentroDaPasta(const QString& caminho, const QString& pasta) {
    // The closing slash keeps "/a/Fotos2" from passing as part of "/a/Fotos".
    const QString dentro = Canonico(pasta) + u'/';
    // Only the parent folder is resolved, as the file itself may not exist.
    return (Canonico(QFileInfo(caminho).absolutePath()) + u'/').startsWith(dentro);
}

}  // namespace panelora
