#pragma once

#include <QString>

namespace panelora::bench {

// A book of `receitas` recipes with `ingredientesPorReceita` lines each, with the
// accented Portuguese names a real book has. Made once, outside every measurement.
void GravarLivroGrande(const QString& caminhoBanco, int receitas, int ingredientesPorReceita);

}  // namespace panelora::bench
