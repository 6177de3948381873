/*
 * Gathers the build's addresses as Qt strings and shortens an address for display.
 */
#include "exchange/EnderecosEmail.h"

#include "panelora/config.h"

namespace panelora {

EnderecosEmail EnderecosDaConstrucao() {
    return {QString::fromUtf16(config::kContentIdEmail),
            QString::fromUtf16(config::kEnderecoDownload),
            QString::fromUtf16(config::kEnderecoSite)};
}

QString TextoSite(const QString& endereco) {
    const qsizetype fimEsquema = endereco.indexOf(u"://");
    // The 3 skips "://" itself; an address without it comes back whole.
    return fimEsquema < 0 ? endereco : endereco.mid(fimEsquema + 3);
}

}  // namespace panelora
