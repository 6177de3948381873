#pragma once

#include <QGroupBox>

class QButtonGroup;
class QLineEdit;
class QRadioButton;

namespace panelora {

// `fraValores`: servings, calories (for the whole recipe or per serving) and preparation
// time.
class QuadroValores : public QGroupBox {
    Q_OBJECT
  public:
    QuadroValores(QChar separadorDecimal, QWidget* pai);

    // Empty fields, neither calorie option selected.
    void Limpar();
    // "R" for the whole recipe, "P" per serving, empty when neither is selected.
    QString TipoCalorias() const;
    // A stored `Tipo_Calorias`: empty selects neither option, "P" per serving, anything
    // else the whole recipe.
    void DefinirTipoCalorias(const QString& tipo);

    QLineEdit* txtPorcoes() const { return txtPorcoes_; }
    QLineEdit* txtCalorias() const { return txtCalorias_; }
    QLineEdit* txtPreparo() const { return txtPreparo_; }
    QRadioButton* optPorcao() const { return optPorcao_; }
    QRadioButton* optReceita() const { return optReceita_; }

  private:
    QLineEdit* txtPorcoes_;
    QRadioButton* optReceita_;
    QRadioButton* optPorcao_;
    // A group of their own: the editor's frame options are another.
    QButtonGroup* opcoesCalorias_;
    QLineEdit* txtCalorias_;
    QLineEdit* txtPreparo_;
};

}  // namespace panelora
