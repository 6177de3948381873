// The screens of the main window: built on their first opening, opened in one way, switched
// with the history.
#include "core/MostrarErro.h"
#include "editor/PainelDetalheReceita.h"
#include "editor/QuadroIngredientes.h"
#include "mainwindow/BarraFerramentas.h"
#include "mainwindow/EnderecoSite.h"
#include "mainwindow/FaixaTitulo.h"
#include "mainwindow/FundoPrincipal.h"
#include "mainwindow/ImpressaoJanela.h"
#include "mainwindow/PainelInternet.h"
#include "mainwindow/PainelListaReceitas.h"
#include "mainwindow/SincroniaJanela.h"
#include "mainwindow/TextosLista.h"
#include "mainwindow/frmListaCompras.h"
#include "mainwindow/frmPrincipal.h"
#include "search/PainelPesquisa.h"

namespace panelora {
namespace {

// Position and size are in twips, inside `picFundo_`. The right edge falls at 135 + 10860 = 10995,
// which leaves 270 of the window's width of 11265.
constexpr int kEsquerdaPaineis = 135;
constexpr int kLarguraPaineis = 10860;
constexpr int kTopoPaineis = 1035;
// The search screen as drawn, before its opening sets its height.
constexpr int kAlturaDesenhoPesquisa = 3840;

}  // namespace

void frmPrincipal::Acomodar(PainelTela* painel, int altura) {
    painel->DefinirPosicaoTwips(kEsquerdaPaineis, kTopoPaineis, kLarguraPaineis, altura);
    // An explicit hide keeps Qt from showing the new panel together with its parent, and makes
    // `LerEstadoTelas()` count it as closed until a screen switch shows it.
    painel->hide();
    ObservarMouse(painel);
}

PainelListaReceitas* frmPrincipal::Lista() {
    // The early return also keeps the connections below from being made twice, which would run
    // each handler twice per signal.
    if (picLstReceitas_) return picLstReceitas_;
    picLstReceitas_ = new PainelListaReceitas(contexto_, picFundo_);
    Acomodar(picLstReceitas_, HistoricoTelas::kAlturaCheia);
    connect(picLstReceitas_, &PainelListaReceitas::MouseMovido, this,
            &frmPrincipal::RestaurarBotoes);
    connect(picLstReceitas_, &PainelListaReceitas::ReceitasExcluidas, this,
            &frmPrincipal::imgLstRcta_Click);
    connect(picLstReceitas_, &PainelListaReceitas::TodasReceitas, this,
            &frmPrincipal::imgLstRcta_Click);
    connect(picLstReceitas_, &PainelListaReceitas::AlterarReceita, this, [this](qint64 id) {
        // The question comes before anything is loaded, so if the user stays, the editor keeps its
        // recipe and changes.
        if (!DeixarEditor()) return;
        CarregarValoresDetalheReceita(0);
        CarregarDetalheReceita(id, false);
    });
    connect(picLstReceitas_, &PainelListaReceitas::AbrirReceitaLeitura, this, [this](qint64 id) {
        if (!DeixarEditor()) return;
        // This is the one difference from `ConsultarReceita` below: the ingredient entry fields
        // are emptied before the recipe is opened.
        Detalhe()->fraIngredientes()->LimparCamposIngrediente();
        AbrirReceitaLida(id);
    });
    connect(picLstReceitas_, &PainelListaReceitas::ConsultarReceita, this, [this](qint64 id) {
        if (!DeixarEditor()) return;
        AbrirReceitaLida(id);
    });
    connect(picLstReceitas_, &PainelListaReceitas::ImprimirReceita, this,
            &frmPrincipal::mnuImprimirReceita_Click);
    connect(picLstReceitas_, &PainelListaReceitas::ListaCompras, this,
            [this](const std::vector<qint64>& ids) {
                // `exec()` blocks until the dialog closes, so the window can live on the stack and
                // `ids` stays valid while it is open. The printing object is created only if the
                // user prints.
                frmListaCompras janela(
                    contexto_, ids,
                    [this](const QString& texto) { Impressao().ImprimirListaCompras(texto); },
                    this);
                janela.exec();
            });
    connect(picLstReceitas_, &PainelListaReceitas::ImportarReceitaWeb, this,
            &frmPrincipal::ImportarReceitaWeb);
    connect(picLstReceitas_, &PainelListaReceitas::Sincronizar, this, [this] {
        // A sync may change stored recipes, so unsaved work in the editor is settled first.
        // Choosing the folder below follows the same rule.
        if (DeixarEditor()) sincronia_->Sincronizar();
    });
    connect(picLstReceitas_, &PainelListaReceitas::EscolherPastaSincronia, this, [this] {
        if (DeixarEditor()) sincronia_->EscolherPasta();
    });
    return picLstReceitas_;
}

PainelPesquisa* frmPrincipal::Pesquisa() {
    if (picPesReceita_) return picPesReceita_;
    picPesReceita_ = new PainelPesquisa(contexto_, picFundo_);
    // This height is provisional: `imgPesRcta_Click()` opens the screen with
    // `Crescimento::Sempre`, which sets its height each time.
    Acomodar(picPesReceita_, kAlturaDesenhoPesquisa);
    connect(picPesReceita_, &PainelPesquisa::MouseMovido, this, &frmPrincipal::RestaurarBotoes);
    connect(picPesReceita_, &PainelPesquisa::ConsultaPronta, this, &frmPrincipal::MostrarConsulta);
    return picPesReceita_;
}

PainelDetalheReceita* frmPrincipal::Detalhe() {
    if (picDetReceita_) return picDetReceita_;
    picDetReceita_ = new PainelDetalheReceita(contexto_, picFundo_);
    Acomodar(picDetReceita_, HistoricoTelas::kAlturaCheia);
    // Steps back out of the editor first, then opens the list with a fresh read. The second call
    // is needed even when the step back already shows the list, since its rows date from before
    // the save or deletion.
    const auto voltarALista = [this] {
        VoltarTela();
        imgLstRcta_Click();
    };
    connect(picDetReceita_, &PainelDetalheReceita::ReceitaGravada, this, voltarALista);
    connect(picDetReceita_, &PainelDetalheReceita::ReceitaExcluida, this, voltarALista);
    return picDetReceita_;
}

// The one way a screen is opened. It does not ask about unsaved changes, so a caller that replaces
// the editor's recipe must call `DeixarEditor()` first. True means that the screen was opened, not
// that `preparar` succeeded, as the outcome of `ExecutarProtegido()` is not looked at.
bool frmPrincipal::AbrirTela(PainelTela* painel, const QString& chave, int altura,
                             Crescimento crescimento, const std::function<void()>& preparar) {
    // This test has to precede the mark, which itself sets the busy state. While the mark lives, a
    // nested call, for example from `preparar`, returns false.
    if (processamento_.blnProcessando()) return false;
    const MarcaOcupado ocupado(processamento_);
    RestaurarBotoes();
    // The starting height is set before `MostrarTela()`, which reads the current heights into the
    // state it applies. Set afterwards, the screen would first appear at its old height.
    if (crescimento == Crescimento::Sempre)
        painel->DefinirAlturaTwips(PainelTela::kAlturaFechada);
    else
        painel->IniciarAbertura();
    MostrarTela(chave);
    // Runs with the screen already switched but before it grows to its final height, so the
    // content is in place when the animation runs.
    ExecutarProtegido(dialogos_, preparar);
    if (crescimento == Crescimento::Sempre)
        painel->Crescer(altura, altura);
    else
        painel->ConcluirAbertura(altura);
    return true;
}

void frmPrincipal::imgLstRcta_Click() {
    AbrirLista({}, false);
}

void frmPrincipal::MostrarConsulta(const CriteriosPesquisa& consulta) {
    AbrirLista(consulta, true);
}

void frmPrincipal::AbrirLista(const CriteriosPesquisa& consulta, bool resultadoPesquisa) {
    PainelListaReceitas* lista = Lista();
    if (!AbrirTela(lista, QStringLiteral("ListaReceitas"), HistoricoTelas::kAlturaCheia,
                   Crescimento::SeFechada, [&] { lista->Mostrar(consulta, resultadoPesquisa); }))
        return;
    if (resultadoPesquisa) {
        // The number of recipes is known only after `Mostrar()` has run inside `AbrirTela()`, so
        // the title set by the switch is replaced here. It goes to the history as well as to the
        // strip, so that a later return to this list can show it too.
        const QString titulo = TituloResultadoPesquisa(lista->QuantidadeReceitas());
        historico_.DefinirTituloAtual(titulo);
        picTitulo_->DefinirTitulo(titulo);
    }
    lista->FocarLista();
}

void frmPrincipal::imgDetRcta_Click() {
    // A busy program is tested first, so no question about saving is asked for an opening that
    // would be refused.
    if (processamento_.blnProcessando() || !DeixarEditor()) return;
    PainelDetalheReceita* detalhe = Detalhe();
    if (AbrirTela(detalhe, QStringLiteral("DetalheReceitas"), HistoricoTelas::kAlturaCheia,
                  Crescimento::SeFechada, [&] { detalhe->LimparReceita(); }))
        detalhe->FocarNome();
}

// The editor is not asked about its changes, because the search screen leaves its recipe in place.
// The choice lists are filled on each opening, so they follow what the book holds by then.
void frmPrincipal::imgPesRcta_Click() {
    PainelPesquisa* pesquisa = Pesquisa();
    if (AbrirTela(pesquisa, QStringLiteral("PesquisaReceitas"), HistoricoTelas::kAlturaSobPesquisa,
                  Crescimento::Sempre, [&] { pesquisa->PreencherListas(); }))
        pesquisa->FocarNome();
}

PainelInternet* frmPrincipal::Internet() {
    if (picWeb_) return picWeb_;
    picWeb_ = new PainelInternet(contexto_, PastaSite(enderecoSite_), picFundo_);
    // Only the mouse is watched; `Acomodar()` is not used because this page covers the whole
    // window and not the area of the other screens.
    ObservarMouse(picWeb_);
    connect(picWeb_, &PainelInternet::PaginaConcluida, this,
            &frmPrincipal::PaginaInternetConcluida);
    return picWeb_;
}

void frmPrincipal::imgInternet_Click() {
    AbrirPaginaInternet(false);
}

void frmPrincipal::AbrirPaginaInternet(bool silenciosa) {
    PainelInternet* web = Internet();
    // When the panel does not open, the screens and the history stay as they were.
    if (!web->Abrir()) return;
    // The online page takes the whole window and forgets the screens.
    historico_.Esvaziar();
    picTitulo_->hide();
    // The screens are hidden, not emptied, so the editor keeps unsaved changes and no question is
    // needed. Those not built yet are null and skipped.
    for (PainelTela* tela :
         {static_cast<PainelTela*>(picDetReceita_), static_cast<PainelTela*>(picLstReceitas_),
          static_cast<PainelTela*>(picPesReceita_)})
        if (tela) tela->hide();
    RestaurarBotoes();
    web->raise();
    // Raised after the page, which would otherwise cover the buttons needed to leave it.
    picToolBar_->raise();
    web->Atualizar(silenciosa);
}

void frmPrincipal::CarregarDetalheReceita(qint64 lngReceita, bool BlnAbrir) {
    PainelDetalheReceita* detalhe = Detalhe();
    // With `BlnAbrir` true only the fields are filled: there is no screen switch, history entry or
    // busy test.
    if (BlnAbrir) return detalhe->CarregarReceita(lngReceita);
    // "NovaReceita" is the key for a stored recipe, here and in `AbrirPagina()`; an empty or
    // imported recipe opens under "DetalheReceitas".
    AbrirTela(detalhe, QStringLiteral("NovaReceita"), HistoricoTelas::kAlturaCheia,
              Crescimento::SeFechada, [&] {
                  // The page lies over the fields, so it has to be hidden before they can be
                  // changed.
                  detalhe->picView()->hide();
                  detalhe->CarregarReceita(lngReceita);
              });
}

void frmPrincipal::CarregarValoresDetalheReceita(int bytTipo) {
    Detalhe()->CarregarValoresDetalheReceita(bytTipo);
}

bool frmPrincipal::DeixarEditor() {
    // An editor that was never built or holds no changes lets the caller go on without a question.
    if (!picDetReceita_ || !picDetReceita_->TemAlteracoes()) return true;
    switch (dialogos_.PerguntarSimNaoCancelar(QStringLiteral("Salvar as alterações da receita?"))) {
        case Resposta::Sim:
            if (!picDetReceita_->SalvarReceita()) return false;
            // The saved recipe may appear in the list, so a list already built is refreshed; one
            // not built reads the book when it first opens.
            if (picLstReceitas_) picLstReceitas_->Atualizar();
            return true;
        case Resposta::Nao:
            // Without this the same changes would still count as unsaved, and the next call would
            // ask about them again.
            picDetReceita_->DescartarAlteracoes();
            return true;
        case Resposta::Cancelar:
            break;
    }
    return false;
}

PainelTela* frmPrincipal::Painel(TipoTela tipo) {
    switch (tipo) {
        case TipoTela::Listagem:
            return Lista();
        case TipoTela::Detalhe:
            return Detalhe();
        case TipoTela::Pesquisa:
            break;
    }
    // The search case leaves the switch and ends here, so the function returns a panel on every
    // path. Like the other two cases, it builds the panel if needed.
    return Pesquisa();
}

EstadoTelas frmPrincipal::LerEstadoTelas() const {
    // A screen not built yet is hidden at its full height.
    EstadoTelas estado;
    // `isHidden()` reads the panel's own flag, so the result does not depend on whether the main
    // window is shown at that moment.
    estado.listaVisivel = picLstReceitas_ && !picLstReceitas_->isHidden();
    estado.detalheVisivel = picDetReceita_ && !picDetReceita_->isHidden();
    estado.pesquisaVisivel = picPesReceita_ && !picPesReceita_->isHidden();
    if (picLstReceitas_) estado.alturaLista = picLstReceitas_->AlturaTwips();
    if (picDetReceita_) estado.alturaDetalhe = picDetReceita_->AlturaTwips();
    estado.tituloVisivel = !picTitulo_->isHidden();
    estado.titulo = picTitulo_->Titulo();
    return estado;
}

void frmPrincipal::AplicarEstadoTelas(const EstadoTelas& estado) {
    const struct {
        TipoTela tipo;
        PainelTela* painel;
        bool visivel;
        // Empty means that the height is left alone, as for the search screen, which sets its own
        // on opening.
        std::optional<int> altura;
    } telas[] = {
        {TipoTela::Listagem, picLstReceitas_, estado.listaVisivel, estado.alturaLista},
        {TipoTela::Detalhe, picDetReceita_, estado.detalheVisivel, estado.alturaDetalhe},
        {TipoTela::Pesquisa, picPesReceita_, estado.pesquisaVisivel, std::nullopt},
    };
    for (const auto& tela : telas) {
        // A screen is built here only if it has to be shown. With `picPesReceita_` null and
        // `pesquisaVisivel` false, for example, the result is null and the loop moves on.
        PainelTela* painel = tela.painel ? tela.painel : tela.visivel ? Painel(tela.tipo) : nullptr;
        if (!painel) continue;
        if (tela.altura && painel->AlturaTwips() != *tela.altura)
            painel->DefinirAlturaTwips(*tela.altura);
        painel->setVisible(tela.visivel);
    }
    picTitulo_->DefinirTitulo(estado.titulo);
    picTitulo_->setVisible(estado.tituloVisivel);
}

void frmPrincipal::MostrarTela(const QString& chave) {
    // The online page covers the window, so it is closed before any screen is shown.
    if (picWeb_) picWeb_->Fechar();
    EstadoTelas estado = LerEstadoTelas();
    // The history works on a copy of the state and changes no widget itself. An empty result means
    // no switch, and the copy is dropped.
    const std::optional<TipoTela> tipo = historico_.MostrarTela(chave, estado);
    if (!tipo) return;
    AplicarEstadoTelas(estado);
    // Visible screens overlap, so the chosen one is put on top, and then the title strip above it.
    Painel(*tipo)->raise();
    picTitulo_->raise();
}

// Does not ask about unsaved changes; the title strip's handler does that before calling, and the
// editor's own signals come after a save or deletion.
void frmPrincipal::VoltarTela() {
    EstadoTelas estado = LerEstadoTelas();
    historico_.VoltarTela(estado);
    AplicarEstadoTelas(estado);
}

void frmPrincipal::CarregarPreviewReceita(qint64 lngReceita) {
    std::optional<Receita> receita;
    // If the read fails, `receita` stays empty and the page is still opened with that empty value.
    ExecutarProtegido(dialogos_, [&] { receita = livro_.LerReceita(lngReceita); });
    AbrirPagina(receita);
}

void frmPrincipal::AbrirPagina(const std::optional<Receita>& receita) {
    PainelDetalheReceita* detalhe = Detalhe();
    if (AbrirTela(detalhe, QStringLiteral("NovaReceita"), HistoricoTelas::kAlturaCheia,
                  Crescimento::SeFechada, [&] { detalhe->MostrarPagina(receita); }))
        detalhe->FocarPagina();
}

// One read serves both views, so the page and the fields under it show the same recipe. The fields
// are overwritten without a question, which is why both callers in `Lista()` go through
// `DeixarEditor()` first.
void frmPrincipal::AbrirReceitaLida(qint64 lngReceita) {
    std::optional<Receita> receita;
    ExecutarProtegido(dialogos_, [&] { receita = livro_.LerReceita(lngReceita); });
    Detalhe()->MostrarReceita(lngReceita, receita);
    AbrirPagina(receita);
}

}  // namespace panelora
