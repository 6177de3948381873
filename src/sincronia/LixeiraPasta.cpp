/*
 * Keeps deleted recipe folders in the trash for a time instead of erasing them at once. The move
 * stamps the time into the entry's name, and the emptying reads the age back from that name alone.
 * Both share one date format, so entries stamped in another would no longer parse and would stay.
 */
#include "sincronia/LixeiraPasta.h"

#include "livro/ArquivoTrabalho.h"
#include "sincronia/LeituraPasta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>

namespace panelora {
namespace {

// Zero-padded fields make the text as long as the format, 19 characters, so its size cuts the
// stamp off a name.
const QString kFormatoData = QStringLiteral("yyyy-MM-dd HH.mm.ss");

}  // namespace

bool MoverParaLixeira(const QString& raiz, const QString& nome, const QDateTime& agora) {
    const std::optional<QString> lixeira = PastaDeTrabalho(raiz, QString::fromUtf16(kNomeLixeira));
    if (!lixeira) return false;
    const QString base = agora.toString(kFormatoData) + u' ' + nome;
    for (int numero = 1; numero < 100; ++numero) {
        const QString destino =
            *lixeira + (numero == 1 ? base : base + QStringLiteral(" (%1)").arg(numero));
        // Never over an entry already there.
        if (::renameat2(AT_FDCWD, QFile::encodeName(QDir(raiz).filePath(nome)).constData(),
                        AT_FDCWD, QFile::encodeName(destino).constData(), RENAME_NOREPLACE) == 0)
            return true;
        // Only a taken name is worth another number, from " (2)" to " (99)".
        if (errno != EEXIST) return false;
    }
    return false;
}

void EsvaziarLixeira(const QString& raiz, const QDateTime& agora) {
    // Never made here, and never followed when a link.
    if (!QFileInfo::exists(QDir(raiz).filePath(QString::fromUtf16(kNomeLixeira)))) return;
    const std::optional<QString> lixeira = PastaDeTrabalho(raiz, QString::fromUtf16(kNomeLixeira));
    if (!lixeira) return;
    const QDateTime limite = agora.addDays(-kDiasLixeira);
    for (const QFileInfo& entrada :
         QDir(*lixeira).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QDateTime data =
            QDateTime::fromString(entrada.fileName().left(kFormatoData.size()), kFormatoData);
        // An entry without a stamp is kept. At noon on 31 March the limit is noon on 1 March:
        // 11.59.59 that day goes, 12.00.00 stays.
        if (!data.isValid() || data >= limite) continue;
        // isDir() follows links, so the link test comes first and removes the link, not its
        // target.
        if (entrada.isSymLink() || !entrada.isDir())
            QFile::remove(entrada.filePath());
        else
            QDir(entrada.filePath()).removeRecursively();
    }
}

}  // namespace panelora
