#pragma once

#include "livro/Receita.h"

#include <QByteArray>
#include <QByteArrayView>

namespace panelora {

// The hashes the sync tells a change by: content only, never a time.

// Of a file's bytes; empty for none (no picture).
QByteArray HashBytes(QByteArrayView bytes);

// The book's side of a recipe: its rows' hash (LerLinhasLivro) with its picture's.
QByteArray HashLivro(const QByteArray& hashLinhas, const QByteArray& hashFigura);

// A recipe as a folder tells it: what the book takes from a "recipe.json" (the name left out
// when `comNome` is false) and its picture's hash.
QByteArray HashReceitaPasta(const Receita& receita, QByteArrayView hashFoto, bool comNome = true);

}  // namespace panelora
