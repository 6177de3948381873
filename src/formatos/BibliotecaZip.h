#pragma once

#include <zip.h>

namespace panelora {

// libzip's calls the archive reader makes. The library is loaded on the first archive read,
// not with the program: it brings a cryptography library whose loading and relocations cost
// the window's start a tenth of its time, for a feature most starts never use.
struct FuncoesZip {
    decltype(&zip_open) abrir;
    decltype(&zip_get_num_entries) quantidade;
    decltype(&zip_get_name) nome;
    decltype(&zip_fopen) abrirEntrada;
    decltype(&zip_fread) ler;
    decltype(&zip_fclose) fecharEntrada;
    decltype(&zip_discard) descartar;
};

// Loaded once, on the first call; null when the library or one of its calls is missing.
const FuncoesZip* BibliotecaZip();

}  // namespace panelora
