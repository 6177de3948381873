// The recipe page on the detail screen and printing: the tool bar's button, the list's
// pop-up entry and the options window between them and the printer.
#include "core/MostrarErro.h"
#include "core/PainelMensagem.h"
#include "editor/PainelDetalheReceita.h"
#include "mainwindow/PainelListaReceitas.h"
#include "mainwindow/frmPrincipal.h"
#include "render/ControleImpressao.h"
#include "render/ImpressaoReceita.h"
#include "render/LoteImpressao.h"
#include "render/VisaoPaginaReceita.h"

#include <QScrollBar>

namespace panelora {

void frmPrincipal::CarregarPreviewReceita(qint64 lngReceita) {
    PainelDetalheReceita* detalhe = Detalhe();
    // The page is found by its type among the children of picView, so one must have been placed
    // there before the first preview.
    auto* pagina = detalhe->picView()->findChild<VisaoPaginaReceita*>();
    // The page is filled inside the callback, as part of opening the screen. The keyboard focus
    // goes to its scroll bar only if AbrirTela reports that the screen opened.
    const bool aberta =
        AbrirTela(detalhe, QStringLiteral("NovaReceita"), HistoricoTelas::kAlturaCheia,
                  Crescimento::SeFechada, [&] {
                      // A recipe deleted meanwhile shows an empty page.
                      pagina->CarregarPreviewReceita(
                          LerReceitaImpressa(livro_, lngReceita, contexto_.separadorDecimal)
                              .value_or(ReceitaImpressa{}));
                      detalhe->picView()->show();
                  });
    if (aberta) pagina->vScrlPic()->setFocus();
}

// Built on the first print and reused afterwards, so EscolherImpressora and Imprimir work on the
// same control.
ControleImpressao& frmPrincipal::Impressao() {
    if (!impressao_) impressao_ = std::make_shared<ControleImpressao>(dialogos_, this);
    return *impressao_;
}

// Runs one job from the printer choice to the closing message. With `passos` at 0 the progress
// panel is not started, but Concluir is still called.
void frmPrincipal::ImprimirDocumento(const QString& texto, int passos,
                                     const std::function<void(SuperficieDesenho&)>& desenhar) {
    if (!Impressao().EscolherImpressora()) return;
    bool gravado = true;
    {
        // The inner block limits the busy mark to the drawing, so it is gone before a message box
        // opens. It uses the same processamento_ that the click handlers below test.
        const MarcaOcupado ocupado(processamento_);
        if (passos > 0) picMsg_->Iniciar(texto, passos);
        ExecutarProtegido(dialogos_, [&] { gravado = Impressao().Imprimir(desenhar); });
        picMsg_->Concluir();
    }
    if (!gravado)
        return dialogos_.Mensagem(QStringLiteral("Não foi Possível Gravar o Arquivo PDF!"),
                                  IconeMensagem::Critico);
    dialogos_.Mensagem(QStringLiteral("Documento Impresso com Sucesso"), IconeMensagem::Nenhum);
}

// Counts one progress step per id, so five recipes give five steps. The batch receives picMsg_
// because it draws the recipes, while ImprimirDocumento starts and ends the progress around it.
void frmPrincipal::ImprimirReceitasLivro(const QString& texto, const std::vector<qint64>& ids) {
    const DadosLote dados{enderecoSite_, contexto_.separadorDecimal, picMsg_};
    ImprimirDocumento(texto, static_cast<int>(ids.size()), [&](SuperficieDesenho& superficie) {
        ImprimirReceitas(superficie, livro_, ids, dados);
    });
}

// A click during another operation is dropped without a message. Otherwise the single id becomes a
// list of one and takes the same path as a selection.
void frmPrincipal::mnuImprimirReceita_Click(qint64 idReceita) {
    if (processamento_.blnProcessando()) return;
    ImprimirReceitasLivro(QStringLiteral("Efetuando Impressão da Receita..."), {idReceita});
}

void frmPrincipal::imgImpressao_Click() {
    // The buttons are restored before the busy test, so this also happens when the click itself is
    // ignored.
    RestaurarBotoes();
    if (processamento_.blnProcessando()) return;
    const std::optional<TipoTela> tipo = historico_.TipoAtual();
    // No open screen and the search screen are treated alike: neither has a recipe to print.
    if (!tipo || *tipo == TipoTela::Pesquisa)
        return dialogos_.Mensagem(
            QStringLiteral("É Necessário ter a Receita Aberta na Tela para Executar a Impressão!"),
            IconeMensagem::Informacao);
    if (*tipo == TipoTela::Listagem) {
        // In the list only the selected rows print; an empty selection gets a message instead of
        // an empty job.
        const std::vector<qint64> ids = Lista()->ReceitasSelecionadas();
        if (ids.empty())
            return dialogos_.Mensagem(
                QStringLiteral("Selecione pelo menos 1 (uma) Receita para Imprimir!"),
                IconeMensagem::Informacao);
        return ImprimirReceitasLivro(QStringLiteral("Efetuando Impressão das Receitas..."), ids);
    }
    // The recipe on screen prints as its fields show it, saved or not.
    ReceitaImpressa receita;
    // The fields are read before the options window opens, and the callback draws from this copy.
    ExecutarProtegido(dialogos_, [&] { receita = Detalhe()->ReceitaNaTela(); });
    ImprimirDocumento({}, 0, [&](SuperficieDesenho& superficie) {
        ImprimirReceita(superficie, receita, enderecoSite_);
    });
}

}  // namespace panelora
