#pragma once

#include "livro/LinhaIngrediente.h"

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
struct IngredienteLido {
    LinhaIngrediente linha;
    std::optional<QuantidadeLida> valor;  // absent when the line has no quantity
};

IngredienteLido LerLinhaIngrediente(const QString& texto);

}  // namespace panelora
