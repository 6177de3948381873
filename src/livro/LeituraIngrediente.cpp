#include "livro/LeituraIngrediente.h"

namespace panelora {

// Until the unit table lands, a line is kept whole as the ingredient's name: nothing of it
// is lost, and no unit is guessed.
IngredienteLido LerLinhaIngrediente(const QString& texto) {
    return {NovaLinhaIngrediente({}, {}, texto), std::nullopt};
}

}  // namespace panelora
