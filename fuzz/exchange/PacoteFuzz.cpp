// A received package is outside input: any bytes, as a container or as the text inside it,
// must be read without fault, and every recipe it yields must carry a name.
#include "backup/Compactacao.h"
#include "exchange/LeitorBlocos.h"
#include "exchange/LeituraPacote.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

void LerTexto(QByteArray bytes) {
    QBuffer dispositivo(&bytes);
    dispositivo.open(QIODevice::ReadOnly);
    panelora::LeitorBlocos leitor(dispositivo);
    (void)panelora::TextoValor(leitor.Inicio());
    while (const std::optional<QByteArray> bloco = leitor.Proximo()) {
        (void)panelora::NomeBloco(*bloco);
        const std::optional<panelora::Receita> receita = panelora::LerReceitaPacote(*bloco);
        if (receita && receita->nome.isEmpty()) std::abort();
        (void)panelora::LerFiguraPacote(*bloco);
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
