#pragma once

#include "core/BancoDados.h"
#include "editor/LinhaIngrediente.h"

#include <QStringList>

#include <vector>

namespace panelora {

// A column of the current row as text, NULL as the empty text.
QString Texto(const Recordset& rs, const char16_t* coluna);

// A recipe's ingredient lines in their stored order; none for 0.
std::vector<LinhaIngrediente> LerIngredientes(BancoDados& banco, qint64 idReceita);

// What the editor's and the search's lists offer: every category, ingredient name, unit
// and origin stored.
QStringList LerClassificacoes(BancoDados& banco);
QStringList LerNomesIngredientes(BancoDados& banco);
QStringList LerUnidades(BancoDados& banco);
QStringList LerOrigens(BancoDados& banco);

}  // namespace panelora
