#pragma once

#include "core/BancoDados.h"
#include "editor/LinhaIngrediente.h"

#include <QStringList>

#include <vector>

namespace panelora {

// A recipe's ingredient lines in their stored order; none for 0.
std::vector<LinhaIngrediente> LerIngredientes(BancoDados& banco, qint64 idReceita);

// What the editor's three lists offer: every category, ingredient name and unit stored.
QStringList LerClassificacoes(BancoDados& banco);
QStringList LerNomesIngredientes(BancoDados& banco);
QStringList LerUnidades(BancoDados& banco);

}  // namespace panelora
