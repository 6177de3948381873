#pragma once

#include <QSet>

#include <optional>

class QTreeView;

namespace panelora {

class ModeloListaReceitas;

// What the cook had in the list, taken before its rows are read again and put back after: the
// selected recipes and the current one, by number, and how far it was scrolled. For a refresh
// nobody asked for, as after a sync.
class SelecaoLista {
  public:
    SelecaoLista(const QTreeView& lista, const ModeloListaReceitas& modelo);
    void Restaurar(QTreeView& lista, const ModeloListaReceitas& modelo) const;

  private:
    QSet<qint64> selecionadas_;
    std::optional<qint64> atual_;
    int rolagem_;
};

}  // namespace panelora
