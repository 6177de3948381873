#pragma once

#include "core/ContextoTela.h"
#include "livro/Receita.h"

#include <optional>

namespace panelora {

// `imgEmail_Click`: the recipe on the detail screen, saved or not, written as ~temp.eml in
// the program folder and opened in the mail program. `mostrada` is that recipe when the
// detail screen is the current screen, else absent.
void imgEmail_Click(ContextoTela& contexto, const std::optional<ReceitaMostrada>& mostrada);

}  // namespace panelora
