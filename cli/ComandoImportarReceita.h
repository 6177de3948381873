#pragma once

#include "livro/LivroReceitas.h"

#include <QStringList>
#include <QTextStream>

namespace panelora {

// Stores every recipe of each input (a file or an http/https address), one transaction an
// input, and writes "id<TAB>name" for each. Fails when an input gave no recipe; the others
// are still stored.
int ComandoImportarReceita(LivroReceitas& livro, const QStringList& entradas, QTextStream& saida,
                           QTextStream& erros);

}  // namespace panelora
