#pragma once

#include "livro/LinhaIngrediente.h"
#include "livro/Receita.h"

#include <QString>

#include <optional>
#include <vector>

namespace panelora {

// Servings asked for, or a factor for a recipe that states none; neither: as stored.
struct EscalaPedida {
    std::optional<double> porcoes;
    std::optional<double> fator;
};

// The factor the request gives for a recipe; none when servings are asked of a recipe that
// states none.
std::optional<double> FatorDaEscala(const Receita& receita, const EscalaPedida& escala);

// A line with its quantity times `fator`, written as a Brazilian cook reads it: cups and
// spoons in halves, thirds and quarters, whole grams and millilitres (kg and l past a
// thousand), counted things in halves, the unit singular or plural as the number needs. A
// line with no quantity, or marked "a gosto", stays as it is.
LinhaIngrediente EscalarLinha(const LinhaIngrediente& linha, double fator);

// The recipe at `fator` times its servings: every line scaled, the servings and the whole
// recipe's calories multiplied.
// The name and notes stay: a copy saved from it says its servings itself.
Receita EscalarReceita(Receita receita, double fator);

// One choice of the servings controls: its text and what it asks.
struct OpcaoPorcoes {
    QString texto;  // "12 porções", "×½"
    EscalaPedida escala;
};

// The choices for a recipe: every servings count up to twice its own (at least 24), its own
// first among them; for a recipe that states none, factors from ×½ to ×4. The index of the
// recipe as stored comes with them.
struct OpcoesPorcoes {
    std::vector<OpcaoPorcoes> opcoes;
    int indiceGuardada = 0;
};
OpcoesPorcoes OpcoesDePorcoes(std::optional<double> porcoes);

// The name a scaled copy is saved under: "Bolo (12 porções)", "Bolo (×2)".
QString NomeCopiaEscalada(const QString& nome, const OpcaoPorcoes& opcao);

}  // namespace panelora
