/*
 * Reads the four big-endian bytes at offset 24, widened to 64 bits so that no counter value can
 * equal -1.
 */
#include "livro/ContadorAlteracoes.h"

#include <QFile>
#include <QtEndian>

namespace panelora {

qint64 LerContadorAlteracoes(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly) || !arquivo.seek(24)) return -1;
    const QByteArray bytes = arquivo.read(4);
    if (bytes.size() != 4) return -1;
    return qFromBigEndian<quint32>(bytes.constData());
}

}  // namespace panelora
