#pragma once

#include <QString>

namespace panelora {

// The maker's site address of this run: the environment's PANELORA_SITE when set (a local
// mirror, a test server), else the build's.
QString EnderecoSite();

// The site folder the online page is fetched from.
QString PastaSite(const QString& enderecoSite);

}  // namespace panelora
