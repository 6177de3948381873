#pragma once

#include "core/BancoDados.h"
#include "core/NavegacaoTelas.h"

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

// The conditions over `Receitas` that the given criteria make, every value bound, and the
// calorie limit as a whole number (0 without one).
struct FiltroPesquisa {
    QString condicoes;
    Parametros parametros;
    int limiteCalorias = 0;
};

// A criterion is given when its trimmed text is not empty, or the picture box is ticked.
bool AlgumCriterio(const CriteriosPesquisa& criterios);

// Empty when a calorie limit is given but is not a number.
std::optional<FiltroPesquisa> MontarFiltroPesquisa(const CriteriosPesquisa& criterios,
                                                   QChar separadorDecimal);

// The recipes found, ordered by name, for the list to show with the filter's calorie limit.
ConsultaLista ConsultaResultado(const FiltroPesquisa& filtro);

// Whether the filter finds any recipe; reads no further than the first.
bool EncontraReceita(BancoDados& banco, const FiltroPesquisa& filtro);

}  // namespace panelora
