#pragma once

#include "render/ReceitaImpressa.h"
#include "render/SuperficieDesenho.h"

#include <optional>

namespace panelora {

// Where the servings control stands on the page, right of the details' text.
inline constexpr double kEsquerdaPorcoes = 4300;

// The canvas's height while the page is drawn; the page is then cut to what it holds.
inline constexpr double kAlturaDesenhoPagina = 66150;
// The part of the canvas the viewport shows at once.
inline constexpr double kAlturaVisivelPagina = 6150;
inline constexpr double kEsquerdaBotaoAlterar = 5800;

// Where the drawing ended, in twips: the canvas's height and, for a recipe that may be
// changed, the top of the button that opens it for changing.
struct PaginaDesenhada {
    double altura = 0;
    std::optional<double> topoBotao;
    double topoRendimento = 0;  // the servings row, or where it would stand
};

// The recipe as the on-screen page: title, origin, rule, details beside the picture,
// ingredients, method, notes and a closing rule, in millimetres on a fresh canvas of
// kAlturaDesenhoPagina twips. The surface is left in twips.
PaginaDesenhada DesenharPaginaReceita(SuperficieDesenho& superficie,
                                      const ReceitaImpressa& receita);

// The scroll bar over a canvas of `altura` twips. Its values are 16-bit: a taller page
// scrolls as far as they reach.
struct RolagemPagina {
    bool habilitada = false;
    int maximo = 0;
    int passoGrande = 0;
    int passoPequeno = 0;
};
RolagemPagina CalcularRolagem(double altura);

}  // namespace panelora
