// Saving and deleting the recipe on the detail screen.
#include "core/GravacaoProtegida.h"
#include "editor/ExclusaoReceita.h"
#include "editor/GravacaoReceita.h"
#include "editor/ListaEditor.h"
#include "editor/PainelDetalheReceita.h"
#include "editor/QuadroFigura.h"
#include "editor/QuadroIngredientes.h"
#include "editor/QuadroValores.h"
#include "editor/ValoresCampos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace panelora {

void PainelDetalheReceita::Recusar(const QString& texto, QWidget* campo) {
    // Before the box: closing it gives the focus back to where it was when it opened.
    campo->setFocus();
    dialogos_.Mensagem(texto, IconeMensagem::Exclamacao);
}

void PainelDetalheReceita::cmdSalvarRct_Click() {
    // A click let in by the running save or delete must not start another.
    if (telas_.blnProcessando()) return;
    if (txtNome_->text().trimmed().isEmpty())
        return Recusar(QStringLiteral("Por Favor, Informe o Nome da Receita!"), txtNome_);
    if (txtModo_->toPlainText().trimmed().isEmpty())
        return Recusar(QStringLiteral("Por Favor, Informe o Modo de Preparo!"), txtModo_);
    if (fraIngredientes_->Linhas().empty()) {
        optIngredientes_->setChecked(true);
        return Recusar(QStringLiteral("Por Favor, Adicione pelo menos um Ingrediente!"),
                       fraIngredientes_->cmbIngrediente());
    }
    // Pasting lets any text into the number fields; a number column must get a number.
    const QChar separador = geral_.strSeparadorDecimal;
    const std::optional<double> porcoes =
        LerNumeroCampo(fraValores_->txtPorcoes()->text(), separador);
    if (!porcoes)
        return Recusar(QStringLiteral("Por Favor, Informe um Número Válido!"),
                       fraValores_->txtPorcoes());
    const std::optional<double> calorias =
        LerNumeroCampo(fraValores_->txtCalorias()->text(), separador);
    if (!calorias)
        return Recusar(QStringLiteral("Por Favor, Informe um Número Válido!"),
                       fraValores_->txtCalorias());

    if (!LocalizarValorCombo(cmbTipo_, cmbTipo_->currentText().trimmed()))
        AdicionarItensLista(cmbTipo_, {cmbTipo_->currentText()});
    const ReceitaEditada receita{txtNroReceita_->text().toLongLong(),
                                 txtNome_->text(),
                                 cmbTipo_->currentText(),
                                 QuebrasParaBanco(txtModo_->toPlainText()),
                                 QuebrasParaBanco(txtObs_->toPlainText()),
                                 fraValores_->txtPreparo()->text(),
                                 *porcoes,
                                 *calorias,
                                 fraValores_->TipoCalorias(),
                                 fraFigura_->EstadoFigura(),
                                 fraIngredientes_->Linhas()};
    if (!Gravar([&] { GravarReceita(geral_.banco, geral_.caminhoAplicacao, receita, hoje_()); }))
        return;
    telas_.VoltarTela();
    telas_.imgLstRcta_Click();
}

bool PainelDetalheReceita::Gravar(const std::function<void()>& gravacao) {
    const MarcaOcupado ocupado(telas_.blnProcessando());
    return ExecutarGravacao(dialogos_, gravacao);
}

void PainelDetalheReceita::cmdExcluirRct_Click() {
    if (telas_.blnProcessando()) return;
    if (!dialogos_.Perguntar(QStringLiteral("Confirma Exclusão dessa Receita?"))) return;
    if (!Gravar([&] {
            ExcluirReceita(geral_.banco, geral_.caminhoAplicacao,
                           txtNroReceita_->text().toLongLong());
        }))
        return;
    telas_.VoltarTela();
    telas_.imgLstRcta_Click();
}

}  // namespace panelora
