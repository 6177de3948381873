#pragma once

#include "render/ReceitaImpressa.h"
#include "render/SuperficieDesenho.h"

#include <QString>

namespace panelora {

// The recipe on printed pages, in millimetres from the surface's current page on: a header
// repeated on every page, the details beside the picture, the ingredients, the method and
// the notes flowing over as many pages as they need, and on every page a footer with
// `enderecoSite` and the page number, counted from 1. Starts and ends no job. Returns the
// number of pages.
int ImprimirReceita(SuperficieDesenho& objPrint, const ReceitaImpressa& receita,
                    const QString& enderecoSite);

}  // namespace panelora
