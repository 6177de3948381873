// The recipe on the detail screen as it prints, saved or not.
#include "editor/PainelDetalheReceita.h"
#include "editor/QuadroFigura.h"
#include "editor/QuadroIngredientes.h"
#include "editor/QuadroValores.h"
#include "livro/ArquivoFigura.h"
#include "livro/ValoresCampos.h"
#include "render/ReceitaImpressa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace panelora {

// The path is asked for with both the recipe id and the picture frame's current state, so a
// picture chosen but not yet saved is taken into account. An empty path gives a null QImage and no
// file is read.
QImage PainelDetalheReceita::FiguraNaTela() {
    const QString caminho =
        contexto_.livro.CaminhoFiguraMostrada(idReceita_, fraFigura_->EstadoFigura());
    return caminho.isEmpty() ? QImage() : LerFigura(caminho);
}

// Portions and calories are copied as text, not parsed as in ReceitaDosCampos, so a value that
// SalvarReceita would refuse, such as "abc", still reaches the page as typed.
ReceitaImpressa PainelDetalheReceita::ReceitaNaTela() {
    ReceitaImpressa receita;
    receita.nome = txtNome_->text().trimmed();
    receita.origem = txtOrigem_->text().trimmed();
    receita.tipo = cmbTipo_->currentText().trimmed();
    receita.preparo = fraValores_->txtPreparo()->text().trimmed();
    receita.porcoes = fraValores_->txtPorcoes()->text().trimmed();
    receita.calorias = fraValores_->txtCalorias()->text().trimmed();
    receita.sufixoCalorias = SufixoCalorias(fraValores_->TipoCalorias());
    receita.modo = QuebrasParaBanco(txtModo_->toPlainText()).trimmed();
    receita.observacao = QuebrasParaBanco(txtObs_->toPlainText()).trimmed();
    // Takes the lines already added; one still being typed is left out, since IncluirLinhaPendente
    // runs only on a save.
    for (const LinhaIngrediente& linha : fraIngredientes_->Linhas())
        receita.ingredientes.push_back(LinhaIngredienteEditor(linha));
    receita.figura = FiguraNaTela();
    return receita;
}

}  // namespace panelora
