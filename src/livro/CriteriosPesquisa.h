#pragma once

#include <QString>

#include <optional>

namespace panelora {

// Which recipes the list shows; nothing given means the whole book. Texts are matched
// trimmed and without regard to accents or case.
struct CriteriosPesquisa {
    QString nome{};  // a part of the name
    QString tipo{};  // a category as listed
    QString origem{};
    // An ingredient as listed, or typed: then a part of any line's words.
    QString ingrediente{};
    bool ingredienteDigitado = false;
    // The whole recipe's calories at most this; per-serving recipes are weighed by the list.
    std::optional<double> calorias{};
    QString preparo{};  // a part of the preparation time
    // Words anywhere in the recipe, each a word's beginning; the rows come by relevance.
    QString texto{};
    bool somenteComImagem = false;
};

// The calorie limit as the list weighs per-serving recipes against it: its whole part, 0 for
// none.
int LimiteCaloriasLista(const CriteriosPesquisa& criterios);

}  // namespace panelora
