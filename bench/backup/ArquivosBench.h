#pragma once

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cstdlib>

namespace panelora::bench {

inline QByteArray LerTudo(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) std::abort();
    return arquivo.readAll();
}

// Written the same safe way ours are, so only what is measured differs.
inline void GravarTudo(const QString& caminho, const char* dados, qint64 tamanho) {
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(dados, tamanho) != tamanho ||
        !arquivo.commit())
        std::abort();
}

}  // namespace panelora::bench
