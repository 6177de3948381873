#pragma once

#include "livro/Receita.h"

#include <QChar>
#include <QString>

namespace panelora {

// The recipe as plain text, in the order of the recipe page: name, origin, the details that
// are given, ingredients, method and notes, blocks apart by an empty line. Line breaks are
// "\n", none at the end of the method or the notes; numbers use `separadorDecimal`.
QString TextoReceita(const Receita& receita, QChar separadorDecimal);

}  // namespace panelora
