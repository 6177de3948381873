#pragma once

#include "core/Dialogos.h"
#include "core/EstadoGeral.h"
#include "core/NavegacaoTelas.h"
#include "core/PainelTela.h"
#include "search/ConsultaPesquisa.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace panelora {

// `picPesReceita`: the recipe search screen. A search that finds recipes hands its query
// to the recipe list, which then shows them.
class PainelPesquisa : public PainelTela {
    Q_OBJECT
  public:
    PainelPesquisa(EstadoGeral& geral, NavegacaoTelas& telas, Dialogos& dialogos, QWidget* pai);

    // Opens the screen with the three lists read again from the book.
    void imgPesRcta_Click();
    void cmdPesquisa_Click();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void PreencherListas();
    CriteriosPesquisa LerCriterios() const;

    EstadoGeral& geral_;
    NavegacaoTelas& telas_;
    Dialogos& dialogos_;

    QLineEdit* txtPesNome_;
    QCheckBox* chkPesFoto_;
    QComboBox* cmbPesTipo_;
    QComboBox* cmbPesOrigem_;
    QComboBox* cmbPesIngrediente_;
    QLineEdit* txtPesCalorias_;
    QLineEdit* txtPesPreparo_;
    QPushButton* cmdPesquisa_;
};

}  // namespace panelora
