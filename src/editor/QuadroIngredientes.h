#pragma once

#include "core/Dialogos.h"
#include "livro/LinhaIngrediente.h"

#include <QGroupBox>

#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace panelora {

// `fraIngredientes`: the recipe's ingredient lines, shown in the tree `TrVwIngredientes`, and
// the fields that add a line or change the one taken from the tree. The frame holds the
// lines; the tree only shows them.
class QuadroIngredientes : public QGroupBox {
    Q_OBJECT
  public:
    QuadroIngredientes(Dialogos& dialogos, bool& suprimirAutoCompletar, QChar separadorDecimal,
                       QWidget* pai);

    // Adds the fields as a new line, or writes them into the line being changed.
    void cmdSalvarIngredientes_Click();
    // Stops changing a line; the line keeps its data.
    void cmdLimparDados_Click();
    // A line's data into the fields for changing; the root clears them.
    void TrVwIngredientes_NodeClick(QTreeWidgetItem* no);
    // Delete, once confirmed, removes the selected line, or on the root every line.
    void TrVwIngredientes_KeyUp(int tecla);
    // The recipe's lines shown, none being changed.
    void MostrarIngredientes(const std::vector<LinhaIngrediente>& linhas);
    // No lines, as a new recipe starts.
    void LimparIngredientes() { MostrarIngredientes({}); }

    // Empty fields, no line being changed.
    void LimparCamposIngrediente();
    void PreencherListas(const QStringList& ingredientes, const QStringList& medidas);

    // What the entry fields hold that "Salvar Dados" has not stored yet: a new line typed,
    // or a change to the line taken from the tree.
    std::optional<LinhaIngrediente> LinhaPendente() const;

    // The lines in tree order.
    const std::vector<LinhaIngrediente>& Linhas() const { return linhas_; }
    // The index of the node whose data the fields hold (root 1, lines from 2); 0 for a new
    // line.
    int IndiceIngredienteAlterado() const { return indiceIngredienteAlterado_; }

    // A node's key ("R" the root, "C" + number a line) and a line's tag.
    static QString Chave(const QTreeWidgetItem* no);
    static QString Etiqueta(const QTreeWidgetItem* no);

    QComboBox* cmbIngrediente() const { return cmbIngrediente_; }
    QComboBox* cmbMedida() const { return cmbMedida_; }
    QTreeWidget* TrVwIngredientes() const { return TrVwIngredientes_; }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QTreeWidgetItem* Raiz() const;
    void AdicionarLinha(const QString& chave, const LinhaIngrediente& linha);
    static void MostrarLinha(QTreeWidgetItem* no, const LinhaIngrediente& linha);
    void AdicionarALista(QComboBox* lista);

    Dialogos& dialogos_;
    bool& suprimirAutoCompletar_;
    std::vector<LinhaIngrediente> linhas_;
    int indiceIngredienteAlterado_ = 0;

    QTreeWidget* TrVwIngredientes_;
    QComboBox* cmbIngrediente_;
    QLineEdit* txtQtde_;
    QComboBox* cmbMedida_;
    QPushButton* cmdLimparDados_;
    QPushButton* cmdSalvarIngredientes_;
};

}  // namespace panelora
