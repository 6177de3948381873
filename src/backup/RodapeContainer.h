#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace panelora {

inline constexpr qsizetype kTamanhoRodape = 17;
// The trailer holds a signed 32-bit length.
inline constexpr qint64 kTamanhoMaximoContainer = 2147483647;

// Five zero bytes, the length in decimal digits, zero bytes up to 17.
QByteArray EscreverRodape(qint32 tamanho);

// The length the trailer gives a zlib stream of `tamanhoFluxo` bytes; none, with `codigoErro`
// set, when the trailer is unreadable or claims more than such a stream can inflate to.
std::optional<qint32> LerRodape(QByteArrayView rodape, qint64 tamanhoFluxo, qint32& codigoErro);

}  // namespace panelora
