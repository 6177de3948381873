#pragma once

#include <span>
#include <string_view>

namespace panelora {

// How a scaled quantity of a unit is written (the rules are in TabelaEscrita.h).
enum class ClasseUnidade {
    Caseira,  // cups and spoons: halves, thirds and quarters
    Peso,     // whole grams, kilograms past a thousand
    Volume,   // whole millilitres, litres past a thousand
    Contada,  // cans, cloves, packets: halves
};

// What converts into what: weights among themselves, volumes among themselves, and a unit
// of neither only into itself.
enum class Grandeza { Nenhuma, Peso, Volume };

// One written unit. The singular and plural are the forms a scaled quantity switches
// between; `outrasFormas` ("|" between them) are read the same but written as the cook did.
struct UnidadeMedida {
    std::u16string_view singular;
    std::u16string_view plural;
    std::u16string_view outrasFormas;
    ClasseUnidade classe;
    Grandeza grandeza;
    double emBase;  // grams or millilitres in one unit; 0 for a unit of no grandeza
};

std::span<const UnidadeMedida> TabelaUnidades();

// Number words a quantity may be written in ("meia xícara", "duas gemas").
struct PalavraNumero {
    std::u16string_view palavra;
    double valor;
};

std::span<const PalavraNumero> TabelaPalavrasNumero();

// Words that may follow a unit before its "de" ("1 colher (chá) rasa de sal"); they stay
// with the unit.
std::span<const std::u16string_view> TabelaModificadoresUnidade();

// Words that mark a line as having no quantity to scale or add ("sal a gosto", "um pouco
// de sal").
std::span<const std::u16string_view> TabelaMarcasSemQuantidade();

}  // namespace panelora
