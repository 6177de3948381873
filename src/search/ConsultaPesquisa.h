#pragma once

#include "livro/CriteriosPesquisa.h"

#include <QChar>
#include <QString>

#include <optional>

namespace panelora {

// The search screen's fields as the user left them, untrimmed.
struct CamposPesquisa {
    QString nome{};
    QString tipo{};
    QString origem{};
    QString ingrediente{};
    QString calorias{};
    QString preparo{};
    bool somenteComImagem = false;
    QString texto{};
    // The ingredient was typed rather than picked from the list.
    bool ingredienteDigitado = false;
};

// A criterion is given when its trimmed text is not empty, or the picture box is ticked.
bool AlgumCriterio(const CamposPesquisa& campos);

// The criteria the fields give the book. Empty when a calorie limit is given but is not a
// number.
std::optional<CriteriosPesquisa> LerCriteriosPesquisa(const CamposPesquisa& campos,
                                                      QChar separadorDecimal);

}  // namespace panelora
