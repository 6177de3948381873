#pragma once

#include "core/ContextoTela.h"
#include "core/PainelTela.h"

#include <optional>

class QComboBox;
class QImage;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace panelora {

class PorcoesPagina;
class QuadroFigura;
class QuadroIngredientes;
class QuadroValores;
struct ReceitaImpressa;
class VisaoPaginaReceita;

// `picDetReceita`: the recipe detail screen, editor and page view. The window opens it;
// the screen reports a stored or deleted recipe with its signals.
class PainelDetalheReceita : public PainelTela {
    Q_OBJECT
  public:
    PainelDetalheReceita(ContextoTela& contexto, QWidget* pai);

    // Empties every field for a new recipe and fills the lists.
    void LimparReceita();
    // Fills the fields, the tree and the picture with the stored recipe.
    void CarregarReceita(qint64 lngReceita);
    // The editor's lists from the book: 0 all three, 1 ingredients and units, else none.
    void CarregarValoresDetalheReceita(int bytTipo);
    // From the page view to the editable fields of the loaded recipe.
    void cmdAlterarReceita_Click();
    // Checks and stores the recipe, then reports it stored.
    void cmdSalvarRct_Click();
    // Checks and stores the recipe, the editor staying on it; false when refused or failed.
    bool SalvarReceita();
    // The stored recipe the fields hold; absent for a new one.
    std::optional<qint64> IdReceita() const { return idReceita_; }
    // Whether the fields differ from the recipe as last loaded, cleared or stored.
    bool TemAlteracoes() const;
    // The fields as they are become the ones that hold no changes.
    void DescartarAlteracoes();
    // Deletes the recipe once confirmed.
    void cmdExcluirRct_Click();
    // The cursor in the first field.
    void FocarNome();

    QuadroIngredientes* fraIngredientes() const { return fraIngredientes_; }
    QuadroFigura* fraFigura() const { return fraFigura_; }
    // The read-only page of a recipe, laid over the editable fields.
    QWidget* picView() const { return picView_; }
    // Fills the fields with stored recipe `id` as read; absent (deleted meanwhile) leaves
    // them empty.
    void MostrarReceita(qint64 id, const std::optional<Receita>& receita);
    // A recipe from elsewhere in the fields of a new one, not stored: saving inserts it. The
    // picture, when `arquivoFigura` names one, is copied in on saving.
    void MostrarReceitaNova(const Receita& receita, const QString& arquivoFigura);
    // The stored recipe as a page over the fields; absent shows an empty page.
    void MostrarPagina(const std::optional<Receita>& receita);
    // The keyboard on the page's scroll bar.
    void FocarPagina();
    QPushButton* cmdAlterarReceita() const { return cmdAlterarReceita_; }
    PorcoesPagina* porcoes() const { return porcoes_; }
    // The recipe as the fields show it, saved or not, ready to print.
    ReceitaImpressa ReceitaNaTela();
    // The recipe as its fields hold it, saved or not, for sending: numbers read from their
    // fields (absent when one holds none), the type only of a stored recipe. Its picture's
    // state is fraFigura()'s.
    Receita ReceitaDosCampos() const;

  Q_SIGNALS:
    void ReceitaGravada(qint64 idReceita);
    void ReceitaExcluida(qint64 idReceita);

  private:
    // The warning box of a refused save, the focus to the field to mend.
    void Recusar(const QString& texto, QWidget* campo);
    // A save or delete under the busy mark; a failure is shown and the editor stays.
    bool Gravar(const std::function<void()>& gravacao);
    void MostrarNumeroReceita(std::optional<qint64> id);
    // The recipe's texts, numbers and lines in their fields.
    void PreencherCampos(const Receita& receita);
    // A line typed but not added goes in when the user agrees; false when it was to go in
    // and could not.
    bool IncluirLinhaPendente();
    // Every field's text, the lines and the picture, compared to tell a change.
    QStringList Retrato() const;
    void CriarCamposReceita();
    void DefinirOrdemTab();
    void optIngredientes_Click();
    void optImagem_Click();
    QImage FiguraNaTela();

    ContextoTela& contexto_;
    // Absent while a new recipe is being typed.
    std::optional<qint64> idReceita_;
    QStringList retratoGuardado_;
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
    VisaoPaginaReceita* pagina_;
    PorcoesPagina* porcoes_;
    QPushButton* cmdAlterarReceita_;
};

}  // namespace panelora
