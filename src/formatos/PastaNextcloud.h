#pragma once

#include <QString>

namespace panelora {

// The two files of a Nextcloud Cookbook recipe folder, named once for its reader and the
// export.
inline QString ArquivoReceitaNextcloud() {
    return QStringLiteral("recipe.json");
}
inline QString ArquivoFotoNextcloud() {
    return QStringLiteral("full.jpg");
}

}  // namespace panelora
