#pragma once

#include "livro/BancoDados.h"
#include "livro/LinhaIngrediente.h"
#include "livro/Receita.h"

#include <QVariant>

#include <optional>
#include <string_view>
#include <vector>

namespace panelora {

// How the book's writers turn a recipe's values into column values, and back.

// Trimmed; NULL when nothing is left.
QVariant TextoOuNulo(const QString& texto);
// Whole numbers as integers, others as reals; absent is NULL.
QVariant NumeroOuNulo(std::optional<double> numero);
// A numeric column's value; absent for NULL or a text that is no number.
std::optional<double> NumeroLido(const QVariant& valor);

// A text column as a row read row by row holds it (UTF-8).
QString TextoUtf8(std::string_view texto);

// The recipe's ingredient rows, in order.
std::vector<LinhaIngrediente> LerIngredientes(BancoDados& banco, qint64 idReceita);
void InserirIngredientes(BancoDados& banco, qint64 idReceita,
                         const std::vector<LinhaIngrediente>& linhas);

// A new recipe's row, without a picture, and its ingredient rows; its date `hoje` unless it
// has one. Returns its id. Its text-index entry is the caller's to write, in the same
// transaction.
qint64 InserirReceita(BancoDados& banco, Transacao& transacao, const Receita& receita,
                      const QDate& hoje);

// The recipe's `Figura`: a picture's name, or NULL.
void DefinirFigura(BancoDados& banco, qint64 id, const QVariant& figura);

}  // namespace panelora
