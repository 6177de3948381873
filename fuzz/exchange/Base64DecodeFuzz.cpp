// Base64 from a package or a mail attachment is outside input: any bytes, as Latin-1 or
// UTF-8 text, must decode without fault, within the size bound, and stably.
#include "exchange/Base64Class.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void Verificar(const QString& texto) {
    const QByteArray bytes = panelora::Base64Class::DecodeToByteArray(texto);
    if (bytes.size() > texto.size() / 4 * 3 + 2) std::abort();
    // What came out encodes to a text that decodes to the same bytes.
    const QString recodificado = panelora::Base64Class::EncodeByteArray(bytes);
    if (panelora::Base64Class::DecodeToByteArray(recodificado) != bytes) std::abort();
    if (panelora::Base64Class::EncodeString(panelora::Base64Class::DecodeToString(texto)) !=
        recodificado)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    const auto tamanho = static_cast<qsizetype>(size);
    Verificar(QString::fromLatin1(bytes, tamanho));
    Verificar(QString::fromUtf8(bytes, tamanho));
    return 0;
}
