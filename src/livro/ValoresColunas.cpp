/*
 * Turns a recipe's values into bound SQL parameters and inserts its rows. Blank optional texts
 * become NULL through TextoOuNulo, and numbers pass through NumeroOuNulo. The recipe row goes in
 * first, because its new id links the ingredient rows to it.
 */
#include "livro/ValoresColunas.h"

#include <cmath>

namespace panelora {

QVariant TextoOuNulo(const QString& texto) {
    const QString limpo = texto.trimmed();
    return limpo.isEmpty() ? QVariant() : QVariant(limpo);
}

QVariant NumeroOuNulo(std::optional<double> numero) {
    if (!numero) return {};
    // The bound keeps the cast in range and exact: 4.0 is stored as integer 4, while 2.5 stays
    // real. NaN fails the first test and infinity the second, so neither reaches the cast.
    if (*numero == std::trunc(*numero) && std::abs(*numero) < 1e15)
        return QVariant(static_cast<qlonglong>(*numero));
    return QVariant(*numero);
}

std::optional<double> NumeroLido(const QVariant& valor) {
    bool numerico = false;
    const double numero = valor.toDouble(&numerico);
    // A null variant of a numeric type can still convert to 0, so a successful conversion alone
    // does not prove there is a value.
    if (valor.isNull() || !numerico) return std::nullopt;
    return numero;
}

void InserirIngredientes(BancoDados& banco, qint64 idReceita,
                         const std::vector<LinhaIngrediente>& linhas) {
    for (const LinhaIngrediente& linha : linhas)
        banco.ExecutarSQL(QStringLiteral("Insert into Ingredientes (id_receitas, Ingrediente, "
                                         "Quantidade, Unidade) Values (?, ?, ?, ?)"),
                          {idReceita, linha.nome.trimmed(), TextoOuNulo(linha.quantidade),
                           TextoOuNulo(linha.unidade)});
}

qint64 InserirReceita(BancoDados& banco, Transacao& transacao, const Receita& receita,
                      const QDate& hoje) {
    // Absent servings and calories are stored as 0, not NULL, whereas an absent type goes through
    // as NULL.
    banco.ExecutarSQL(
        QStringLiteral("Insert into Receitas (Nome, Data, Classificacao, Modo, Tipo, Origem, "
                       "Porcoes, Preparo, Tipo_Calorias, Calorias, Observacao, Figura) "
                       "Values (?, CDATE(?), ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)"),
        {receita.nome.trimmed(), receita.data.isValid() ? receita.data : hoje,
         TextoOuNulo(receita.classificacao), receita.modo.trimmed(), NumeroOuNulo(receita.tipo),
         TextoOuNulo(receita.origem), NumeroOuNulo(receita.porcoes.value_or(0)),
         TextoOuNulo(receita.preparo), TextoOuNulo(receita.tipoCalorias),
         NumeroOuNulo(receita.calorias.value_or(0)), TextoOuNulo(receita.observacao)});
    // Read before the ingredient inserts, which add rows of their own.
    const qint64 id = transacao.UltimoIdInserido();
    InserirIngredientes(banco, id, receita.ingredientes);
    return id;
}

void DefinirFigura(BancoDados& banco, qint64 id, const QVariant& figura) {
    banco.ExecutarSQL(QStringLiteral("Update Receitas set Figura = ? Where id_receitas = ?"),
                      {figura, id});
}

}  // namespace panelora
