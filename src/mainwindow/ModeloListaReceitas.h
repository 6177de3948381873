#pragma once

#include "livro/TabelaReceitas.h"

#include <QAbstractTableModel>
#include <QIcon>

#include <vector>

namespace panelora {

// The rows of `lstVwReceitas`, kept sorted by one column. Rows are replaced all at once,
// so a book of any size costs one reset rather than a signal per row.
class ModeloListaReceitas : public QAbstractTableModel {
    Q_OBJECT
  public:
    // Beside the shown texts, each row gives its key and its hidden tag.
    enum Papel { kPapelChave = Qt::UserRole, kPapelTag };

    // Rows without a picture show a clear icon of the same size, so that every name starts
    // at the same place and every row has the same height.
    explicit ModeloListaReceitas(QIcon iconeFigura, QObject* pai = nullptr);

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

    void Limpar();
    // Shows the rows of `tabela` in place of the current ones, in the current sort order or,
    // for a text search's rows, best match first.
    void Carregar(TabelaReceitas tabela);
    // `coluna` becomes the sort key, ascending; the key already is turns the other way.
    void OrdenarPor(int coluna);
    // Takes the recipe's row out, leaving the others where they are.
    void RemoverReceita(qint64 idReceita);

    int ColunaOrdenacao() const { return colunaOrdenacao_; }
    Qt::SortOrder SentidoOrdenacao() const { return sentido_; }
    // The shown row whose text in `coluna` needs the most room, or -1 with no rows. Measuring
    // every row would cost a book's worth of text layout: the longest text stands for it,
    // and of those the one with the most digits, the widest characters of a number.
    int LinhaMaisLarga(int coluna) const;

    qint64 IdReceita(int linha) const { return tabela_.Id(Guardada(linha)); }
    QStringView Tag(int linha) const { return tabela_.Tag(Guardada(linha)); }

  private:
    size_t Guardada(int linha) const { return ordem_[static_cast<size_t>(linha)]; }

    QIcon iconeFigura_;
    QIcon iconeSemFigura_;
    TabelaReceitas tabela_;
    std::vector<size_t> ordem_;  // the table's rows in the order shown
    int colunaOrdenacao_ = kColunaNome;
    Qt::SortOrder sentido_ = Qt::AscendingOrder;
    bool porRelevancia_ = false;
};

}  // namespace panelora
