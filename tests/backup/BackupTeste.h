#pragma once

#include "backup/Compactacao.h"
#include "backup/EntradasBackup.h"
#include "support/ArquivosTeste.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

namespace panelora::teste {

inline void GravarBytes(const QString& caminho, const QByteArray& bytes) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly)) << caminho.toStdString();
    ASSERT_EQ(arquivo.write(bytes), bytes.size());
}

inline QByteArray Entrada(const QString& nome, const QByteArray& dados) {
    return CabecalhoEntrada(nome, dados.size()) + dados;
}

// The unpacked content of a backup file; empty when it does not unpack.
inline QByteArray ConteudoBackup(const QString& arquivo) {
    QByteArray conteudo;
    qint32 codigo = 0;
    if (!DescompactarDados(BytesArquivo(arquivo), conteudo, codigo, -1)) return {};
    return conteudo;
}

// Each entry's name and bytes, in order; none when the content is not a backup.
inline std::optional<std::vector<std::pair<QString, QByteArray>>> Entradas(QByteArray conteudo) {
    QBuffer dispositivo(&conteudo);
    dispositivo.open(QIODevice::ReadOnly);
    const auto entradas = LerEntradas(dispositivo);
    if (!entradas) return std::nullopt;
    std::vector<std::pair<QString, QByteArray>> lidas;
    for (const EntradaBackup& entrada : *entradas)
        lidas.emplace_back(entrada.nome, conteudo.mid(entrada.posicao, entrada.tamanho));
    return lidas;
}

// The given content packed as the program packs a backup.
inline QByteArray Container(const QByteArray& conteudo) {
    QByteArray container;
    qint32 codigo = 0;
    EXPECT_TRUE(CompactarDados(conteudo, container, 9, codigo, true));
    return container;
}

inline void GravarBackup(const QString& arquivo, const QByteArray& conteudo) {
    GravarBytes(arquivo, Container(conteudo));
}

// Every file under a folder, by path from it, with its bytes.
inline std::map<QString, QByteArray> ArquivosDaPasta(const QString& pasta) {
    std::map<QString, QByteArray> arquivos;
    const QDir raiz(pasta);
    std::vector<QString> pendentes{pasta};
    while (!pendentes.empty()) {
        const QDir dir(pendentes.back());
        pendentes.pop_back();
        for (const QFileInfo& item :
             dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (item.isDir()) {
                arquivos[raiz.relativeFilePath(item.filePath()) + u'/'] = {};
                pendentes.push_back(item.filePath());
            } else {
                arquivos[raiz.relativeFilePath(item.filePath())] = BytesArquivo(item.filePath());
            }
        }
    }
    return arquivos;
}

}  // namespace panelora::teste
