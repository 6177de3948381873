#pragma once

#include <QString>

namespace panelora {

// The build settings both e-mails carry.
struct EnderecosEmail {
    QString contentId;         // local-part@domain, the picture's in the recipe e-mail
    QString enderecoDownload;  // where the program is downloaded
    QString enderecoSite;      // the maker's site
};

EnderecosEmail EnderecosDaConstrucao();

// The site address as a reader is shown it: without its scheme.
QString TextoSite(const QString& endereco);

}  // namespace panelora
