/*
 * Keeps a query's rows in one block that is never changed after construction and is shared by
 * copies, while each copy moves its own position. Lookup by name goes through a lowercase index to
 * the lookup by number.
 */
#include "livro/Recordset.h"

namespace panelora {

Recordset::Recordset(QStringList colunas, std::vector<Linha> linhas) {
    auto dados = std::make_shared<Dados>();
    // The index is filled before `colunas` is moved away. Of two names equal in lowercase, the
    // later column wins.
    for (int i = 0; i < colunas.size(); ++i) dados->indices.insert(colunas[i].toLower(), i);
    dados->colunas = std::move(colunas);
    dados->linhas = std::move(linhas);
    dados_ = std::move(dados);
}

int Recordset::RecordCount() const {
    return dados_ ? static_cast<int>(dados_->linhas.size()) : 0;
}

int Recordset::IndiceColuna(const QString& nome) const {
    return dados_ ? dados_->indices.value(nome.toLower(), -1) : -1;
}

QVariant Recordset::Campo(int coluna) const {
    // Eof also holds when there is no data (0 >= 0), so `dados_` is set past this line.
    if (Eof() || coluna < 0) return {};
    const Linha& linha = dados_->linhas[static_cast<size_t>(posicao_)];
    return static_cast<size_t>(coluna) < linha.size() ? linha[static_cast<size_t>(coluna)]
                                                      : QVariant();
}

QVariant Recordset::Campo(const QString& nome) const {
    return Campo(IndiceColuna(nome));
}

const QStringList& Recordset::Colunas() const {
    static const QStringList nenhuma;
    return dados_ ? dados_->colunas : nenhuma;
}

QVariant ValorSemNulo(const QVariant& valor) {
    return valor.isNull() ? QVariant(QString()) : valor;
}

}  // namespace panelora
