#include "backup/Compactacao.h"
#include "backup/RodapeContainer.h"

#include <zlib.h>

#include <cmath>
#include <utility>

namespace panelora {
namespace {

Bytef* Bytes(QByteArray& dados) {
    return reinterpret_cast<Bytef*>(dados.data());
}
const Bytef* Bytes(QByteArrayView dados) {
    return reinterpret_cast<const Bytef*>(dados.data());
}

}  // namespace

bool CompactarDados(const QByteArray& origem, QByteArray& destino, qint32 nivel, qint32& codigoErro,
                    bool comRodape) {
    codigoErro = 0;
    const qint64 n = origem.size();
    if (n == 0) return true;
    if (n > kTamanhoMaximoContainer) {
        codigoErro = kErroEstouro;
        return false;
    }
    // Always above zlib's worst case, so one call is enough.
    auto capacidade = static_cast<uLongf>(std::llround(n + n * 0.001 + 15));
    QByteArray compactado(static_cast<qsizetype>(capacidade), Qt::Uninitialized);
    codigoErro = compress2(Bytes(compactado), &capacidade, Bytes(origem), n, nivel);
    if (codigoErro != Z_OK) return false;
    compactado.truncate(static_cast<qsizetype>(capacidade));
    if (comRodape) compactado += EscreverRodape(static_cast<qint32>(n));
    destino = std::move(compactado);
    return true;
}

bool DescompactarDados(const QByteArray& origem, QByteArray& destino, qint32& codigoErro,
                       qint32 tamanhoEsperado) {
    codigoErro = 0;
    if (origem.isEmpty()) return true;
    QByteArrayView fluxo(origem);
    qint32 tamanho = tamanhoEsperado;
    if (tamanhoEsperado == -1) {
        if (origem.size() < kTamanhoRodape) {
            codigoErro = kErroRodapeInvalido;
            return false;
        }
        fluxo.chop(kTamanhoRodape);
        const auto lido =
            LerRodape(QByteArrayView(origem).last(kTamanhoRodape), fluxo.size(), codigoErro);
        if (!lido) return false;
        tamanho = *lido;
    } else if (tamanhoEsperado < 0) {
        codigoErro = kErroEstouro;
        return false;
    }
    QByteArray descompactado(tamanho, Qt::Uninitialized);
    auto produzidos = static_cast<uLongf>(tamanho);
    codigoErro = uncompress(Bytes(descompactado), &produzidos, Bytes(fluxo), fluxo.size());
    if (codigoErro != Z_OK) return false;
    descompactado.truncate(static_cast<qsizetype>(produzidos));
    destino = std::move(descompactado);
    return true;
}

}  // namespace panelora
