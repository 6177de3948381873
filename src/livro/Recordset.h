#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace panelora {

// A detached, read-only snapshot of a query's rows. A NULL field is a null QVariant,
// distinct from an empty text. Copies share the rows.
class Recordset {
  public:
    using Linha = std::vector<QVariant>;

    Recordset() = default;
    Recordset(QStringList colunas, std::vector<Linha> linhas);

    bool Eof() const { return posicao_ >= RecordCount(); }
    void MoveNext() { ++posicao_; }
    void MoveFirst() { posicao_ = 0; }
    int RecordCount() const;

    // Field of the current row by column name, ignoring case as the engine does.
    // An unknown name or a position past the end yields a null value.
    QVariant Campo(const QString& nome) const;
    QVariant Campo(int coluna) const;
    int IndiceColuna(const QString& nome) const;
    const QStringList& Colunas() const;

  private:
    struct Dados {
        QStringList colunas;
        QHash<QString, int> indices;
        std::vector<Linha> linhas;
    };
    std::shared_ptr<const Dados> dados_;
    int posicao_ = 0;
};

// Null turns into the empty text; anything else is returned unchanged.
QVariant ValorSemNulo(const QVariant& valor);

}  // namespace panelora
