#pragma once

#include "livro/LivroReceitas.h"

#include <QString>
#include <QTextStream>

namespace panelora {

class Progresso;

// Syncs the book both ways with the Nextcloud Cookbook folder `pasta` (the one the book
// remembers when empty) and writes the counts in one line; each folder left alone and each
// failure is a line on `erros`. Fails when the folder could not be synced or a recipe failed.
int ComandoSincronizar(LivroReceitas& livro, const QString& pasta, Progresso& progresso,
                       QTextStream& saida, QTextStream& erros);

}  // namespace panelora
