#pragma once

#include "livro/TabelaReceitas.h"

#include <Qt>

#include <vector>

namespace panelora {

// The rows in the order `sentido` of the text of `coluna`, ignoring case as CompararSemCaixa
// does, the time and calorie columns by the number they start with first: position i of the
// result holds the row that goes i-th. Rows that tie there go by name, ascending, and keep
// their order when that ties too.
std::vector<size_t> OrdemLinhas(const TabelaReceitas& tabela, int coluna,
                                Qt::SortOrder sentido = Qt::AscendingOrder);

}  // namespace panelora
