// Loading and clearing the detail screen.
#include "core/MostrarErro.h"
#include "editor/LeituraReceita.h"
#include "editor/ListaEditor.h"
#include "editor/PainelDetalheReceita.h"
#include "editor/QuadroFigura.h"
#include "editor/QuadroIngredientes.h"
#include "editor/QuadroValores.h"
#include "editor/ValoresCampos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace panelora {
namespace {

constexpr int kAlturaAberta = 6540;

}  // namespace

void PainelDetalheReceita::CarregarValoresDetalheReceita(int bytTipo) {
    ExecutarProtegido(dialogos_, [&] {
        if (bytTipo == 0)
            RecarregarLista(cmbTipo_, LerClassificacoes(geral_.banco), suprimirAutoCompletar_);
        if (bytTipo == 0 || bytTipo == 1)
            fraIngredientes_->PreencherListas(LerNomesIngredientes(geral_.banco),
                                              LerUnidades(geral_.banco));
    });
}

void PainelDetalheReceita::imgDetRcta_Click() {
    if (telas_.blnProcessando()) return;
    const MarcaOcupado ocupado(telas_.blnProcessando());
    telas_.RestaurarBotoes();
    IniciarAbertura();
    telas_.MostrarTela(QStringLiteral("DetalheReceitas"));
    picView_->hide();

    for (QLineEdit* campo : {txtNroReceita_, txtNome_}) campo->clear();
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

    ConcluirAbertura(kAlturaAberta);
    txtNome_->setFocus();
}

void PainelDetalheReceita::CarregarDetalheReceita(qint64 lngReceita, bool BlnAbrir) {
    ExecutarProtegido(dialogos_, [&] {
        geral_.rsAuxiliar = geral_.banco.AbrirRecordset(
            QStringLiteral("Select * from Receitas Where id_Receitas = ?"), {lngReceita});
        const Recordset& rs = geral_.rsAuxiliar;
        if (!BlnAbrir) {
            picView_->hide();
            IniciarAbertura();
        }
        txtNroReceita_->setText(QString::number(lngReceita));
        cmdExcluirRct_->show();
        txtOrigem_->setText(Texto(rs, u"Origem"));
        txtNome_->setText(Texto(rs, u"Nome"));
        DefinirTextoLista(cmbTipo_, Texto(rs, u"Classificacao"), suprimirAutoCompletar_);
        txtModo_->setPlainText(QuebrasParaCampo(Texto(rs, u"Modo")));
        txtObs_->setPlainText(QuebrasParaCampo(Texto(rs, u"Observacao")));
        const QChar separador = geral_.strSeparadorDecimal;
        fraValores_->txtPorcoes()->setText(
            EscreverNumeroCampo(rs.Campo(QStringLiteral("Porcoes")), separador));
        fraValores_->txtCalorias()->setText(
            EscreverNumeroCampo(rs.Campo(QStringLiteral("Calorias")), separador));
        fraValores_->DefinirTipoCalorias(Texto(rs, u"Tipo_Calorias"));
        fraValores_->txtPreparo()->setText(Texto(rs, u"Preparo"));
        txtTipoRect_->setText(Texto(rs, u"Tipo"));
        // A picture that is missing or no picture opens on the ingredients, stored as none.
        const bool comFigura = fraFigura_->MostrarFiguraGuardada(Texto(rs, u"Figura"));
        (comFigura ? optImagem_ : optIngredientes_)->setChecked(true);
        fraIngredientes_->CarregarIngredientes(lngReceita);
        if (BlnAbrir) return;
        telas_.MostrarTela(QStringLiteral("NovaReceita"));
        ConcluirAbertura(kAlturaAberta);
    });
}

void PainelDetalheReceita::cmdAlterarReceita_Click() {
    // Refilling the lists empties their texts; the recipe's category comes back.
    const QString tipo = cmbTipo_->currentText();
    CarregarValoresDetalheReceita(0);
    DefinirTextoLista(cmbTipo_, tipo, suprimirAutoCompletar_);
    picView_->hide();
}

}  // namespace panelora
