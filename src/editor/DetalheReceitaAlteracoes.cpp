// Telling whether the detail screen holds work not stored yet.
#include "editor/PainelDetalheReceita.h"
#include "editor/QuadroFigura.h"
#include "editor/QuadroIngredientes.h"
#include "editor/QuadroValores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace panelora {

// Flattens the screen into texts that compare as one value. The first ten places are fixed, with
// an empty text when no line is pending, so the ingredient lines, whose number varies, must come
// last.
QStringList PainelDetalheReceita::Retrato() const {
    const std::optional<LinhaIngrediente> pendente = fraIngredientes_->LinhaPendente();
    QStringList retrato{txtNome_->text(),
                        cmbTipo_->currentText(),
                        txtModo_->toPlainText(),
                        txtObs_->toPlainText(),
                        fraValores_->txtPorcoes()->text(),
                        fraValores_->txtCalorias()->text(),
                        fraValores_->TipoCalorias(),
                        fraValores_->txtPreparo()->text(),
                        fraFigura_->EstadoFigura().Texto(),
                        pendente ? EtiquetaLinha(*pendente) : QString()};
    for (const LinhaIngrediente& linha : fraIngredientes_->Linhas())
        retrato << EtiquetaLinha(linha);
    return retrato;
}

bool PainelDetalheReceita::TemAlteracoes() const {
    // Contents are compared, not edits: a letter typed and then deleted leaves no change.
    return Retrato() != retratoGuardado_;
}

// The fields keep their contents; only the reference moves, so TemAlteracoes answers false until
// something differs again.
void PainelDetalheReceita::DescartarAlteracoes() {
    retratoGuardado_ = Retrato();
}

}  // namespace panelora
