#pragma once

#include "livro/LivroReceitas.h"

#include <QChar>
#include <QString>

#include <optional>

namespace panelora {

// The search screen's fields as the user left them, untrimmed.
struct CriteriosPesquisa {
    QString nome{};
    QString tipo{};
    QString origem{};
    QString ingrediente{};
    QString calorias{};
    QString preparo{};
    bool somenteComImagem = false;
};

// A criterion is given when its trimmed text is not empty, or the picture box is ticked.
bool AlgumCriterio(const CriteriosPesquisa& criterios);

// The conditions over `Receitas` that the given criteria make, every value bound, and the
// calorie limit as a whole number (0 without one). Empty when a calorie limit is given but
// is not a number.
std::optional<ConsultaLista> MontarFiltroPesquisa(const CriteriosPesquisa& criterios,
                                                  QChar separadorDecimal);

}  // namespace panelora
