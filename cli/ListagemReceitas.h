#pragma once

#include <QTextStream>

namespace panelora {

class BancoDados;

// One line per recipe, ordered by name as the list orders it (ties by number): number, name,
// category and origin, apart by tabs. A tab or line break inside a value becomes a space, so
// every line keeps its four fields. Written as the book reads the rows, so a book of any size
// costs one row's memory.
void EscreverListagem(BancoDados& banco, QTextStream& saida);

}  // namespace panelora
