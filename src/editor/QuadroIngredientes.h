#pragma once

#include "core/BancoDados.h"
#include "core/Dialogos.h"
#include "editor/LinhaIngrediente.h"

#include <QGroupBox>

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace panelora {

// `fraIngredientes`: the recipe's ingredient lines in the tree `TrVwIngredientes`, and the
// fields that add a line or change the one taken from the tree.
class QuadroIngredientes : public QGroupBox {
    Q_OBJECT
  public:
    QuadroIngredientes(BancoDados& banco, Dialogos& dialogos, bool& suprimirAutoCompletar,
                       QChar separadorDecimal, QWidget* pai);

    // Adds the fields as a new line, or writes them into the line being changed.
    void cmdSalvarIngredientes_Click();
    // Stops changing a line; the line keeps its data.
    void cmdLimparDados_Click();
    // A line's data into the fields for changing; the root clears them.
    void TrVwIngredientes_NodeClick(QTreeWidgetItem* no);
    // Delete, once confirmed, removes the selected line, or on the root every line.
    void TrVwIngredientes_KeyUp(int tecla);
    // The tree rebuilt with the recipe's stored lines, no line being changed.
    void CarregarIngredientes(qint64 idReceita);
    // The tree with its root alone, as a new recipe starts.
    void LimparIngredientes() { MostrarIngredientes({}); }

    // Empty fields, no line being changed.
    void LimparCamposIngrediente();
    void PreencherListas(const QStringList& ingredientes, const QStringList& medidas);

    // The lines in tree order.
    std::vector<LinhaIngrediente> Linhas() const;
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
    void MostrarIngredientes(const std::vector<LinhaIngrediente>& linhas);

    QTreeWidgetItem* Raiz() const;
    void AdicionarLinha(const QString& chave, const LinhaIngrediente& linha);
    void AdicionarALista(QComboBox* lista);

    BancoDados& banco_;
    Dialogos& dialogos_;
    bool& suprimirAutoCompletar_;
    int indiceIngredienteAlterado_ = 0;

    QTreeWidget* TrVwIngredientes_;
    QComboBox* cmbIngrediente_;
    QLineEdit* txtQtde_;
    QComboBox* cmbMedida_;
    QPushButton* cmdLimparDados_;
    QPushButton* cmdSalvarIngredientes_;
};

}  // namespace panelora
