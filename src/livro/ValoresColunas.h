#pragma once

#include "livro/BancoDados.h"
#include "livro/LinhaIngrediente.h"

#include <QVariant>

#include <optional>
#include <vector>

namespace panelora {

// How the book's writers turn a recipe's values into column values, and back.

// Trimmed; NULL when nothing is left.
QVariant TextoOuNulo(const QString& texto);
// Whole numbers as integers, others as reals; absent is NULL.
QVariant NumeroOuNulo(std::optional<double> numero);
// A numeric column's value; absent for NULL or a text that is no number.
std::optional<double> NumeroLido(const QVariant& valor);

// The recipe's ingredient rows, in order.
void InserirIngredientes(BancoDados& banco, qint64 idReceita,
                         const std::vector<LinhaIngrediente>& linhas);

}  // namespace panelora
