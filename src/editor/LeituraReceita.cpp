/*
 * Reads what the editor needs from the database: the ingredient lines of one recipe and the
 * distinct values its lists offer. The list readers differ only in their SQL and share one loop
 * over the first column. Values pass through ValorSemNulo before they become text.
 */
#include "editor/LeituraReceita.h"

namespace panelora {
namespace {

// Keeps the order the query gives, so sorting is up to the SQL. A query without rows gives an
// empty list.
QStringList PrimeiraColuna(BancoDados& banco, const QString& sql) {
    QStringList valores;
    for (Recordset rs = banco.AbrirRecordset(sql); !rs.Eof(); rs.MoveNext())
        valores << ValorSemNulo(rs.Campo(0)).toString();
    return valores;
}

}  // namespace

QString Texto(const Recordset& rs, const char16_t* coluna) {
    return ValorSemNulo(rs.Campo(QString::fromUtf16(coluna))).toString();
}

std::vector<LinhaIngrediente> LerIngredientes(BancoDados& banco, qint64 idReceita) {
    std::vector<LinhaIngrediente> linhas;
    // 0 is the id of a recipe not stored yet, so no query is made.
    if (idReceita == 0) return linhas;
    // Ordering by id_ingredientes gives back the order of the editor's lines, because
    // GravarReceita inserts them one by one in that order.
    Recordset rs = banco.AbrirRecordset(
        QStringLiteral("Select * from Ingredientes Where id_receitas = ? Order By id_ingredientes"),
        {idReceita});
    for (; !rs.Eof(); rs.MoveNext())
        linhas.push_back(NovaLinhaIngrediente(Texto(rs, u"Quantidade"), Texto(rs, u"Unidade"),
                                              Texto(rs, u"Ingrediente")));
    return linhas;
}

QStringList LerClassificacoes(BancoDados& banco) {
    // Blank categories are stored as NULL, and the filter keeps them from showing up as an empty
    // item.
    return PrimeiraColuna(banco, QStringLiteral("Select DISTINCT Classificacao from Receitas "
                                                "Where Classificacao is not null "
                                                "Order By Classificacao"));
}

QStringList LerNomesIngredientes(BancoDados& banco) {
    return PrimeiraColuna(
        banco,
        QStringLiteral("Select DISTINCT Ingrediente from Ingredientes Order By Ingrediente"));
}

QStringList LerUnidades(BancoDados& banco) {
    return PrimeiraColuna(banco, QStringLiteral("Select DISTINCT Unidade from Ingredientes "
                                                "Where Unidade is not null Order By Unidade"));
}

QStringList LerOrigens(BancoDados& banco) {
    return PrimeiraColuna(banco, QStringLiteral("Select DISTINCT Origem from Receitas "
                                                "Where Origem is not null Order By Origem"));
}

}  // namespace panelora
