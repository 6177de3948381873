/*
 * Remembers selection and current row as recipe numbers, so they survive a reload that reorders
 * rows; recipes no longer listed are simply not restored.
 */
#include "mainwindow/SelecaoLista.h"

#include "mainwindow/ModeloListaReceitas.h"

#include <QItemSelection>
#include <QScrollBar>
#include <QTreeView>

namespace panelora {

SelecaoLista::SelecaoLista(const QTreeView& lista, const ModeloListaReceitas& modelo)
    : rolagem_(lista.verticalScrollBar()->value()) {
    for (const QModelIndex& indice : lista.selectionModel()->selectedRows())
        selecionadas_.insert(modelo.IdReceita(indice.row()));
    if (const QModelIndex atual = lista.currentIndex(); atual.isValid())
        atual_ = modelo.IdReceita(atual.row());
}

void SelecaoLista::Restaurar(QTreeView& lista, const ModeloListaReceitas& modelo) const {
    const int ultimaColuna = modelo.columnCount() - 1;
    QItemSelection selecao;
    std::optional<int> inicio;
    // One range a run of rows: a whole book selected is one range, not a row each.
    for (int linha = 0; linha <= modelo.rowCount(); ++linha) {
        // The loop runs one row past the end, where this is false, to close a run reaching the
        // last row: with rows 2 to 4 of 5 selected, linha 5 adds the range 2 to 4.
        const bool selecionada =
            linha < modelo.rowCount() && selecionadas_.contains(modelo.IdReceita(linha));
        if (selecionada && !inicio) inicio = linha;
        if (selecionada || !inicio) continue;
        selecao.select(modelo.index(*inicio, 0), modelo.index(linha - 1, ultimaColuna));
        inicio.reset();
    }
    for (int linha = 0; atual_ && linha < modelo.rowCount(); ++linha)
        if (modelo.IdReceita(linha) == *atual_) {
            // NoUpdate moves only the current index, leaving the selection to the call below.
            lista.selectionModel()->setCurrentIndex(modelo.index(linha, 0),
                                                    QItemSelectionModel::NoUpdate);
            break;
        }
    lista.selectionModel()->select(selecao, QItemSelectionModel::ClearAndSelect);
    // Last, because changing the current index can scroll the view.
    lista.verticalScrollBar()->setValue(rolagem_);
}

}  // namespace panelora
