#pragma once

#include "livro/LivroReceitas.h"

#include <QStringList>
#include <QTextStream>

namespace panelora {

// Stores every recipe of each input (a web page, a file of one or an http/https address, or a
// MealMaster file, told apart by content), one transaction an input, and writes
// "id<TAB>name" for each. Fails when an input gave no recipe; the others are still stored.
// `codificacao` forces the encoding of a text file (empty: detected).
int ComandoImportarReceita(LivroReceitas& livro, const QStringList& entradas,
                           const QString& codificacao, QTextStream& saida, QTextStream& erros);

}  // namespace panelora
