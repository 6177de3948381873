/*
 * Resolves the site address, an empty PANELORA_SITE counting as unset, and appends the folder to
 * an address without a final slash.
 */
#include "mainwindow/EnderecoSite.h"

#include "panelora/config.h"

#include <QtGlobal>

namespace panelora {

QString EnderecoSite() {
    const QString local = qEnvironmentVariable("PANELORA_SITE");
    return local.isEmpty() ? QString::fromUtf16(config::kEnderecoSite) : local;
}

QString PastaSite(const QString& enderecoSite) {
    return enderecoSite + QStringLiteral("/panelora/");
}

}  // namespace panelora
