#pragma once

#include "livro/LivroReceitas.h"

namespace panelora::teste {

// A recipe as the fixtures write it: the name, a method and the given lines; the rest is
// set by the caller on the returned value.
inline Receita ReceitaTeste(const QString& nome, const QStringList& ingredientes = {}) {
    Receita receita;
    receita.nome = nome;
    receita.modo = QStringLiteral("Misture.");
    for (const QString& ingrediente : ingredientes)
        receita.ingredientes.push_back(NovaLinhaIngrediente({}, {}, ingrediente));
    return receita;
}

// Stored as the program stores it.
inline qint64 Guardar(LivroReceitas& livro, const Receita& receita,
                      const EstadoFigura& figura = EstadoFigura::Nenhuma()) {
    return livro.GravarReceita(receita, figura, QDate(2005, 6, 1));
}

}  // namespace panelora::teste
