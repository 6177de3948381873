#pragma once

#include "livro/TabelaReceitas.h"

#include <vector>

namespace panelora {

// The columns a header click sorts by: name, category and origin.
bool ColunaOrdenavel(int coluna);

// The rows in ascending order of the text of `coluna`, ignoring case as CompararSemCaixa
// does: position i of the result holds the row that goes i-th. Rows that tie there go by
// name, and keep their order when that ties too.
std::vector<size_t> OrdemLinhas(const TabelaReceitas& tabela, int coluna);

}  // namespace panelora
