#pragma once

#include "livro/LivroReceitas.h"

#include <QStringList>
#include <QTextStream>

#include <functional>

namespace panelora {

// Stores every recipe of each input (a web page, a file of one or an http/https address, or a
// MealMaster file, told apart by content), one transaction an input, and writes
// "id<TAB>name" for each. Fails when an input gave no recipe; the others are still stored.
// `codificacao` forces the encoding of a text file (empty: detected). A recipe whose name
// the book already holds, letter case aside, goes in only when `aceitarDuplicada` says so.
int ComandoImportarReceita(LivroReceitas& livro, const QStringList& entradas,
                           const QString& codificacao,
                           const std::function<bool(const QString&)>& aceitarDuplicada,
                           QTextStream& saida, QTextStream& erros);

// Writes the recipes `ids` (every one when empty) as a Nextcloud Cookbook folder tree in
// `pasta`, updating an earlier export there, and says how many folders changed.
int ComandoExportarPasta(LivroReceitas& livro, const QString& pasta, const std::vector<qint64>& ids,
                         QTextStream& saida, QTextStream& erros);

}  // namespace panelora
