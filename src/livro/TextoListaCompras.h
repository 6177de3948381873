#pragma once

#include "livro/ListaCompras.h"

#include <QString>

#include <span>

namespace panelora {

// The list as plain text, for the terminal, the clipboard and the e-mail: a title, the
// recipes it is for, one line a thing to buy, then the lines kept apart under their recipe.
// Lines end in "\n".
QString TextoListaCompras(const ListaCompras& lista, std::span<const ReceitaComprada> receitas);

// "Bolo de fubá", "Torta ×2", "Pão ×0,5".
QString NomeReceitaComprada(const ReceitaComprada& receita);

}  // namespace panelora
