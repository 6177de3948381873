/*
 * Feeds the recipe list from a table that stays as loaded, with ordem_ mapping each shown row to
 * its row in that table. Loading replaces both, while sorting and removing change only ordem_.
 * Whatever reads a shown row must therefore go through Guardada first, and each change to ordem_
 * sits between the matching Qt begin and end notifications.
 */
#include "mainwindow/ModeloListaReceitas.h"

#include "livro/ReceitasLista.h"
#include "mainwindow/OrdenacaoLista.h"

#include <QPixmap>

#include <algorithm>
#include <numeric>
#include <utility>

namespace panelora {
namespace {

// headerData indexes this by section, so the order must follow the column numbers.
constexpr const char16_t* kCabecalhos[kQuantidadeColunas] = {
    u"Nome da Receita", u"Tipo", u"Origem / Pacote", u"Preparo", u"Calorias"};

Qt::Alignment Alinhamento(int coluna) {
    return (coluna == kColunaCalorias ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QIcon IconeTransparente(const QIcon& modelo) {
    const QList<QSize> tamanhos = modelo.availableSizes();
    // An icon that offers no sizes gives an empty icon here, as there is nothing to match.
    if (tamanhos.isEmpty()) return {};
    QPixmap imagem(tamanhos.first());
    imagem.fill(Qt::transparent);
    return QIcon(imagem);
}

}  // namespace

// The clear icon is made from the member because the parameter has been moved from by then. This
// relies on iconeFigura_ being declared before iconeSemFigura_.
ModeloListaReceitas::ModeloListaReceitas(QIcon iconeFigura, QObject* pai)
    : QAbstractTableModel(pai),
      iconeFigura_(std::move(iconeFigura)),
      iconeSemFigura_(IconeTransparente(iconeFigura_)) {}

int ModeloListaReceitas::rowCount(const QModelIndex& pai) const {
    // A valid parent is a cell, and cells of a flat table have no children.
    return pai.isValid() ? 0 : static_cast<int>(ordem_.size());
}

int ModeloListaReceitas::columnCount(const QModelIndex& pai) const {
    return pai.isValid() ? 0 : kQuantidadeColunas;
}

QVariant ModeloListaReceitas::data(const QModelIndex& indice, int papel) const {
    if (!indice.isValid()) return {};
    const size_t linha = Guardada(indice.row());
    switch (papel) {
        case Qt::DisplayRole:
            return tabela_.Texto(linha, indice.column()).toString();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Alinhamento(indice.column()));
        case Qt::DecorationRole:
            if (indice.column() != kColunaNome) return {};
            return tabela_.TemFigura(linha) ? iconeFigura_ : iconeSemFigura_;
        case kPapelChave:
            return ChaveLinha(tabela_.Id(linha));
        case kPapelTag:
            return tabela_.Tag(linha).toString();
        default:
            return {};
    }
}

QVariant ModeloListaReceitas::headerData(int secao, Qt::Orientation orientacao, int papel) const {
    if (orientacao != Qt::Horizontal || secao < 0 || secao >= kQuantidadeColunas) return {};
    if (papel == Qt::DisplayRole) return QString::fromUtf16(kCabecalhos[secao]);
    if (papel == Qt::TextAlignmentRole) return QVariant::fromValue(Alinhamento(secao));
    return {};
}

int ModeloListaReceitas::LinhaMaisLarga(int coluna) const {
    // Pairs compare by length first and by digits only on a tie: "120 ml" (6, 3) beats "45 min"
    // (6, 2). On a full tie the earlier row stays.
    const auto espaco = [&](int linha) {
        const QStringView texto = tabela_.Texto(Guardada(linha), coluna);
        const auto algarismos =
            std::count_if(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
        return std::pair<qsizetype, qsizetype>(texto.size(), algarismos);
    };
    int maisLarga = -1;
    for (int linha = 0; linha < rowCount(); ++linha)
        if (maisLarga < 0 || espaco(linha) > espaco(maisLarga)) maisLarga = linha;
    return maisLarga;
}

void ModeloListaReceitas::Limpar() {
    Carregar({});
}

void ModeloListaReceitas::Carregar(TabelaReceitas tabela) {
    std::vector<size_t> ordem(tabela.Tamanho());
    // Relevance rows already arrive in the order to show, so they get the plain sequence 0, 1, 2
    // and so on. The flag and the order are both taken from `tabela` before it is moved away.
    porRelevancia_ = tabela.PorRelevancia();
    if (porRelevancia_)
        std::iota(ordem.begin(), ordem.end(), size_t{0});
    else
        ordem = OrdemLinhas(tabela, colunaOrdenacao_, sentido_);
    // Table and order change together inside the reset, so no view sees the new order over the old
    // table.
    beginResetModel();
    tabela_ = std::move(tabela);
    ordem_ = std::move(ordem);
    endResetModel();
}

void ModeloListaReceitas::OrdenarPor(int coluna) {
    if (coluna < 0 || coluna >= kQuantidadeColunas) return;
    // Rows shown by relevance are sorted by no column yet: the first click sorts upwards.
    const bool mesma = coluna == colunaOrdenacao_ && !std::exchange(porRelevancia_, false);
    sentido_ = mesma && sentido_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    colunaOrdenacao_ = coluna;
    std::vector<size_t> ordem = OrdemLinhas(tabela_, coluna, sentido_);
    // Rows taken out stay in the table: only the shown ones are sorted.
    std::vector<bool> mostrada(tabela_.Tamanho(), false);
    // With table rows 0 to 3 and row 2 taken out, a sorted order of 3, 2, 0, 1 becomes 3, 0, 1.
    for (size_t guardada : ordem_) mostrada[guardada] = true;
    std::erase_if(ordem, [&](size_t guardada) { return !mostrada[guardada]; });
    // Selection and current row follow their recipes to the new places.
    std::vector<int> novaPosicao(tabela_.Tamanho());
    // The inverse of `ordem`, from table row to shown row: 3, 0, 1 puts row 3 at 0, row 0 at 1 and
    // row 1 at 2. Rows taken out keep a 0 that is not read, since no persistent index points at
    // them.
    for (size_t i = 0; i < ordem.size(); ++i) novaPosicao[ordem[i]] = static_cast<int>(i);
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Taken after the signal, because views may create persistent indexes in answer to it. The
    // mapping below needs the old ordem_, so that is replaced only afterwards.
    const QModelIndexList antes = persistentIndexList();
    QModelIndexList depois;
    depois.reserve(antes.size());
    for (const QModelIndex& indice : antes)
        depois << index(novaPosicao[Guardada(indice.row())], indice.column());
    ordem_ = std::move(ordem);
    changePersistentIndexList(antes, depois);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ModeloListaReceitas::RemoverReceita(qint64 idReceita) {
    // Searches the shown rows only, so an id that is unknown or already taken out changes nothing
    // and sends no signal.
    const auto linha = std::find_if(ordem_.begin(), ordem_.end(), [&](size_t guardada) {
        return tabela_.Id(guardada) == idReceita;
    });
    if (linha == ordem_.end()) return;
    const int posicao = static_cast<int>(linha - ordem_.begin());
    beginRemoveRows({}, posicao, posicao);
    // Only the mapping loses an entry. Erasing the row from the table as well would shift the
    // table rows that the other entries point to.
    ordem_.erase(linha);
    endRemoveRows();
}

}  // namespace panelora
