#pragma once

#include "core/BancoDados.h"

#include <QImage>
#include <QString>

namespace panelora {

// The editor's picture state: what saving the recipe does with its picture.
inline constexpr char16_t kFiguraNada[] = u"NADA";  // the recipe has none
inline constexpr char16_t kFiguraOld[] = u"OLD";    // the stored one, unchanged
// Any other state is the path of a file the user chose, to be copied in on saving.

// "F" + the recipe number with at least seven digits + ".img": the name of a recipe's
// picture file in the Fotos folder.
QString NomeArquivoFigura(qint64 idReceita);

// The Fotos folder of a program folder.
QString PastaFotos(const QString& pastaAplicacao);

// The path of a stored picture in `pastaFotos`. A name that would reach outside that
// folder (a path, "..") gives the empty text: names come from the book, which packages
// from other people fill.
QString CaminhoNaPasta(const QString& pastaFotos, const QString& nomeFigura);

// The same in the Fotos folder of `pastaAplicacao`.
QString CaminhoFigura(const QString& pastaAplicacao, const QString& nomeFigura);

// The recipe's `Figura`, empty when it has none.
QString PegarNomeArquivo(BancoDados& banco, qint64 idReceita);

// Deletes the recipe's picture file, if it names one; a missing file is no error.
void ApagarFigura(BancoDados& banco, const QString& pastaAplicacao, qint64 idReceita);

// The picture in `caminho`, its format told by its content, never by its name; a null
// image when it is not a BMP, JPEG, GIF or PNG picture.
QImage LerFigura(const QString& caminho);

// An unchanged copy of `origem` at `destino`, written beside it and renamed into place,
// so a failed copy leaves whatever `destino` held. False when the copy failed.
bool CopiarFigura(const QString& origem, const QString& destino);

}  // namespace panelora
