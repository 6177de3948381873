#pragma once

#include "core/ContextoTela.h"
#include "core/PainelTela.h"
#include "search/ConsultaPesquisa.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace panelora {

// `picPesReceita`: the recipe search screen. The window opens it; a search that finds
// recipes is reported with ConsultaPronta, for the list to show them.
class PainelPesquisa : public PainelTela {
    Q_OBJECT
  public:
    PainelPesquisa(ContextoTela& contexto, QWidget* pai);

    // The three lists from the book, the earlier picks kept where they still exist.
    void PreencherListas();
    void cmdPesquisa_Click();
    // The offered text in place of the typed one, searched at once.
    void cmdPesSugestao_Click();
    // Every criterion emptied, so that none left from the last search narrows the next.
    void cmdLimparPesquisa_Click();
    // The cursor in the first field.
    void FocarNome();

  Q_SIGNALS:
    void ConsultaPronta(const panelora::CriteriosPesquisa& criterios);
    void MouseMovido();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    CamposPesquisa LerCampos() const;

    ContextoTela& contexto_;

    QLineEdit* txtPesNome_;
    QCheckBox* chkPesFoto_;
    QComboBox* cmbPesTipo_;
    QComboBox* cmbPesOrigem_;
    QComboBox* cmbPesIngrediente_;
    QLineEdit* txtPesCalorias_;
    QLineEdit* txtPesPreparo_;
    QPushButton* cmdPesSugestao_;
    QLineEdit* txtPesTexto_;
    QPushButton* cmdPesquisa_;
    QPushButton* cmdLimparPesquisa_;
    QString sugestao_;  // what cmdPesSugestao_ offers
};

}  // namespace panelora
