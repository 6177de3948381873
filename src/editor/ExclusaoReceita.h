#pragma once

#include "core/BancoDados.h"

#include <QString>

namespace panelora {

// Deletes a recipe with its ingredient lines and its picture file. The two rows go in
// one transaction, so a failure leaves the whole recipe; the file goes once they are gone.
void ExcluirReceita(BancoDados& banco, const QString& pastaAplicacao, qint64 idReceita);

}  // namespace panelora
