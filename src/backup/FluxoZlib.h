#pragma once

#include <QIODevice>

namespace panelora {

// zlib through fixed-size buffers, so memory stays the same whatever the size of the data.
// Both return zlib's result as compress2 and uncompress would, or kErroAcessoArquivo.

// Deflates all of `entrada` into `saida` as one zlib stream; `lidos` gets the bytes read.
qint32 DeflarFluxo(QIODevice& entrada, QIODevice& saida, int nivel, qint64& lidos);

// Inflates the next `tamanhoFluxo` bytes of `entrada` into `saida`, producing at most
// `limiteSaida` bytes.
qint32 InflarFluxo(QIODevice& entrada, qint64 tamanhoFluxo, QIODevice& saida, qint64 limiteSaida);

}  // namespace panelora
