#pragma once

#include <QString>

namespace panelora::bench {

// True when bench/run was given --milhao: the million-recipe figures are wanted.
bool PedidoMilhao(int argc, char** argv);

// The program folder of a book of 1,000,000 recipes of 16 lines each, without pictures,
// made once under $PANELORA_LIVROS_BENCH (else ~/.cache/panelora-bench) and reused: it takes
// minutes to write. Benchmarks read it and never change it.
QString PastaLivroMilhao();

}  // namespace panelora::bench
