/*
 * Finds the million-recipe book in a lasting folder and writes it there only when it is absent, so
 * later runs skip the long write.
 */
#include "LivroMilhao.h"

#include "LivroGrande.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>

namespace panelora::bench {

bool PedidoMilhao(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--milhao") == 0) return true;
    return false;
}

QString PastaLivroMilhao() {
    QString raiz = qEnvironmentVariable("PANELORA_LIVROS_BENCH");
    // An unset variable and an empty one both lead to the cache folder.
    if (raiz.isEmpty())
        raiz = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
               QStringLiteral("/panelora-bench");
    const QString pasta = raiz + QStringLiteral("/milhao/");
    const QString banco = pasta + QStringLiteral("dadosr.lst");
    // The file's presence is the only test, so a change to the generator needs the old book
    // deleted by hand.
    if (QFile::exists(banco)) return pasta;
    QDir().mkpath(pasta);
    // Under another name until whole, so a run cut short never leaves half a book to reuse.
    const QString parcial = banco + QStringLiteral(".parcial");
    QFile::remove(parcial);
    std::fprintf(stderr, "info writing the million-recipe book in %s\n", qPrintable(pasta));
    GravarLivroGrande(parcial, 1000000, 16);
    QFile::rename(parcial, banco);
    return pasta;
}

}  // namespace panelora::bench
