#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace panelora::teste {

// A file's bytes; none when it cannot be read.
inline QByteArray BytesArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

}  // namespace panelora::teste
