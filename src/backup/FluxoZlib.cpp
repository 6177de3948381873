/*
 * Inflates one zlib stream through two fixed buffers, with separate limits on the bytes read and
 * the bytes produced. Each turn refills the input if it is used up, offers inflate no more room
 * than the output limit leaves, and writes what came out. Any result other than Z_OK ends the loop
 * and is then translated for the caller.
 */
#include "backup/FluxoZlib.h"

#include "backup/Compactacao.h"

#include <zlib.h>

#include <algorithm>
#include <vector>

namespace panelora {
namespace {

constexpr qint64 kBloco = kTamanhoBlocoInflacao;

Bytef* Bytes(std::vector<char>& buffer) {
    return reinterpret_cast<Bytef*>(buffer.data());
}

bool GravarSaida(QIODevice& saida, const std::vector<char>& buffer, const z_stream& fluxo) {
    // next_out started at the buffer's first byte and inflate moved it past what it wrote, so the
    // distance is the count.
    const qint64 produzidos = reinterpret_cast<const char*>(fluxo.next_out) - buffer.data();
    return saida.write(buffer.data(), produzidos) == produzidos;
}

}  // namespace

qint32 InflarFluxo(QIODevice& entrada, qint64 tamanhoFluxo, QIODevice& saida, qint64 limiteSaida,
                   Progresso* progresso) {
    z_stream fluxo{};
    const int inicio = inflateInit(&fluxo);
    if (inicio != Z_OK) return inicio;
    std::vector<char> bufferEntrada(kBloco), bufferSaida(kBloco);
    qint64 restaEntrada = tamanhoFluxo;
    qint64 restaSaida = limiteSaida;
    int resultado = Z_OK;
    while (resultado == Z_OK) {
        // Input can remain when the output buffer filled first; it must be consumed before the
        // buffer is overwritten.
        if (fluxo.avail_in == 0 && restaEntrada > 0) {
            const qint64 n = entrada.read(bufferEntrada.data(), std::min(kBloco, restaEntrada));
            if (n <= 0) {
                resultado = kErroAcessoArquivo;
                break;
            }
            restaEntrada -= n;
            if (progresso) progresso->Avancar();
            fluxo.next_in = Bytes(bufferEntrada);
            fluxo.avail_in = static_cast<uInt>(n);
        }
        // A limit of 300 KB gives room for 256 KB, then 44 KB, then 0. With no room left, inflate
        // can still read the stream's end and check value, so an exactly full output succeeds.
        const auto espaco = static_cast<uInt>(std::min(kBloco, restaSaida));
        fluxo.next_out = Bytes(bufferSaida);
        fluxo.avail_out = espaco;
        resultado = inflate(&fluxo, Z_NO_FLUSH);
        restaSaida -= espaco - fluxo.avail_out;
        if (!GravarSaida(saida, bufferSaida, fluxo)) resultado = kErroAcessoArquivo;
    }
    inflateEnd(&fluxo);
    // The same results uncompress gives: a stream cut short is damaged data, while a full
    // output with more to come means the expected length was too small.
    if (resultado == Z_STREAM_END) return Z_OK;
    if (resultado == Z_NEED_DICT) return Z_DATA_ERROR;
    // With a limit of 1000, a stream cut after 600 bytes leaves restaSaida at 400 and counts as
    // damaged; one holding 1200 leaves 0 and keeps Z_BUF_ERROR.
    if (resultado == Z_BUF_ERROR && restaSaida > 0) return Z_DATA_ERROR;
    return resultado;
}

}  // namespace panelora
