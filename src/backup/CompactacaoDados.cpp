#include "backup/Compactacao.h"
#include "backup/FluxoZlib.h"
#include "backup/RodapeContainer.h"

#include <QBuffer>

#include <zlib.h>

#include <cmath>
#include <new>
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
    const auto tamanho = static_cast<double>(n);
    auto capacidade = static_cast<uLongf>(std::llround(tamanho + tamanho * 0.001 + 15));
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
    qint64 tamanhoFluxo = origem.size();
    qint32 limite = tamanhoEsperado;
    if (tamanhoEsperado == -1) {
        if (origem.size() < kTamanhoRodape) {
            codigoErro = kErroRodapeInvalido;
            return false;
        }
        tamanhoFluxo -= kTamanhoRodape;
        const auto lido =
            LerRodape(QByteArrayView(origem).last(kTamanhoRodape), tamanhoFluxo, codigoErro);
        if (!lido) return false;
        limite = *lido;
    } else if (tamanhoEsperado < 0) {
        codigoErro = kErroEstouro;
        return false;
    }
    // The output grows with what inflate gives, never to what the length claims: a damaged
    // or crafted trailer may claim gigabytes for a stream that holds a few bytes. The same
    // inflate as the file form, so the same bytes fail with the same code.
    QBuffer entrada;
    entrada.setData(origem);
    QByteArray descompactado;
    QBuffer saida(&descompactado);
    entrada.open(QIODevice::ReadOnly);
    saida.open(QIODevice::WriteOnly);
    try {
        codigoErro = InflarFluxo(entrada, tamanhoFluxo, saida, limite);
    } catch (const std::bad_alloc&) {
        codigoErro = Z_MEM_ERROR;
    }
    if (codigoErro != Z_OK) return false;
    saida.close();
    destino = std::move(descompactado);
    return true;
}

}  // namespace panelora
