/*
 * Turns a file into Base64 lines, either as one text in memory or block by block into a device.
 */
#include "exchange/CodificarArquivoBase64.h"

#include "exchange/Base64Class.h"

#include <QFile>

namespace panelora {

std::optional<QString> CodificarArquivoBase64(const QString& caminho) {
    QByteArray conteudo;
    {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly)) return std::nullopt;
        conteudo = arquivo.readAll();
        // `readAll` also returns what it had read before a failure, so only the error state tells
        // a partial file from a whole one.
        if (arquivo.error() != QFileDevice::NoError) return std::nullopt;
    }
    if (conteudo.isEmpty()) return std::nullopt;
    return Base64Class::EncodeByteArray(conteudo);
}

bool GravarArquivoBase64(const QString& caminho, QIODevice& destino) {
    // Whole lines per block, so the blocks join with a line break like the lines inside.
    constexpr qint64 kBytesBloco = Base64Class::kBytesPorLinha * 16384;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly) || arquivo.size() == 0) return false;
    QByteArray bloco(kBytesBloco, Qt::Uninitialized);
    for (bool primeiro = true; !arquivo.atEnd(); primeiro = false) {
        const qint64 lidos = arquivo.read(bloco.data(), kBytesBloco);
        // The end was not reached, so no bytes here means a failed read; going on could loop
        // forever.
        if (lidos <= 0) return false;
        // `CodificarBytes` leaves no break after its last line, so the one between two blocks is
        // written here, before each block but the first.
        if (!primeiro && destino.write("\r\n", 2) != 2) return false;
        const QByteArray texto =
            Base64Class::CodificarBytes(QByteArrayView(bloco.constData(), lidos));
        if (destino.write(texto) != texto.size()) return false;
    }
    return true;
}

}  // namespace panelora
