#pragma once

#include "livro/EscalaReceita.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace panelora {

// The printer settings the window shows and sets, in their stored values: orientation
// 1 portrait, 2 landscape; quality -1 lowest to -4 highest; colour 1 monochrome, 2 colour.
struct OpcoesImpressao {
    int copias = 1;
    int orientacao = 1;
    int qualidade = -2;
    int cor = 1;
    // The servings stored recipes print for; none asked: their own.
    EscalaPedida escala;
};

// The choices of `cmbPorcoesImpressao`: each recipe's own servings, a factor, or a number of
// servings (a recipe that states none then prints as stored).
std::vector<OpcaoPorcoes> OpcoesPorcoesImpressao();

// The print options window: printer, orientation, quality, colour and copies. It changes
// nothing itself; the caller reads the choice after it closes.
class frmImpressao : public QDialog {
    Q_OBJECT
  public:
    // `impressoras` in the order the list shows them, `atual` the one selected. The servings
    // choice shows only `comPorcoes`: for stored recipes.
    frmImpressao(const QStringList& impressoras, const QString& atual,
                 const OpcoesImpressao& opcoes, QWidget* pai = nullptr, bool comPorcoes = true);

    // The chosen printer's index in the list; -1 when the window was cancelled or closed,
    // or no printer was selected.
    int intImpressora() const { return intImpressora_; }
    OpcoesImpressao Opcoes() const;

    void cmdImprimir_Click();
    void VScrllCopia_Change();

  private:
    int intImpressora_ = -1;
    QComboBox* cmbImpressora_;
    QRadioButton* optRetrato_;
    QRadioButton* optPaisagem_;
    QRadioButton* optQualidade_[4];  // Rascunho, Baixa, Normal, Ótima
    QRadioButton* optPretoBranco_;
    QRadioButton* optColorido_;
    QLineEdit* txtCopies_;
    QComboBox* cmbPorcoesImpressao_;
    QScrollBar* VScrllCopia_;
};

}  // namespace panelora
