#include "web/ArenaGumbo.h"

namespace panelora {

void* ArenaGumbo::Alocar(void* dados, size_t tamanho) {
    auto& arena = *static_cast<ArenaGumbo*>(dados);
    tamanho = (tamanho + 15) & ~size_t(15);
    // A large request gets a block of its own, kept out of the way of the current one.
    if (tamanho > kBloco / 4) {
        arena.blocos_.emplace(arena.blocos_.begin(), new std::byte[tamanho]);
        return arena.blocos_.front().get();
    }
    if (arena.usado_ + tamanho > kBloco) {
        arena.blocos_.emplace_back(new std::byte[kBloco]);
        arena.usado_ = 0;
    }
    void* endereco = arena.blocos_.back().get() + arena.usado_;
    arena.usado_ += tamanho;
    return endereco;
}

}  // namespace panelora
