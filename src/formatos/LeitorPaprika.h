#pragma once

#include "formatos/ArquivoZip.h"
#include "formatos/ReceitasImportadas.h"

namespace panelora {

// Whether the archive is a Paprika export: its entries end in ".paprikarecipe".
bool EhExportacaoPaprika(const ArquivoZip& zip);

// Every recipe of a Paprika export: each entry a gzipped JSON recipe, its photo inside.
// An entry that is not gzip or not JSON is skipped with a notice.
ReceitasImportadas LerPaprika(const ArquivoZip& zip);

}  // namespace panelora
