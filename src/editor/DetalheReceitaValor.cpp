// The recipe on the detail screen as a recipe value, for saving and the e-mail.
#include "editor/PainelDetalheReceita.h"
#include "editor/QuadroIngredientes.h"
#include "editor/QuadroValores.h"
#include "livro/ValoresCampos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace panelora {

Receita PainelDetalheReceita::ReceitaDosCampos() const {
    const QChar separador = contexto_.separadorDecimal;
    Receita receita;
    receita.id = idReceita_;
    receita.nome = txtNome_->text();
    receita.origem = txtOrigem_->text();
    receita.classificacao = cmbTipo_->currentText();
    receita.preparo = fraValores_->txtPreparo()->text();
    receita.porcoes = LerNumeroCampo(fraValores_->txtPorcoes()->text(), separador);
    receita.calorias = LerNumeroCampo(fraValores_->txtCalorias()->text(), separador);
    receita.tipoCalorias = fraValores_->TipoCalorias();
    receita.ingredientes = fraIngredientes_->Linhas();
    receita.modo = QuebrasParaBanco(txtModo_->toPlainText());
    receita.observacao = QuebrasParaBanco(txtObs_->toPlainText());
    // A new recipe leaves the hidden field with the last loaded recipe's type.
    if (idReceita_) receita.tipo = LerNumeroCampo(txtTipoRect_->text(), u'.');
    return receita;
}

}  // namespace panelora
