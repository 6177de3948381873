#pragma once

#include "livro/BancoDados.h"

#include <QString>

namespace panelora {

// For a text the index finds nothing for: the same words, each one that no recipe holds
// replaced by the nearest word the book holds (one or two letters apart), when that finds
// something. Empty when no such text does.
QString SugerirTexto(BancoDados& banco, const QString& texto);

// How many letters must be changed, added or dropped to turn `a` into `b`, counted up to
// `limite` + 1.
int DistanciaPalavras(QStringView a, QStringView b, int limite);

}  // namespace panelora
