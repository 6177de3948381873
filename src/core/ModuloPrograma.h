#pragma once

namespace panelora {

// The entry point `simbolo` of one of the program's own modules (`lib<nome>.so`), loading it
// on the first call: features that need a large library (Qt Network, Qt Print Support) keep
// it out of the start. Null when the module or its entry point is missing. Never unloaded.
void* EntradaModulo(const char* nome, const char* simbolo);

// What the module's entry point `simbolo`, a function of no arguments, gives; null when the
// module or its entry point is missing.
template <typename Objeto>
Objeto* ObjetoModulo(const char* nome, const char* simbolo) {
    const auto entrada = reinterpret_cast<Objeto* (*)()>(EntradaModulo(nome, simbolo));
    return entrada ? entrada() : nullptr;
}

}  // namespace panelora
