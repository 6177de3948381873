#include "mainwindow/ColunasLista.h"

#include "core/Twips.h"
#include "mainwindow/ModeloListaReceitas.h"
#include "mainwindow/OrdenacaoLista.h"

#include <QHeaderView>
#include <QTreeView>

#include <algorithm>
#include <array>

namespace panelora {
namespace {

constexpr int kLargurasColunas[kQuantidadeColunas] = {4170, 1551, 1651, 1000, 601};

}  // namespace

void ConfigurarColunas(QTreeView* lista, const ModeloListaReceitas* modelo) {
    QHeaderView* cabecalho = lista->header();
    // The header sizes its sections with room for the sort mark while the mark is shown,
    // and every column sorts.
    std::array<int, kQuantidadeColunas> minimas{};
    cabecalho->setSortIndicatorShown(true);
    for (int coluna = 0; coluna < kQuantidadeColunas; ++coluna)
        minimas[coluna] =
            std::max(Px(kLargurasColunas[coluna]), cabecalho->sectionSizeHint(coluna));
    for (int coluna = 0; coluna < kQuantidadeColunas; ++coluna)
        cabecalho->resizeSection(coluna, minimas[coluna]);

    QObject::connect(modelo, &QAbstractItemModel::modelReset, lista, [=] {
        int largura = minimas[kColunaCalorias];
        if (const int linha = modelo->LinhaMaisLarga(kColunaCalorias); linha >= 0)
            largura = std::max(
                largura, lista->sizeHintForIndex(modelo->index(linha, kColunaCalorias)).width());
        cabecalho->resizeSection(kColunaCalorias, largura);
    });

    // A click on any header turns the mark over by itself; it is set back to the model's.
    const auto marcar = [=] {
        cabecalho->setSortIndicator(modelo->ColunaOrdenacao(), modelo->SentidoOrdenacao());
    };
    marcar();
    QObject::connect(cabecalho, &QHeaderView::sectionClicked, lista, marcar);
    QObject::connect(modelo, &QAbstractItemModel::layoutChanged, lista, marcar);
}

}  // namespace panelora
