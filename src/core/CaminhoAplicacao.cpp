/*
 * Resolves the program folder from the environment, the executable's place and Qt's per-user
 * location, then normalises the chosen one so that file names can be appended directly.
 */
#include "core/CaminhoAplicacao.h"

#include "livro/EsquemaBanco.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace panelora {
namespace {

// cleanPath drops a trailing slash except at the root, so "/livro/../dados/" becomes "/dados/" and
// "/" stays "/".
QString ComBarra(const QString& pasta) {
    const QString limpa = QDir::cleanPath(QDir(pasta).absolutePath());
    return limpa.endsWith(u'/') ? limpa : limpa + u'/';
}

}  // namespace

QString EscolherPastaPrograma(const QString& pastaDaVariavel, const QString& pastaExecutavel,
                              const QString& pastaUsuario) {
    if (!pastaDaVariavel.isEmpty()) return ComBarra(pastaDaVariavel);
    const QFileInfo banco(QDir(pastaExecutavel).filePath(QString::fromUtf16(kNomeArquivoBanco)));
    // An empty name would make QDir look in the current directory, hence the first test. The
    // folder must be writable too, because SQLite creates its journal beside the book.
    if (!pastaExecutavel.isEmpty() && banco.exists() && banco.isWritable() &&
        QFileInfo(pastaExecutavel).isWritable())
        return ComBarra(pastaExecutavel);
    return ComBarra(pastaUsuario);
}

QString CaminhoAplicacao() {
    return EscolherPastaPrograma(qEnvironmentVariable("PANELORA_PASTA"),
                                 QCoreApplication::applicationDirPath(),
                                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace panelora
