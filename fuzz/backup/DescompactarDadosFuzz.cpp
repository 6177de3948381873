// Unpacks outside bytes as a package or backup would arrive.
#include "backup/Compactacao.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray entrada =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QByteArray saida;
    qint32 codigo = -99;
    const bool certo = panelora::DescompactarDados(entrada, saida, codigo, -1);
    // Callers tell a damaged file by either the result or the code, so the two must agree.
    if (certo != (codigo == 0)) __builtin_trap();
    if (!certo || saida.isEmpty()) return 0;
    QByteArray container;
    QByteArray volta;
    if (!panelora::CompactarDados(saida, container, 9, codigo, true) ||
        !panelora::DescompactarDados(container, volta, codigo, -1) || volta != saida)
        __builtin_trap();
    return 0;
}
