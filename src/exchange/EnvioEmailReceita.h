#pragma once

#include "core/ContextoTela.h"

namespace panelora {

class PainelDetalheReceita;

// `imgEmail_Click`: the recipe on the detail screen, saved or not, written as ~temp.eml in
// the program folder and opened in the mail program. `detalhe` is the detail screen when it
// is the current screen, else null.
void imgEmail_Click(ContextoTela& contexto, const PainelDetalheReceita* detalhe);

}  // namespace panelora
