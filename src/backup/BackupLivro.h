#pragma once

#include <QString>

namespace panelora {

class LivroReceitas;
class Progresso;

// The whole book into the backup file `destino`: a snapshot of the book file, then every
// picture a recipe names that Fotos holds with some content, packed as one container at
// level 9, one step of `progresso` per file. The file is written beside `destino` and takes
// its name when complete, so a failure (false) leaves whatever `destino` held and no partial
// file. A failure to read the picture names throws ErroBanco.
bool RealizarBackup(LivroReceitas& livro, const QString& destino, Progresso& progresso);

}  // namespace panelora
