#pragma once

#include "core/BancoDados.h"

#include <QString>

namespace panelora {

// "F" + the recipe number with at least seven digits + ".img": the name of a recipe's
// picture file in the Fotos folder.
QString NomeArquivoFigura(qint64 idReceita);

// The path of a stored picture in `pastaAplicacao` + "Fotos/". A name that would reach
// outside that folder (a path, "..") gives the empty text: names come from the book,
// which packages from other people fill.
QString CaminhoFigura(const QString& pastaAplicacao, const QString& nomeFigura);

// The recipe's `Figura`, empty when it has none.
QString PegarNomeArquivo(BancoDados& banco, qint64 idReceita);

// Deletes the recipe's picture file, if it names one; a missing file is no error.
void ApagarFigura(BancoDados& banco, const QString& pastaAplicacao, qint64 idReceita);

}  // namespace panelora
