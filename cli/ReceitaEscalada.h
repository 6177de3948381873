#pragma once

#include "livro/EscalaReceita.h"
#include "livro/Receita.h"

#include <QString>

#include <optional>

namespace panelora {

// Why a recipe read for a command cannot be given at the scale asked: not in the book, or
// servings asked of a recipe that states none; empty when it can.
QString ErroEscala(const std::optional<Receita>& receita, qint64 id, const EscalaPedida& escala);

}  // namespace panelora
