#pragma once

#include "livro/LinhaIngrediente.h"
#include "livro/TabelaUnidades.h"

#include <QString>

#include <optional>

namespace panelora {

// A quantity read as a number; a range ("2 a 3") has its two ends, a single number twice.
struct QuantidadeLida {
    double minimo = 0;
    double maximo = 0;

    bool operator==(const QuantidadeLida&) const = default;
};

// A free-text ingredient line ("2 xícaras (chá) de farinha de trigo") split the way a
// Brazilian cook writes it. The parts are the line's own words, so joining them with
// TextoLinha gives the line back; what is neither quantity nor unit stays in `linha.nome`.
// The "de" joining a unit to its ingredient is kept at the end of the unit ("xícaras (chá)
// de"), so the name is the ingredient alone and the line still reads as written.
// A quantity is read only at the line's start and a unit only right after it: "suco de 2
// limões" and "3 ovos" have none.
struct IngredienteLido {
    LinhaIngrediente linha;
    std::optional<QuantidadeLida> valor;  // absent when the line has no quantity
};

IngredienteLido LerLinhaIngrediente(const QString& texto);

// A stored quantity text read whole ("1 e 1/2", "2 a 3", "meia", "½"); none when it is empty
// or not a quantity ("a gosto").
std::optional<QuantidadeLida> LerQuantidade(const QString& texto);

// The table's unit a stored unit text names, with the "de" around it allowed ("xícaras
// (chá) de", "de xícara"); null when it names none.
const UnidadeMedida* LerUnidade(const QString& texto);

}  // namespace panelora
