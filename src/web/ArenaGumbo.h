#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace panelora {

// Memory for one parse of a page: the HTML parser makes a small block for every node and
// piece of text, and frees them all at the end, so taking them from large blocks and letting
// go of those at once spares the allocator most of its work.
class ArenaGumbo {
  public:
    static void* Alocar(void* arena, size_t tamanho);
    // Nothing: the whole arena goes at once.
    static void Liberar(void*, void*) {}

  private:
    static constexpr size_t kBloco = 256 * 1024;
    std::vector<std::unique_ptr<std::byte[]>> blocos_;
    size_t usado_ = kBloco;
};

}  // namespace panelora
