#pragma once

#include <QString>

class QTemporaryDir;

namespace panelora::bench {

// A book of `receitas` recipes with `ingredientesPorReceita` lines each, with the
// accented Portuguese names a real book has. Made once, outside every measurement.
void GravarLivroGrande(const QString& caminhoBanco, int receitas, int ingredientesPorReceita);
// The same book as dadosr.lst in `pasta`, which must be there; its path.
QString GravarLivroGrande(const QTemporaryDir& pasta, int receitas, int ingredientesPorReceita);

}  // namespace panelora::bench
