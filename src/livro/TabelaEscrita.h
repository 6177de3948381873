#pragma once

#include "livro/TabelaUnidades.h"

#include <array>
#include <span>
#include <string_view>

namespace panelora {

// How a scaled quantity of one class of unit is written.
struct RegraEscrita {
    ClasseUnidade classe;
    // The fractions it is rounded to (halves, thirds...); {1} for whole numbers only.
    std::array<int, 3> denominadores;
    // Past this many of the base unit (grams, millilitres) it is written in the larger one
    // with a decimal comma ("1,2 kg"); 0 when there is none.
    double limiarMaior;
    std::u16string_view unidadeBase;
    std::u16string_view unidadeMaior;
};

std::span<const RegraEscrita> TabelaEscrita();

// The rule of a class; a line without a unit is written as counted things.
const RegraEscrita& RegraDaClasse(ClasseUnidade classe);

// From this many on, a unit is written in the plural ("1 1/2 xícara", "2 xícaras").
inline constexpr double kInicioPlural = 2;

}  // namespace panelora
