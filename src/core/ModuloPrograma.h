#pragma once

namespace panelora {

// The entry point `simbolo` of one of the program's own modules (`lib<nome>.so`), loading it
// on the first call: features that need a large library (Qt Network, Qt Print Support) keep
// it out of the start. Null when the module or its entry point is missing. Never unloaded.
void* EntradaModulo(const char* nome, const char* simbolo);

}  // namespace panelora
