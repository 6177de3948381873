// The site's index file and page are outside input: any bytes must read without fault, and
// no name taken from them may leave the folder the files land in.
#include "mainwindow/IndicePagina.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void VerificarNome(const QString& nome) {
    if (nome.isEmpty()) return;
    if (!panelora::NomeArquivoSimples(nome) || nome.contains(u'/') || nome.contains(u'\\') ||
        nome == u"..")
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const auto linhas = panelora::LinhasIndicePagina(bytes)) {
        // Every line handed out ended with CR LF: one fewer than the breaks, the first gone.
        if (linhas->size() != std::max<qsizetype>(bytes.count("\r\n") - 1, 0)) std::abort();
        for (const QString& linha : *linhas) VerificarNome(panelora::NomeArquivoItem(linha));
    }
    const QString banner = panelora::NomeBanner(bytes);
    if (!banner.isEmpty() && (!banner.startsWith(u"bnrvtl") || banner.size() > 14)) std::abort();
    VerificarNome(banner);
    return 0;
}
