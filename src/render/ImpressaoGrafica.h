#pragma once

#include "render/SuperficieDesenho.h"

#include <QString>

namespace panelora {

// Draws `texto` (paragraphs separated by CR LF) in the band from `esquerda` to `direita`,
// the first line's top at `topo`, one line height per line, in the surface's current font
// and colour. Lines broken for width are spread to fill the band; a paragraph's last line
// stays flush left. Drawing stops after the first line whose bottom passes `limite`: the
// result is then false and `texto` holds the undrawn rest, to go on with elsewhere (a new
// page). True when everything was drawn; `texto` is then unchanged or empty.
// Leaves CurrentY at the top of the last line drawn and CurrentX at the end of its last piece.
bool ImprimirTextoJustificado(SuperficieDesenho& superficie, double topo, double esquerda,
                              double direita, double limite, QString& texto);

}  // namespace panelora
