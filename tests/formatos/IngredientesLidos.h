#pragma once

#include "livro/Receita.h"

#include <QStringList>

namespace panelora::teste {

// A recipe's ingredient lines as read, "quantity|unit|name" each, to compare in one go.
inline QStringList LinhasIngredientes(const Receita& receita) {
    QStringList linhas;
    for (const LinhaIngrediente& linha : receita.ingredientes)
        linhas << linha.quantidade + u'|' + linha.unidade + u'|' + linha.nome;
    return linhas;
}

}  // namespace panelora::teste
