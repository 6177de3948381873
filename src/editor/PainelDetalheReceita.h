#pragma once

#include "core/Dialogos.h"
#include "core/EstadoGeral.h"
#include "core/NavegacaoTelas.h"
#include "core/PainelTela.h"

#include <QDate>

#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace panelora {

class QuadroFigura;
class QuadroIngredientes;
class QuadroValores;

// `picDetReceita`: the recipe detail screen, editor and page view.
class PainelDetalheReceita : public PainelTela {
    Q_OBJECT
  public:
    using Relogio = std::function<QDate()>;

    PainelDetalheReceita(EstadoGeral& geral, NavegacaoTelas& telas, Dialogos& dialogos,
                         Relogio hoje, QWidget* pai);

    // The tool-bar button: the screen opened on an empty new recipe.
    void imgDetRcta_Click();
    // Fills the fields, the tree and the picture with a stored recipe; unless `BlnAbrir`,
    // also opens the screen for changing it.
    void CarregarDetalheReceita(qint64 lngReceita, bool BlnAbrir);
    // The editor's lists from the book: 0 all three, 1 ingredients and units, else none.
    void CarregarValoresDetalheReceita(int bytTipo);
    // From the page view to the editable fields of the loaded recipe.
    void cmdAlterarReceita_Click();
    // Checks and stores the recipe, then shows the list again.
    void cmdSalvarRct_Click();
    // Deletes the recipe once confirmed, then shows the list again.
    void cmdExcluirRct_Click();

    QuadroIngredientes* fraIngredientes() const { return fraIngredientes_; }
    QuadroFigura* fraFigura() const { return fraFigura_; }
    // The read-only page of a recipe, laid over the editable fields.
    QWidget* picView() const { return picView_; }
    QPushButton* cmdAlterarReceita() const { return cmdAlterarReceita_; }

  private:
    // The warning box of a refused save, the focus to the field to mend.
    void Recusar(const QString& texto, QWidget* campo);
    // A save or delete under the busy mark; a failure is shown and the editor stays.
    bool Gravar(const std::function<void()>& gravacao);
    void CriarCamposReceita();
    void DefinirOrdemTab();
    void optIngredientes_Click();
    void optImagem_Click();

    EstadoGeral& geral_;
    NavegacaoTelas& telas_;
    Dialogos& dialogos_;
    Relogio hoje_;
    // Shared by the three editable lists: the next change of a list's text is not completed.
    bool suprimirAutoCompletar_ = false;

    QLineEdit* txtNome_;
    QComboBox* cmbTipo_;
    QRadioButton* optIngredientes_;
    QRadioButton* optImagem_;
    QuadroIngredientes* fraIngredientes_;
    QuadroFigura* fraFigura_;
    QPlainTextEdit* txtModo_;
    QPlainTextEdit* txtObs_;
    QuadroValores* fraValores_;
    QPushButton* cmdExcluirRct_;
    QPushButton* cmdSalvarRct_;
    QLineEdit* txtNroReceita_;
    QLineEdit* txtOrigem_;
    QLineEdit* txtTipoRect_;
    QWidget* picView_;
    QPushButton* cmdAlterarReceita_;
};

}  // namespace panelora
