#pragma once

namespace panelora {

// Registers the skin's resources; a static library's are not registered by themselves.
void IniciarRecursos();

}  // namespace panelora
