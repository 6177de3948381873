#pragma once

#include "livro/LinhaIngrediente.h"
#include "livro/Receita.h"
#include "livro/TabelaUnidades.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace panelora {

// A recipe going into the list, at `fator` times its servings.
struct ReceitaComprada {
    Receita receita;
    double fator = 1;
};

// One thing to buy. Quantities are added in the base unit (grams, millilitres, or the unit
// itself) and named in the largest unit used that holds at least one; a range counts its
// larger end, so the list buys enough.
struct ItemCompra {
    QString ingrediente;               // the name as first written, "a gosto" and such left out
    QString texto;                     // the whole line as the list shows it
    std::optional<double> quantidade;  // in `unidade`; absent for "a gosto" and the like
    QString unidade;                   // empty for counted things ("3 ovos")
    std::vector<qint64> receitas;      // ids, in the order they were given
};

// Lines that could not be added to the others of their ingredient (a weight where the others
// are volumes, a quantity that does not read as one) stay apart under their recipe.
struct GrupoAparte {
    qint64 idReceita = 0;
    QString nomeReceita;
    std::vector<ItemCompra> itens;
};

struct ListaCompras {
    std::vector<ItemCompra> itens;
    std::vector<GrupoAparte> aparte;
};

ListaCompras MontarListaCompras(std::span<const ReceitaComprada> receitas);

}  // namespace panelora
