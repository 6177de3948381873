// Other programs' archives come from anywhere: any bytes, taken as a file, must read
// without fault; every recipe found is named and its picture, if any, is one.
#include "formatos/ArquivoZip.h"
#include "formatos/ImportacaoOutrosProgramas.h"
#include "livro/ArquivoFigura.h"

#include <QTemporaryFile>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    (void)panelora::DescompactarGzip(bytes, 1 << 20);
    QTemporaryFile arquivo;
    if (!arquivo.open() || arquivo.write(bytes) != bytes.size() || !arquivo.flush()) return 0;
    if (const auto lidas = panelora::LerOutroPrograma(arquivo.fileName(), {}))
        for (const panelora::ReceitaImportada& receita : lidas->receitas)
            if (receita.receita.nome.trimmed().isEmpty() ||
                (!receita.figura.isEmpty() && !panelora::EhFigura(receita.figura)))
                std::abort();
    return 0;
}
