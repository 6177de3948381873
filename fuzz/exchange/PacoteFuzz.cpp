// A received package is outside input: any bytes, as a container or as the text inside it,
// must be read without fault, and every recipe it yields must carry a name.
#include "backup/Compactacao.h"
#include "exchange/LeituraPacote.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

void LerTexto(const QByteArray& bytes) {
    const panelora::TextoPacote texto(bytes);
    if (texto.Erro() != panelora::ErroPacote::Nenhum && !texto.Blocos().empty()) std::abort();
    for (QByteArrayView bloco : texto.Blocos()) {
        (void)panelora::NomeBloco(bloco);
        const std::optional<panelora::Receita> receita = panelora::LerReceitaPacote(bloco);
        if (receita && receita->nome.isEmpty()) std::abort();
        (void)panelora::LerFiguraPacote(bloco);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    LerTexto(bytes);
    QByteArray texto;
    qint32 codigo = 0;
    if (panelora::DescompactarDados(bytes, texto, codigo, -1)) LerTexto(texto);
    return 0;
}
