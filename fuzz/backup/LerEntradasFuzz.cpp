// Reads outside bytes as the unpacked content of a backup a restore was handed.
#include "backup/EntradasBackup.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray conteudo(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer dispositivo(&conteudo);
    dispositivo.open(QIODevice::ReadOnly);
    const auto entradas = panelora::LerEntradas(dispositivo);
    if (!entradas) return 0;
    // What a restore then writes must lie inside the content, entry after entry, to its end,
    // and no name it writes may leave its folder.
    qint64 fim = 0;
    for (const panelora::EntradaBackup& entrada : *entradas) {
        if (entrada.posicao != fim + panelora::kTamanhoCabecalhoEntrada || entrada.tamanho < 0)
            __builtin_trap();
        fim = entrada.posicao + entrada.tamanho;
        if (&entrada != &entradas->front() &&
            (entrada.nome.contains(u'/') || entrada.nome.startsWith(u'.')))
            __builtin_trap();
    }
    if (fim != conteudo.size() || entradas->front().nome != u"dadosr.lst") __builtin_trap();
    return 0;
}
