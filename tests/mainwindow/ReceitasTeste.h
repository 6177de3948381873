/*
 * Puts recipe and ingredient rows straight into the database with SQL, so a test can set up
 * columns, including NULL ones, without going through the editor. InserirReceita returns the new
 * id, which InserirIngrediente needs to link its row.
 */
#pragma once

#include "livro/BancoDados.h"

#include <QString>
#include <QVariant>

namespace panelora::teste {

// A recipe row as a test stores it; a null QVariant is stored as NULL.
struct ReceitaTeste {
    QString nome;
    QVariant classificacao = {};
    QVariant origem = {};
    QVariant preparo = {};
    QVariant tipoCalorias = {};
    QVariant porcoes = 0;
    QVariant calorias = 0;
    QVariant tipo = 0;
    QVariant figura = {};
};

inline qint64 InserirReceita(BancoDados& banco, const ReceitaTeste& r) {
    Transacao transacao(banco);
    // Data and Modo are fixed in the statement, so eleven columns take nine bound values. These
    // follow the column order, not the order of the struct's fields.
    banco.ExecutarSQL(
        QStringLiteral("Insert Into Receitas (Nome, Data, Classificacao, Modo, Tipo, Origem, "
                       "Porcoes, Preparo, Tipo_Calorias, Calorias, Figura) "
                       "Values (?, '2005-06-01', ?, 'Misture.', ?, ?, ?, ?, ?, ?, ?)"),
        {r.nome, r.classificacao, r.tipo, r.origem, r.porcoes, r.preparo, r.tipoCalorias,
         r.calorias, r.figura});
    // Read from the open transaction, before it is confirmed.
    const qint64 id = transacao.UltimoIdInserido();
    transacao.Confirmar();
    return id;
}

inline void InserirIngrediente(BancoDados& banco, qint64 idReceita, const QString& nome) {
    banco.ExecutarSQL(
        QStringLiteral("Insert Into Ingredientes (id_receitas, Ingrediente) Values (?, ?)"),
        {idReceita, nome});
}

}  // namespace panelora::teste
