#pragma once

#include "formatos/ArquivoZip.h"
#include "formatos/ReceitasImportadas.h"

#include <QString>

namespace panelora {

// Whether the folder is a recipe folder ("recipe.json" in it) or holds such folders.
bool EhPastaNextcloud(const QString& pasta);
// Whether the archive holds recipe folders: entries "NAME/recipe.json".
bool EhZipNextcloud(const ArquivoZip& zip);

// A recipe folder (its schema.org "recipe.json" and "full.jpg"), or every recipe folder in
// it. Folders are read, never followed through links; a broken "recipe.json" is skipped
// with a notice.
ReceitasImportadas LerPastaNextcloud(const QString& pasta);
ReceitasImportadas LerZipNextcloud(const ArquivoZip& zip);

}  // namespace panelora
