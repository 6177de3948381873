/*
 * Names the stored pictures, builds their paths inside Fotos, and reads and copies the files.
 */
#include "core/ArquivoFigura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace panelora {
namespace {

// The formats every reader of a stored picture (page, print, e-mail) can show.
bool FormatoAceito(const QByteArray& formato) {
    return formato == "bmp" || formato == "jpeg" || formato == "gif" || formato == "png";
}

}  // namespace

// Pads to seven digits: recipe 42 gives F0000042.img, while a longer number keeps all its digits.
QString NomeArquivoFigura(qint64 idReceita) {
    return QStringLiteral("F%1.img").arg(idReceita, 7, 10, QChar(u'0'));
}

QString PastaFotos(const QString& pastaAplicacao) {
    return pastaAplicacao + QStringLiteral("Fotos/");
}

// A name that could lead out of the folder gives an empty path, which callers must check for. The
// folder must already end in a slash.
QString CaminhoNaPasta(const QString& pastaFotos, const QString& nomeFigura) {
    if (nomeFigura.isEmpty() || nomeFigura.contains(u'/') || nomeFigura.contains(u'\\') ||
        nomeFigura == u"." || nomeFigura == u"..")
        return {};
    return pastaFotos + nomeFigura;
}

QString CaminhoFigura(const QString& pastaAplicacao, const QString& nomeFigura) {
    return CaminhoNaPasta(PastaFotos(pastaAplicacao), nomeFigura);
}

QImage LerFigura(const QString& caminho) {
    QImageReader leitor(caminho);
    // The .img ending says nothing of the format, so the bytes decide it.
    leitor.setDecideFormatFromContent(true);
    if (!FormatoAceito(leitor.format())) return {};
    return leitor.read();
}

bool CopiarFigura(const QString& origem, const QString& destino) {
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly)) return false;
    QDir().mkpath(QFileInfo(destino).absolutePath());
    // QSaveFile replaces the destination only at commit, so an early return leaves an existing
    // picture as it was.
    QSaveFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly)) return false;
    constexpr qint64 kBloco = 1 << 16;
    while (!entrada.atEnd()) {
        const QByteArray bloco = entrada.read(kBloco);
        // An empty block before the end means the read failed.
        if (bloco.isEmpty() || saida.write(bloco) != bloco.size()) return false;
    }
    return saida.commit();
}

}  // namespace panelora
