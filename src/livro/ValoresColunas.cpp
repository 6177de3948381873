/*
 * Converts recipe values to and from database columns and writes recipes with their ingredient
 * rows. InserirReceita adds the recipe's row, takes its new id and hands it to
 * InserirIngredientes, which stores the lines under that id; LerIngredientes later finds them by
 * the same id, sorted by id_ingredientes. Optional texts go through TextoOuNulo on the way in, so
 * a blank quantity or unit is stored as NULL.
 */
#include "livro/ValoresColunas.h"

#include <algorithm>
#include <cmath>

namespace panelora {

QVariant TextoOuNulo(const QString& texto) {
    const QString limpo = texto.trimmed();
    return limpo.isEmpty() ? QVariant() : QVariant(limpo);
}

QVariant NumeroOuNulo(std::optional<double> numero) {
    if (!numero) return {};
    // The size limit guards the cast, since converting a double outside qlonglong's range is
    // undefined. Infinity fails the limit and NaN fails the equality, so both stay doubles. 4.0
    // becomes the integer 4, while 2.5 stays 2.5.
    if (*numero == std::trunc(*numero) && std::abs(*numero) < 1e15)
        return QVariant(static_cast<qlonglong>(*numero));
    return QVariant(*numero);
}

std::optional<double> NumeroLido(const QVariant& valor) {
    bool numerico = false;
    const double numero = valor.toDouble(&numerico);
    if (valor.isNull() || !numerico) return std::nullopt;
    return numero;
}

QString TextoUtf8(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

std::vector<LinhaIngrediente> LerIngredientes(BancoDados& banco, qint64 idReceita) {
    std::vector<LinhaIngrediente> linhas;
    // Row by row, without a Recordset's copy: a shopping list reads many recipes' lines.
    banco.Percorrer(QStringLiteral("Select Quantidade, Unidade, Ingrediente from Ingredientes "
                                   "Where id_receitas = ? Order By id_ingredientes"),
                    {idReceita}, [&](LinhaUtf8 linha) {
                        // The indexes follow the Select's order (quantity, unit, name), which
                        // differs from the Insert's column order below.
                        linhas.push_back(NovaLinhaIngrediente(
                            TextoUtf8(linha[0]), TextoUtf8(linha[1]), TextoUtf8(linha[2])));
                    });
    return linhas;
}

void InserirIngredientes(BancoDados& banco, qint64 idReceita,
                         const std::vector<LinhaIngrediente>& linhas) {
    // Up to this many lines a statement (SQLite binds at least 999 values): one call for a
    // recipe's lines instead of one each, in their order.
    constexpr size_t kLinhasPorComando = 249;
    // Four values a line make 249 × 4 = 996, within the 999. 300 lines go as 249 and then 51; an
    // empty list runs no statement.
    for (size_t inicio = 0; inicio < linhas.size(); inicio += kLinhasPorComando) {
        const size_t fim = std::min(inicio + kLinhasPorComando, linhas.size());
        QString sql = QStringLiteral(
            "Insert into Ingredientes (id_receitas, Ingrediente, Quantidade, Unidade) Values ");
        Parametros valores;
        valores.reserve(4 * static_cast<qsizetype>(fim - inicio));
        for (size_t i = inicio; i < fim; ++i) {
            sql += i == inicio ? QStringLiteral("(?, ?, ?, ?)") : QStringLiteral(", (?, ?, ?, ?)");
            valores << idReceita << linhas[i].nome.trimmed() << TextoOuNulo(linhas[i].quantidade)
                    << TextoOuNulo(linhas[i].unidade);
        }
        banco.ExecutarSQL(sql, valores);
    }
}

qint64 InserirReceita(BancoDados& banco, Transacao& transacao, const Receita& receita,
                      const QDate& hoje) {
    // Absent servings or calories are stored as 0, not NULL. The name and `modo` are only trimmed,
    // without TextoOuNulo's change of blank to NULL.
    banco.ExecutarSQL(
        QStringLiteral("Insert into Receitas (Nome, Data, Classificacao, Modo, Tipo, Origem, "
                       "Porcoes, Preparo, Tipo_Calorias, Calorias, Observacao, Figura) "
                       "Values (?, CDATE(?), ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)"),
        {receita.nome.trimmed(), receita.data.isValid() ? receita.data : hoje,
         TextoOuNulo(receita.classificacao), receita.modo.trimmed(), NumeroOuNulo(receita.tipo),
         TextoOuNulo(receita.origem), NumeroOuNulo(receita.porcoes.value_or(0)),
         TextoOuNulo(receita.preparo), TextoOuNulo(receita.tipoCalorias),
         NumeroOuNulo(receita.calorias.value_or(0)), TextoOuNulo(receita.observacao)});
    // Read before the ingredient rows go in, because those inserts create ids of their own.
    const qint64 id = transacao.UltimoIdInserido();
    InserirIngredientes(banco, id, receita.ingredientes);
    return id;
}

void DefinirFigura(BancoDados& banco, qint64 id, const QVariant& figura) {
    banco.ExecutarSQL(QStringLiteral("Update Receitas set Figura = ? Where id_receitas = ?"),
                      {figura, id});
}

}  // namespace panelora
