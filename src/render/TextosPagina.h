#pragma once

#include "render/ReceitaImpressa.h"
#include "render/SuperficieDesenho.h"

#include <QString>

namespace panelora {

// The steps the screen page and the printed sheet share, over the justified text routine.

inline const QColor kAzulPagina{0, 0, 255};
// A line's step and the picture's box, in millimetres.
inline constexpr double kPassoLinha = 4.5;
inline constexpr double kLarguraFigura = 55;
inline constexpr double kAlturaFigura = 45;

// Draws a copy of `texto`; false when it stopped at the limit, `texto` then the rest.
bool DesenharTexto(SuperficieDesenho& superficie, double topo, double esquerda, double direita,
                   double limite, QString& texto);
// The same for a text the caller does not go on with.
void DesenharLinha(SuperficieDesenho& superficie, double topo, double esquerda, double direita,
                   double limite, QString texto);

// One labelled row a line below CurrentY: the label bold at `esquerda`, the value plain
// from 1 mm after the label's end.
void DesenharRotulo(SuperficieDesenho& superficie, const QString& rotulo, const QString& valor,
                    double esquerda, double direita, double limite);

// The details rows that have a value, in their order; the top of the servings row, or of
// where it would stand.
double DesenharDetalhes(SuperficieDesenho& superficie, const ReceitaImpressa& receita,
                        double esquerda, double direita, double limite);

}  // namespace panelora
