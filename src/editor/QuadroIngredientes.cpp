/*
 * Edits a recipe's ingredient lines through a tree and three entry fields. linhas_ holds the data
 * and the tree mirrors it: child n of the root shows linhas_[n], so every insertion and removal
 * has to be made in both at the same position. indiceIngredienteAlterado_ decides what a save
 * does: 0 appends a line, any other value overwrites the line taken from the tree.
 * MostrarIngredientes builds the root node the other tree methods rely on, so the constructor ends
 * by calling it.
 */
#include "editor/QuadroIngredientes.h"

#include "core/ControlesTela.h"
#include "core/FiltroTecladoQt.h"
#include "editor/ListaEditor.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace panelora {
namespace {

// Each node keeps its key and its tag as item data beside the visible text; Chave and Etiqueta
// read them back.
constexpr int kPapelChave = Qt::UserRole;
constexpr int kPapelEtiqueta = Qt::UserRole + 1;
// Node indexes count the root as 1, so the first line is 2.
constexpr int kIndicePrimeiraLinha = 2;

}  // namespace

// The suppression flag is a reference shared with the owner and handed to both combos, so it has
// to outlive this frame.
QuadroIngredientes::QuadroIngredientes(Dialogos& dialogos, bool& suprimirAutoCompletar,
                                       QChar separadorDecimal, QWidget* pai)
    : QGroupBox(QStringLiteral(" Ingredientes : "), pai),
      dialogos_(dialogos),
      suprimirAutoCompletar_(suprimirAutoCompletar),
      TrVwIngredientes_(CriarControle<QTreeWidget>(
          this, "TrVwIngredientes", RetanguloTwips(120, 300, 4050, 2130),
          QStringLiteral("Clique uma vez no ingrediente para alterar ou selecione o "
                         "ingrediente e tecle [DEL] para excluir."))),
      cmbIngrediente_(CriarListaEditor(
          this, "cmbIngrediente", RetanguloTwips(1200, 2520, 2970, 315),
          QStringLiteral("Nome do Ingrediente"), 40, suprimirAutoCompletar, separadorDecimal)),
      txtQtde_(CriarControle<QLineEdit>(this, "txtQtde", RetanguloTwips(720, 2970, 1000, 315),
                                        QStringLiteral("Quantidade do Ingrediente"))),
      cmbMedida_(CriarListaEditor(this, "cmbMedida", RetanguloTwips(2650, 2970, 1520, 315),
                                  QStringLiteral("Medida da Quantidade do Ingrediente"), 20,
                                  suprimirAutoCompletar, separadorDecimal)),
      cmdLimparDados_(CriarComTexto<QPushButton>(this, "cmdLimparDados", QStringLiteral("&Limpar"),
                                                 RetanguloTwips(1200, 3570, 1380, 390),
                                                 QStringLiteral("Limpar Campos do Ingrediente"))),
      cmdSalvarIngredientes_(
          CriarComTexto<QPushButton>(this, "cmdSalvarIngredientes", QStringLiteral("Salvar &Dados"),
                                     RetanguloTwips(2700, 3570, 1470, 390),
                                     QStringLiteral("Salva Informações do Ingrediente"))) {
    setObjectName(QStringLiteral("fraIngredientes"));
    CriarComTexto<QLabel>(this, "lblIngrediente", QStringLiteral("Ingrediente :"),
                          RetanguloTwips(120, 2565, 1050, 255));
    CriarComTexto<QLabel>(this, "lblQtde", QStringLiteral("Qtde.:"),
                          RetanguloTwips(120, 3015, 580, 255));
    CriarComTexto<QLabel>(this, "lblMedida", QStringLiteral("Medida :"),
                          RetanguloTwips(1860, 3015, 770, 255));

    TrVwIngredientes_->setHeaderHidden(true);
    // Reached by a click, not by Tab.
    TrVwIngredientes_->setFocusPolicy(Qt::ClickFocus);
    // Key events go to the tree, not to this frame, so Delete has to be caught by a filter.
    TrVwIngredientes_->installEventFilter(this);
    txtQtde_->setMaxLength(10);
    AplicarFiltroTeclas(txtQtde_, ModoTecla::Texto, separadorDecimal);
    cmdLimparDados_->hide();

    connect(cmdSalvarIngredientes_, &QPushButton::clicked, this,
            &QuadroIngredientes::cmdSalvarIngredientes_Click);
    connect(cmdLimparDados_, &QPushButton::clicked, this,
            &QuadroIngredientes::cmdLimparDados_Click);
    connect(TrVwIngredientes_, &QTreeWidget::itemClicked, this,
            &QuadroIngredientes::TrVwIngredientes_NodeClick);
    MostrarIngredientes({});
}

bool QuadroIngredientes::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == TrVwIngredientes_ && evento->type() == QEvent::KeyRelease) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // A key held down sends repeated releases; skipping those makes one press of Delete ask
        // for confirmation once.
        if (!tecla->isAutoRepeat()) TrVwIngredientes_KeyUp(tecla->key());
    }
    return QGroupBox::eventFilter(objeto, evento);
}

QString QuadroIngredientes::Chave(const QTreeWidgetItem* no) {
    return no->data(0, kPapelChave).toString();
}

QString QuadroIngredientes::Etiqueta(const QTreeWidgetItem* no) {
    return no->data(0, kPapelEtiqueta).toString();
}

// The root is the tree's one top-level item, and the ingredient lines are its children.
QTreeWidgetItem* QuadroIngredientes::Raiz() const {
    return TrVwIngredientes_->topLevelItem(0);
}

void QuadroIngredientes::LimparCamposIngrediente() {
    DefinirTextoLista(cmbIngrediente_, {}, suprimirAutoCompletar_);
    txtQtde_->clear();
    DefinirTextoLista(cmbMedida_, {}, suprimirAutoCompletar_);
    // Back to 0, so the next save adds a line instead of overwriting the one that was being
    // changed.
    indiceIngredienteAlterado_ = 0;
    cmdLimparDados_->hide();
}

void QuadroIngredientes::PreencherListas(const QStringList& ingredientes,
                                         const QStringList& medidas) {
    RecarregarLista(cmbIngrediente_, ingredientes, suprimirAutoCompletar_);
    RecarregarLista(cmbMedida_, medidas, suprimirAutoCompletar_);
}

void QuadroIngredientes::MostrarLinha(QTreeWidgetItem* no, const LinhaIngrediente& linha) {
    no->setText(0, TextoLinha(linha));
    // The node carries the line's tag, as the tree always did; the frame reads its own lines.
    no->setData(0, kPapelEtiqueta, EtiquetaLinha(linha));
}

// Building the node with the root as parent appends it as the last child, matching a push_back on
// linhas_. The caller looks after linhas_; this method touches the tree alone.
void QuadroIngredientes::AdicionarLinha(const QString& chave, const LinhaIngrediente& linha) {
    auto* no = new QTreeWidgetItem(Raiz());
    no->setData(0, kPapelChave, chave);
    MostrarLinha(no, linha);
    TrVwIngredientes_->scrollToItem(no);
}

void QuadroIngredientes::AdicionarALista(QComboBox* lista) {
    if (!LocalizarValorCombo(lista, lista->currentText()))
        AdicionarItensLista(lista, {lista->currentText()});
}

void QuadroIngredientes::cmdSalvarIngredientes_Click() {
    // The name is the one required field, and blanks alone do not count as a name. Quantity and
    // measure may stay empty.
    if (cmbIngrediente_->currentText().trimmed().isEmpty()) {
        dialogos_.Mensagem(QStringLiteral("Por Favor, Informe o Ingrediente!"),
                           IconeMensagem::Exclamacao);
        cmbIngrediente_->setFocus();
        return;
    }
    const LinhaIngrediente linha = NovaLinhaIngrediente(txtQtde_->text(), cmbMedida_->currentText(),
                                                        cmbIngrediente_->currentText());
    if (indiceIngredienteAlterado_ != 0) {
        // A node index of 3 gives 3 - 2 = 1, the second line. The line keeps its place and its
        // key; its text and tag are renewed.
        const int indice = indiceIngredienteAlterado_ - kIndicePrimeiraLinha;
        linhas_[static_cast<size_t>(indice)] = linha;
        MostrarLinha(Raiz()->child(indice), linha);
    } else {
        const int linhas = Raiz()->childCount();
        // The new key follows from the last line's key, not from the number of lines. After C2 is
        // deleted from C1, C2 and C3, two lines remain, and counting would give 3 again, a key
        // already in use. An empty tree starts from the root's "R".
        const QString ultima = linhas == 0 ? QStringLiteral("R") : Chave(Raiz()->child(linhas - 1));
        linhas_.push_back(linha);
        AdicionarLinha(ChaveNovaLinha(ultima), linha);
    }
    // Both lists take the text still in the fields, so this has to come before the fields are
    // cleared.
    AdicionarALista(cmbIngrediente_);
    AdicionarALista(cmbMedida_);
    LimparCamposIngrediente();
    cmbIngrediente_->setFocus();
}

// Builds the line just as a save would and compares, without storing it. Empty fields count as
// nothing pending, even while a line is being changed, and so does a line taken from the tree and
// left as it was. A measure typed without a name does count.
std::optional<LinhaIngrediente> QuadroIngredientes::LinhaPendente() const {
    const LinhaIngrediente linha = NovaLinhaIngrediente(txtQtde_->text(), cmbMedida_->currentText(),
                                                        cmbIngrediente_->currentText());
    if (linha == LinhaIngrediente{}) return std::nullopt;
    if (indiceIngredienteAlterado_ != 0 &&
        linhas_[static_cast<size_t>(indiceIngredienteAlterado_ - kIndicePrimeiraLinha)] == linha)
        return std::nullopt;
    return linha;
}

void QuadroIngredientes::cmdLimparDados_Click() {
    LimparCamposIngrediente();
    cmbIngrediente_->setFocus();
}

void QuadroIngredientes::TrVwIngredientes_NodeClick(QTreeWidgetItem* no) {
    if (no == Raiz()) {
        LimparCamposIngrediente();
    } else {
        // The position among the root's children is the position in linhas_, so the third line
        // gives 2 here and is remembered as 4.
        const int indice = Raiz()->indexOfChild(no);
        indiceIngredienteAlterado_ = indice + kIndicePrimeiraLinha;
        const LinhaIngrediente& linha = linhas_[static_cast<size_t>(indice)];
        DefinirTextoLista(cmbIngrediente_, linha.nome, suprimirAutoCompletar_);
        txtQtde_->setText(linha.quantidade);
        DefinirTextoLista(cmbMedida_, linha.unidade, suprimirAutoCompletar_);
        cmdLimparDados_->show();
    }
    cmbIngrediente_->setFocus();
}

void QuadroIngredientes::TrVwIngredientes_KeyUp(int tecla) {
    QTreeWidgetItem* no = TrVwIngredientes_->currentItem();
    // The current item can be absent or not selected; Delete then does nothing, rather than
    // removing a line the user does not see marked.
    if (tecla != Qt::Key_Delete || !no || !no->isSelected()) return;
    const bool raiz = no == Raiz();
    if (!dialogos_.Perguntar(raiz ? QStringLiteral("Confirma Exclusão de Todos os Ingredientes?")
                                  : QStringLiteral("Confirma Exclusão desse Ingrediente?"))) {
        TrVwIngredientes_->setFocus();
        return;
    }
    // Any change under way is dropped before the removal, because later lines move up by one. With
    // linhas_[2] being changed and linhas_[0] deleted, the kept index would point at the line
    // after the right one.
    LimparCamposIngrediente();
    if (raiz) {
        linhas_.clear();
        // takeChildren detaches the nodes and hands over their ownership, so they have to be
        // deleted here.
        qDeleteAll(Raiz()->takeChildren());
    } else {
        // The position is looked up while the node is still in the tree. Deleting the node then
        // takes it out of its parent.
        linhas_.erase(linhas_.begin() + Raiz()->indexOfChild(no));
        delete no;
    }
    cmbIngrediente_->setFocus();
}

void QuadroIngredientes::MostrarIngredientes(const std::vector<LinhaIngrediente>& linhas) {
    // clear deletes the root as well, so a new one is made before any line is added.
    TrVwIngredientes_->clear();
    linhas_ = linhas;
    indiceIngredienteAlterado_ = 0;
    auto* raiz =
        new QTreeWidgetItem(TrVwIngredientes_, {QStringLiteral("Ingredientes Cadastrados")});
    raiz->setData(0, kPapelChave, QStringLiteral("R"));
    // Keys are numbered from 1 in the order given: the root has no children at the first line,
    // which gets 0 + 1.
    for (const LinhaIngrediente& linha : linhas)
        AdicionarLinha(ChaveLinhaCarregada(raiz->childCount() + 1), linha);
    if (linhas.empty()) TrVwIngredientes_->scrollToItem(raiz);
    // Selecting the root by code does not send itemClicked, so the entry fields keep their text;
    // LimparCamposIngrediente is what empties them.
    TrVwIngredientes_->setCurrentItem(raiz);
}

}  // namespace panelora
