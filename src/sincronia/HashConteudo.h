#pragma once

#include "livro/Receita.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCryptographicHash>

namespace panelora {

// The hashes the sync tells a change by: content only, never a time.

// Of a file's bytes; empty for none (no picture).
QByteArray HashBytes(QByteArrayView bytes);

// Appends a value so that no two lists of values give the same bytes.
void AcrescentarValor(QByteArray& texto, QByteArrayView valor);

// A recipe as a folder tells it: what the book takes from a "recipe.json" (the name left out
// when `comNome` is false) and its picture's hash.
QByteArray HashReceitaPasta(const Receita& receita, QByteArrayView hashFoto, bool comNome = true);

}  // namespace panelora
