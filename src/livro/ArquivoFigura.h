#pragma once

#include <QImage>
#include <QString>

namespace panelora {

// "F" + the recipe number with at least seven digits + ".img": the name of a recipe's
// picture file in the Fotos folder.
QString NomeArquivoFigura(qint64 idReceita);

// The Fotos folder of a program folder.
QString PastaFotos(const QString& pastaAplicacao);

// The path of a stored picture in `pastaFotos`. A name that would reach outside that
// folder (a path, "..") gives the empty text: names come from the book, which packages
// from other people fill.
QString CaminhoNaPasta(const QString& pastaFotos, const QString& nomeFigura);

// Whether `nome` can be a plain file of its own in Fotos: not empty, no folder or drive part, not
// starting with a dot (Fotos keeps its own working folders under such names), no control
// character, and short enough for the file system.
bool NomeFiguraGravavel(const QString& nome);

// The same in the Fotos folder of `pastaAplicacao`.
QString CaminhoFigura(const QString& pastaAplicacao, const QString& nomeFigura);

// The picture in `caminho`, its format told by its content, never by its name; a null
// image when it is not a BMP, JPEG, GIF or PNG picture.
QImage LerFigura(const QString& caminho);

// The format of the picture file `caminho` told by its content: "bmp", "jpeg", "gif" or
// "png"; empty for anything else.
QByteArray FormatoFigura(const QString& caminho);

// Whether `bytes` hold a BMP, JPEG, GIF or PNG picture, told by a look at its header.
bool EhFigura(const QByteArray& bytes);

}  // namespace panelora
