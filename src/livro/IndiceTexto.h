#pragma once

#include "livro/BancoDados.h"

namespace panelora {

class ErroBanco;
class Progresso;

// The full-text index over the recipes (FTS5, accents and case dropped): one row per recipe,
// its rowid the recipe's id, in the book file beside the two tables it reads.
inline constexpr char16_t kIndiceTexto[] = u"IndiceTexto";

// Inside the caller's transaction, after the recipe's rows are written.
void IndexarReceita(BancoDados& banco, qint64 idReceita);
// The same for a recipe just inserted: its id can hold no entry yet, since a recipe's entry
// goes in the transaction that deletes the recipe.
void IndexarReceitaNova(BancoDados& banco, qint64 idReceita);
// The recipes with ids from `primeiroId` to `ultimoId`, inserted in this transaction, in one
// statement.
void IndexarReceitasEntre(BancoDados& banco, qint64 primeiroId, qint64 ultimoId);
void RemoverDoIndice(BancoDados& banco, qint64 idReceita);

// Whether the index is there and holds the same recipes as the table. A missing or damaged
// index just does not agree; a book that can't be read throws.
bool IndiceTextoConfere(BancoDados& banco);
// The index made anew from the rows, inside the caller's transaction; with `progresso`, one
// step per block of recipes.
void ConstruirIndiceTexto(BancoDados& banco, Progresso* progresso);

// An error the engine gives for an index whose pages no longer make sense.
bool IndiceDanificado(const ErroBanco& erro);

}  // namespace panelora
