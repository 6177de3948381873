#include "livro/ValoresColunas.h"

#include <cmath>

namespace panelora {

QVariant TextoOuNulo(const QString& texto) {
    const QString limpo = texto.trimmed();
    return limpo.isEmpty() ? QVariant() : QVariant(limpo);
}

QVariant NumeroOuNulo(std::optional<double> numero) {
    if (!numero) return {};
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

void InserirIngredientes(BancoDados& banco, qint64 idReceita,
                         const std::vector<LinhaIngrediente>& linhas) {
    for (const LinhaIngrediente& linha : linhas)
        banco.ExecutarSQL(QStringLiteral("Insert into Ingredientes (id_receitas, Ingrediente, "
                                         "Quantidade, Unidade) Values (?, ?, ?, ?)"),
                          {idReceita, linha.nome.trimmed(), TextoOuNulo(linha.quantidade),
                           TextoOuNulo(linha.unidade)});
}

}  // namespace panelora
