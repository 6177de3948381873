#pragma once

#include <QByteArray>
#include <QString>

class QTemporaryDir;

namespace panelora {
class BancoDados;
}

namespace panelora::bench {

// A book of `receitas` recipes with `ingredientesPorReceita` lines each, with the
// accented Portuguese names a real book has. Made once, outside every measurement.
void GravarLivroGrande(const QString& caminhoBanco, int receitas, int ingredientesPorReceita);
// The same book as dadosr.lst in `pasta`, which must be there; its path.
QString GravarLivroGrande(const QTemporaryDir& pasta, int receitas, int ingredientesPorReceita);
// Gives recipe `id` of the book in program folder `pasta` the picture `figura`.
void GuardarFigura(BancoDados& banco, const QString& pasta, qint64 id, const QByteArray& figura);

}  // namespace panelora::bench
