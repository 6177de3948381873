#pragma once

#include "cli/ArgumentosCli.h"
#include "livro/ListaCompras.h"

#include <QByteArray>
#include <QTextStream>

#include <vector>

namespace panelora {

class LivroReceitas;

// The list as a JSON array: one object a thing to buy, {"ingrediente", "quantidade" (a
// number in "unidade", or null), "unidade" (or null), "receitas" (ids)}; the lines kept
// apart follow, each its own object.
QByteArray JsonListaCompras(const ListaCompras& lista);

// panelora-cli compras: the merged list of the recipes asked for, as text or JSON. An
// unknown id lists nothing.
int ComandoCompras(LivroReceitas& livro, const std::vector<PedidoCompra>& pedidos, bool json,
                   QTextStream& saida, QTextStream& erros);

}  // namespace panelora
