#pragma once

#include "core/BancoDados.h"

#include <QString>

namespace panelora {

// Deletes a recipe with its ingredient lines and its picture file. The two rows go in
// one transaction, and the picture file goes with its commit.
void ExcluirReceita(BancoDados& banco, const QString& pastaAplicacao, qint64 idReceita);

}  // namespace panelora
