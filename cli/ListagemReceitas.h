#pragma once

#include "livro/TabelaReceitas.h"

#include <QString>

namespace panelora {

// One line per recipe, ordered by name as the list orders it (ties by number): number, name,
// category and origin, apart by tabs. A tab or line break inside a value becomes a space, so
// every line keeps its four fields.
QString TextoListagem(const TabelaReceitas& tabela);

}  // namespace panelora
