/*
 * Loads libzip at run time and resolves the calls ArquivoZip needs into one static table, so the
 * program starts without the library and callers get null when it cannot be used.
 */
#include "formatos/BibliotecaZip.h"

#include <dlfcn.h>

namespace panelora {
namespace {

template <typename Funcao>
bool Resolver(void* biblioteca, const char* nome, Funcao& funcao) {
    funcao = reinterpret_cast<Funcao>(::dlsym(biblioteca, nome));
    return funcao != nullptr;
}

const FuncoesZip* Carregar() {
    // Never closed: the calls stay valid for the program's life.
    void* biblioteca = ::dlopen(PANELORA_SONAME_LIBZIP, RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) return nullptr;
    static FuncoesZip funcoes{};
    // All or nothing: one missing symbol gives null, so callers need not check single pointers.
    const bool todas = Resolver(biblioteca, "zip_open", funcoes.abrir) &&
                       Resolver(biblioteca, "zip_get_num_entries", funcoes.quantidade) &&
                       Resolver(biblioteca, "zip_get_name", funcoes.nome) &&
                       Resolver(biblioteca, "zip_fopen", funcoes.abrirEntrada) &&
                       Resolver(biblioteca, "zip_fread", funcoes.ler) &&
                       Resolver(biblioteca, "zip_fclose", funcoes.fecharEntrada) &&
                       Resolver(biblioteca, "zip_discard", funcoes.descartar);
    return todas ? &funcoes : nullptr;
}

}  // namespace

const FuncoesZip* BibliotecaZip() {
    // Runs once, even with several threads calling; a failed load is kept too and not tried again.
    static const FuncoesZip* const funcoes = Carregar();
    return funcoes;
}

}  // namespace panelora
