#include "backup/RodapeContainer.h"

#include "backup/Compactacao.h"

#include <algorithm>

namespace panelora {
namespace {

constexpr qsizetype kTamanhoMarcador = 5;
// Deflate codes at most 258 bytes in two bits, so no stream inflates to more than this
// many times its size; a larger claim can only come from a damaged or crafted file.
constexpr qint64 kExpansaoMaximaDeflate = 1032;

bool SoZeros(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

bool SoDigitos(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

QByteArray EscreverRodape(qint32 tamanho) {
    QByteArray rodape(kTamanhoMarcador, '\0');
    rodape += QByteArray::number(tamanho);
    rodape.resize(kTamanhoRodape, '\0');
    return rodape;
}

std::optional<qint32> LerRodape(QByteArrayView rodape, qint64 tamanhoFluxo, qint32& codigoErro) {
    if (!SoZeros(rodape.first(kTamanhoMarcador))) {
        codigoErro = kErroMarcadorRodape;
        return std::nullopt;
    }
    const QByteArrayView resto = rodape.sliced(kTamanhoMarcador);
    // A trailer with no zero byte after the marker has no digits either.
    const qsizetype fim = resto.indexOf('\0');
    const QByteArrayView digitos = resto.first(fim < 0 ? 0 : fim);
    if (digitos.isEmpty() || !SoDigitos(digitos)) {
        codigoErro = kErroRodapeInvalido;
        return std::nullopt;
    }
    // At most 11 digits precede the first zero byte, so the value fits 64 bits.
    const qint64 tamanho = digitos.toLongLong();
    if (tamanho > kTamanhoMaximoContainer || tamanho > tamanhoFluxo * kExpansaoMaximaDeflate) {
        codigoErro = kErroEstouro;
        return std::nullopt;
    }
    return static_cast<qint32>(tamanho);
}

}  // namespace panelora
