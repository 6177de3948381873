// Loading and clearing the detail screen.
#include "core/MostrarErro.h"
#include "editor/ListaEditor.h"
#include "editor/PainelDetalheReceita.h"
#include "editor/PorcoesPagina.h"
#include "editor/QuadroFigura.h"
#include "editor/QuadroIngredientes.h"
#include "editor/QuadroValores.h"
#include "livro/ValoresCampos.h"
#include "render/LoteImpressao.h"
#include "render/VisaoPaginaReceita.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace panelora {

// With 0 the category list is refilled along with the ingredient and unit lists, with 1 only those
// two; other values do nothing. A database error in here does not return to the caller, since
// ExecutarProtegido ends the program.
void PainelDetalheReceita::CarregarValoresDetalheReceita(int bytTipo) {
    ExecutarProtegido(contexto_.dialogos, [&] {
        if (bytTipo != 0 && bytTipo != 1) return;
        const ListasLivro& listas = contexto_.livro.Listas();
        if (bytTipo == 0) RecarregarLista(cmbTipo_, listas.classificacoes, suprimirAutoCompletar_);
        fraIngredientes_->PreencherListas(listas.ingredientes, listas.unidades);
    });
}

// No id means a recipe without a number yet, as LimparReceita leaves it; the field is then blank.
void PainelDetalheReceita::MostrarNumeroReceita(std::optional<qint64> id) {
    idReceita_ = id;
    // Written for the control's sake; the editor keeps the number itself.
    txtNroReceita_->setText(id ? QString::number(*id) : QString());
}

void PainelDetalheReceita::LimparReceita() {
    picView_->hide();
    MostrarNumeroReceita(std::nullopt);
    txtNome_->clear();
    DefinirTextoLista(cmbTipo_, {}, suprimirAutoCompletar_);
    txtModo_->clear();
    txtObs_->clear();
    fraValores_->Limpar();
    fraIngredientes_->LimparCamposIngrediente();
    optIngredientes_->setChecked(true);
    fraFigura_->LimparFigura();
    fraIngredientes_->LimparIngredientes();
    txtOrigem_->setText(QStringLiteral("Minhas Receitas"));
    cmdExcluirRct_->hide();
    CarregarValoresDetalheReceita(0);
    // Has to stay last: the snapshot must be of the emptied screen, or the clearing itself would
    // count as a change.
    DescartarAlteracoes();
}

void PainelDetalheReceita::FocarNome() {
    txtNome_->setFocus();
}

// The result is declared outside the guarded body so that it outlives it. An empty one is passed
// on as it is, and MostrarReceita copes with it.
void PainelDetalheReceita::CarregarReceita(qint64 lngReceita) {
    std::optional<Receita> receita;
    ExecutarProtegido(contexto_.dialogos,
                      [&] { receita = contexto_.livro.LerReceita(lngReceita); });
    MostrarReceita(lngReceita, receita);
}

// The page receives its recipe before it is shown, so it does not come up with the previous one.
void PainelDetalheReceita::MostrarPagina(const std::optional<Receita>& receita) {
    porcoes_->MostrarReceita(receita);
    picView_->show();
}

void PainelDetalheReceita::FocarPagina() {
    pagina_->vScrlPic()->setFocus();
}

void PainelDetalheReceita::MostrarReceita(qint64 id, const std::optional<Receita>& lida) {
    ExecutarProtegido(contexto_.dialogos, [&] {
        // With nothing read, a default recipe fills the screen, still under the id that was asked
        // for.
        const Receita receita = lida.value_or(Receita{});
        MostrarNumeroReceita(id);
        cmdExcluirRct_->show();
        PreencherCampos(receita);
        // A picture that is missing or no picture opens on the ingredients, stored as none.
        const bool comFigura = fraFigura_->MostrarFiguraGuardada(receita.figura);
        (comFigura ? optImagem_ : optIngredientes_)->setChecked(true);
    });
    // Reached only when the body above has finished, as a database error ends the program. Coming
    // after the fields and the picture, it makes a recipe just opened count as unchanged.
    DescartarAlteracoes();
}

// Shared by stored and new recipes. It leaves the number and the picture to the callers and takes
// no snapshot, so each caller decides whether the filled values count as changes.
void PainelDetalheReceita::PreencherCampos(const Receita& receita) {
    txtOrigem_->setText(receita.origem);
    txtNome_->setText(receita.nome);
    DefinirTextoLista(cmbTipo_, receita.classificacao, suprimirAutoCompletar_);
    txtModo_->setPlainText(QuebrasParaCampo(receita.modo));
    txtObs_->setPlainText(QuebrasParaCampo(receita.observacao));
    const QChar separador = contexto_.separadorDecimal;
    fraValores_->txtPorcoes()->setText(EscreverNumeroCampo(receita.porcoes, separador));
    fraValores_->txtCalorias()->setText(EscreverNumeroCampo(receita.calorias, separador));
    fraValores_->DefinirTipoCalorias(receita.tipoCalorias);
    fraValores_->txtPreparo()->setText(receita.preparo);
    txtTipoRect_->setText(TextoNumero(receita.tipo));
    fraIngredientes_->MostrarIngredientes(receita.ingredientes);
}

void PainelDetalheReceita::MostrarReceitaNova(const Receita& receita,
                                              const QString& arquivoFigura) {
    // Cleared first, so the filled fields count as changes a cook is asked to keep.
    LimparReceita();
    // Unlike MostrarReceita, nothing after this block takes a snapshot: the one from the cleared
    // screen stays, and TemAlteracoes turns true once a filled field differs from it. The recipe
    // also stays without a number.
    ExecutarProtegido(contexto_.dialogos, [&] {
        PreencherCampos(receita);
        const bool comFigura =
            !arquivoFigura.isEmpty() && fraFigura_->MostrarFiguraArquivo(arquivoFigura);
        (comFigura ? optImagem_ : optIngredientes_)->setChecked(true);
    });
}

void PainelDetalheReceita::cmdAlterarReceita_Click() {
    // Refilling the lists empties their texts; the recipe's category comes back.
    const QString tipo = cmbTipo_->currentText();
    CarregarValoresDetalheReceita(0);
    DefinirTextoLista(cmbTipo_, tipo, suprimirAutoCompletar_);
    // No new snapshot is taken here, so what the user changes next is still measured against the
    // earlier one.
    picView_->hide();
}

}  // namespace panelora
