// Saving and deleting the recipe on the detail screen.
#include "core/GravacaoProtegida.h"
#include "editor/ListaEditor.h"
#include "editor/PainelDetalheReceita.h"
#include "editor/QuadroFigura.h"
#include "editor/QuadroIngredientes.h"
#include "editor/QuadroValores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace panelora {

void PainelDetalheReceita::Recusar(const QString& texto, QWidget* campo) {
    // Before the box: closing it gives the focus back to where it was when it opened.
    campo->setFocus();
    contexto_.dialogos.Mensagem(texto, IconeMensagem::Exclamacao);
}

// The busy mark is a local, so it lasts until ExecutarGravacao has returned. That is what makes
// the blnProcessando checks in SalvarReceita and cmdExcluirRct_Click turn away a second click
// meanwhile.
bool PainelDetalheReceita::Gravar(const std::function<void()>& gravacao) {
    const MarcaOcupado ocupado(contexto_.processamento);
    return ExecutarGravacao(contexto_.dialogos, gravacao);
}

bool PainelDetalheReceita::IncluirLinhaPendente() {
    const std::optional<LinhaIngrediente> pendente = fraIngredientes_->LinhaPendente();
    if (!pendente) return true;
    // Brings the ingredients frame to the front through the button's toggled signal, so the line
    // in question is visible behind the box.
    optIngredientes_->setChecked(true);
    const QString pergunta = QStringLiteral(
                                 "O ingrediente \"%1\" ainda não foi adicionado à receita.\nDeseja "
                                 "adicioná-lo antes de salvar?")
                                 .arg(TextoLinha(*pendente));
    // Answering no is not a refusal: the save goes on without the line.
    if (!contexto_.dialogos.PerguntarSimPadrao(pergunta)) return true;
    fraIngredientes_->cmdSalvarIngredientes_Click();
    // The outcome of the add is read from the frame itself: a line still pending means it was not
    // accepted, and the save stops.
    return !fraIngredientes_->LinhaPendente();
}

void PainelDetalheReceita::cmdSalvarRct_Click() {
    // The id is read after the save because a new recipe has none before it; SalvarReceita hands
    // the new one to MostrarNumeroReceita.
    if (SalvarReceita()) Q_EMIT ReceitaGravada(*idReceita_);
}

bool PainelDetalheReceita::SalvarReceita() {
    const auto recusar = [this](const QString& texto, QWidget* campo) {
        Recusar(texto, campo);
        return false;
    };
    // A click let in by the running save or delete must not start another.
    if (contexto_.processamento.blnProcessando()) return false;
    if (txtNome_->text().trimmed().isEmpty())
        return recusar(QStringLiteral("Por Favor, Informe o Nome da Receita!"), txtNome_);
    if (txtModo_->toPlainText().trimmed().isEmpty())
        return recusar(QStringLiteral("Por Favor, Informe o Modo de Preparo!"), txtModo_);
    if (!IncluirLinhaPendente()) return false;
    // Checked after IncluirLinhaPendente, because the pending line may be the recipe's first and
    // only one.
    if (fraIngredientes_->Linhas().empty()) {
        optIngredientes_->setChecked(true);
        return recusar(QStringLiteral("Por Favor, Adicione pelo menos um Ingrediente!"),
                       fraIngredientes_->cmbIngrediente());
    }
    // Pasting lets any text into the number fields; a number column must get a number.
    const Receita receita = ReceitaDosCampos();
    // An absent value means LerNumeroCampo found no number in the field. Both checks come before
    // the write, so nothing is stored with a missing number.
    if (!receita.porcoes)
        return recusar(QStringLiteral("Por Favor, Informe um Número Válido!"),
                       fraValores_->txtPorcoes());
    if (!receita.calorias)
        return recusar(QStringLiteral("Por Favor, Informe um Número Válido!"),
                       fraValores_->txtCalorias());
    // A type typed for the first time joins the list without a reload. An empty type counts as
    // found, so it adds no blank item.
    if (!LocalizarValorCombo(cmbTipo_, cmbTipo_->currentText().trimmed()))
        AdicionarItensLista(cmbTipo_, {cmbTipo_->currentText()});
    qint64 id = 0;
    // The lambda fills id by reference; on failure the function leaves here, with the fields and
    // the old snapshot untouched.
    if (!Gravar([&] {
            id = contexto_.livro.GravarReceita(receita, fraFigura_->EstadoFigura(),
                                               contexto_.hoje());
        }))
        return false;
    MostrarNumeroReceita(id);
    // Comes after the number is shown, so that the snapshot is taken from the fields in their
    // final state.
    DescartarAlteracoes();
    return true;
}

void PainelDetalheReceita::cmdExcluirRct_Click() {
    // A recipe without an id was never stored, so there is nothing to delete.
    if (contexto_.processamento.blnProcessando() || !idReceita_) return;
    if (!contexto_.dialogos.Perguntar(QStringLiteral("Confirma Exclusão dessa Receita?"))) return;
    const qint64 id = *idReceita_;
    if (!Gravar([&] { contexto_.livro.ExcluirReceitas({id}); })) return;
    // The fields still hold the deleted recipe. Making them the unchanged state keeps
    // TemAlteracoes from reporting edits to it when the signal goes out.
    DescartarAlteracoes();
    Q_EMIT ReceitaExcluida(id);
}

}  // namespace panelora
