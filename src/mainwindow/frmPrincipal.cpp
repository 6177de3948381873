/*
 * Builds the main window and routes tool-bar clicks, window events and the results of import,
 * restore and sync to the screens. The helper objects share `contexto_`, which carries the book,
 * the dialogs, the busy state and the message panel. Two checks guard the work here:
 * `processamento_` turns an action away while another runs, and `DeixarEditor()` settles unsaved
 * changes before the editor's recipe is replaced or the window closes. Screens are opened through
 * `AbrirTela()`, and `historico_` tells which one is current, which decides what printing and
 * sending act on.
 */
#include "mainwindow/frmPrincipal.h"

#include "backup/CopiaSeguranca.h"
#include "core/Ampulheta.h"
#include "core/Dicas.h"
#include "core/MostrarErro.h"
#include "core/PainelMensagem.h"
#include "core/PainelTela.h"
#include "core/RegiaoJanela.h"
#include "core/SeparadorDecimal.h"
#include "core/Twips.h"
#include "editor/PainelDetalheReceita.h"
#include "editor/QuadroFigura.h"
#include "exchange/EnvioEmailPacote.h"
#include "exchange/EnvioEmailReceita.h"
#include "exchange/EnvioPacote.h"
#include "livro/ArquivoFigura.h"
#include "livro/EsquemaBanco.h"
#include "mainwindow/ArrastoJanela.h"
#include "mainwindow/BarraFerramentas.h"
#include "mainwindow/FaixaTitulo.h"
#include "mainwindow/FundoPrincipal.h"
#include "mainwindow/ImportacaoReceitaWeb.h"
#include "mainwindow/ImpressaoJanela.h"
#include "mainwindow/PainelListaReceitas.h"
#include "mainwindow/SincroniaJanela.h"
#include "render/ReceitaImpressa.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace panelora {

// Members are initialised in the order the class declares them, and several depend on it: `livro_`
// needs `banco_`, the panels need `picFundo_` as parent, `contexto_` needs `livro_`,
// `processamento_` and `*picMsg_`, and `sincronia_` needs `contexto_`. Moving a declaration in the
// class can break this. The database name is appended straight to `caminhoAplicacao`, so that path
// has to end with a slash.
frmPrincipal::frmPrincipal(const DependenciasPrincipal& dependencias)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      dialogos_(dependencias.dialogos),
      enderecoSite_(dependencias.enderecoSite),
      banco_(dependencias.caminhoAplicacao + QString::fromUtf16(kNomeArquivoBanco),
             AvisoOcupadoAmpulheta),
      livro_(banco_, dependencias.caminhoAplicacao),
      picFundo_(new FundoPrincipal(this)),
      picToolBar_(new BarraFerramentas(picFundo_)),
      picTitulo_(new FaixaTitulo(picFundo_)),
      picMsg_(new PainelMensagem(picFundo_)),
      contexto_{livro_,         dialogos_, dependencias.local, SeparadorDecimal(dependencias.local),
                processamento_, *picMsg_,  dependencias.hoje},
      TimerWeb_(new QTimer(this)),
      sincronia_(new SincroniaJanela(
          contexto_, *picMsg_,
          // A new recipe being typed is nothing a sync would change.
          [this] {
              // Read anew on each call, as the editor may not be built yet. The only case that
              // gives false is a stored recipe with unsaved changes.
              return !picDetReceita_ || !picDetReceita_->IdReceita() ||
                     !picDetReceita_->TemAlteracoes();
          },
          this)) {
    // `RestaurarBotoes()` passes this name to the tool bar, so it must differ from the name of any
    // button.
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Panelora"));
    setFixedSize(RetanguloTwips(0, 0, 11265, 7800).size());
    setMouseTracking(true);

    MostrarDica(dependencias.sementeDicas);
    picFundo_->lblEntrada()->setText(QStringLiteral("Panelora 2005"));
    TimerWeb_->setObjectName(QStringLiteral("TimerWeb"));
    TimerWeb_->setSingleShot(true);
    TimerWeb_->setInterval(500);
    connect(TimerWeb_, &QTimer::timeout, this, [this] {
        // `deleteLater()` is used because this runs inside the timer's own signal, where deleting
        // it at once would be unsafe. The null pointer then tells `showEvent()` that the automatic
        // opening is done.
        TimerWeb_->deleteLater();
        TimerWeb_ = nullptr;
        AbrirPaginaInternet(true);
    });

    // A frameless window has no system title bar to be dragged by, so these areas are given to the
    // drag helper instead. The casts give the braced list a single element type, without which the
    // loop does not compile.
    auto* arrasto = new ArrastoJanela(this);
    for (QWidget* alca : {static_cast<QWidget*>(picFundo_->lblEntrada()),
                          static_cast<QWidget*>(picFundo_), static_cast<QWidget*>(picToolBar_)})
        arrasto->Observar(alca);
    for (QWidget* elemento :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(picFundo_),
          static_cast<QWidget*>(picToolBar_), static_cast<QWidget*>(picTitulo_)})
        ObservarMouse(elemento);

    // The signal names the button under the mouse, and the tool bar resets its buttons with that
    // name.
    connect(picToolBar_, &BarraFerramentas::MouseSobreBotao, picToolBar_,
            &BarraFerramentas::RestaurarBotoes);
    connect(picToolBar_, &BarraFerramentas::BotaoClicado, this, &frmPrincipal::AoClicarBotao);
    copiaSeguranca_ = new CopiaSeguranca(contexto_, this);
    importacaoWeb_ = new ImportacaoReceitaWeb(dialogos_, dependencias.caminhoAplicacao, this);
    connect(importacaoWeb_, &ImportacaoReceitaWeb::ReceitaLida, this,
            [this](const Receita& receita, const QString& figura) {
                // The busy test comes first, so the user is not asked about saving for an import
                // that `AbrirTela()` would then refuse. The lambda passed below may capture locals
                // by reference because `AbrirTela()` runs it before returning.
                if (processamento_.blnProcessando() || !DeixarEditor()) return;
                PainelDetalheReceita* detalhe = Detalhe();
                if (AbrirTela(detalhe, QStringLiteral("DetalheReceitas"),
                              HistoricoTelas::kAlturaCheia, Crescimento::SeFechada,
                              [&] { detalhe->MostrarReceitaNova(receita, figura); }))
                    detalhe->FocarNome();
            });
    setAcceptDrops(true);
    connect(copiaSeguranca_, &CopiaSeguranca::LivroRestaurado, this, &frmPrincipal::EsquecerTelas);
    connect(sincronia_, &SincroniaJanela::LivroAlterado, this,
            &frmPrincipal::ReceitasSincronizadas);
    connect(picTitulo_, &FaixaTitulo::Voltar, this, [this] {
        // Going back from the editor leaves its recipe; from any other screen it does not.
        if (historico_.TipoAtual() == TipoTela::Detalhe && !DeixarEditor()) return;
        VoltarTela();
    });
    connect(picFundo_, &FundoPrincipal::CreditosClicados, this,
            [this] { dialogos_.AbrirNoSistema(enderecoSite_); });

    // `primaryScreen()` is null when no screen is attached; the window then stays where the system
    // puts it.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

frmPrincipal::~frmPrincipal() = default;

// The generator is local and seeded on each call, so the same seed gives the same tip.
void frmPrincipal::MostrarDica(unsigned semente) {
    picFundo_->PosicionarCreditos();
    std::mt19937 gerador(semente);
    picFundo_->lblDica()->setText(TextoDica(SortearDica(gerador), enderecoSite_));
}

// Without mouse tracking Qt sends move events only while a button is held, and hovering would go
// unnoticed.
void frmPrincipal::ObservarMouse(QWidget* elemento) {
    elemento->setMouseTracking(true);
    elemento->installEventFilter(this);
}

// The filter only watches: it passes on the base class result, so the event still reaches the
// widget it was meant for.
bool frmPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove) RestaurarBotoes();
    return QWidget::eventFilter(objeto, evento);
}

void frmPrincipal::RestaurarBotoes() {
    // The window's own name matches no button, so none is left highlighted.
    picToolBar_->RestaurarBotoes(objectName());
}

void frmPrincipal::PintarDegrade() {
    picToolBar_->PintarDegrade();
    picTitulo_->PintarDegrade();
}

// Builds the window mask from the direct child widgets. Children that are not widgets, such as the
// timer, fail the cast, and dialogs that have this window as parent are left out by `isWindow()`.
// A minimized window is skipped; `changeEvent()` calls this again when the window state changes.
void frmPrincipal::AjustarRegiaoJanela() {
    if (isMinimized()) return;
    std::vector<ControleJanela> controles;
    for (QObject* filho : children()) {
        auto* controle = qobject_cast<QWidget*>(filho);
        if (controle && !controle->isWindow())
            controles.push_back({controle->objectName(), controle->geometry()});
    }
    setMask(RegiaoJanela(frameGeometry().size(), size(), controles));
}

void frmPrincipal::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            PintarDegrade();
        else
            RestaurarBotoes();
    } else if (evento->type() == QEvent::WindowStateChange) {
        AjustarRegiaoJanela();
    }
    QWidget::changeEvent(evento);
}

// Ignoring the event keeps the window open, which is what happens when the user cancels or the
// save is refused.
void frmPrincipal::closeEvent(QCloseEvent* evento) {
    if (DeixarEditor())
        evento->accept();
    else
        evento->ignore();
}

void frmPrincipal::resizeEvent(QResizeEvent* evento) {
    AjustarRegiaoJanela();
    QWidget::resizeEvent(evento);
}

void frmPrincipal::showEvent(QShowEvent* evento) {
    AjustarRegiaoJanela();
    // A window can be shown more than once. The null test keeps the page from opening by itself a
    // second time, and the `isActive()` test keeps a second show within the 500 ms from restarting
    // the count.
    if (TimerWeb_ && !TimerWeb_->isActive()) TimerWeb_->start();
    QWidget::showEvent(evento);
}

void frmPrincipal::PrepararLivro() {
    // The mark lasts until the end of the function, so `AbrirTela()` opens no screen while the
    // index is being made.
    const MarcaOcupado ocupado(processamento_);
    ExecutarProtegido(dialogos_, [this] { livro_.PrepararIndice(&contexto_.progresso); });
}

void frmPrincipal::SincronizarPastaLembrada() {
    sincronia_->SincronizarAoIniciar();
}

// The list is refreshed whatever the editor holds, while the editor is read again only for a
// stored recipe without changes.
void frmPrincipal::ReceitasSincronizadas() {
    if (picLstReceitas_)
        ExecutarProtegido(dialogos_, [this] { picLstReceitas_->AtualizarMantendoSelecao(); });
    // Fields that hold no change are read again, so a later save starts from what the sync
    // brought instead of writing the older recipe over it.
    if (!picDetReceita_ || picDetReceita_->TemAlteracoes()) return;
    const std::optional<qint64> id = picDetReceita_->IdReceita();
    if (!id) return;
    std::optional<Receita> receita;
    ExecutarProtegido(dialogos_, [&] { receita = livro_.LerReceita(*id); });
    // Noted before the fields are refilled, so a recipe open as a page ends as a page again.
    // `isHidden()` looks at the page's own flag; `isVisible()` would also be false whenever the
    // detail screen around it is hidden.
    const bool pagina = !picDetReceita_->picView()->isHidden();
    picDetReceita_->MostrarReceita(*id, receita);
    if (pagina) picDetReceita_->MostrarPagina(receita);
}

// The hover is reset here for the actions whose handler does not do it; the others reset it on
// their own way, mostly inside `AbrirTela()`.
void frmPrincipal::AoClicarBotao(AcaoBarra acao) {
    switch (acao) {
        case AcaoBarra::Listar:
            return imgLstRcta_Click();
        case AcaoBarra::NovaReceita:
            return imgDetRcta_Click();
        case AcaoBarra::Pesquisar:
            return imgPesRcta_Click();
        case AcaoBarra::Internet:
            return imgInternet_Click();
        case AcaoBarra::Backup:
            RestaurarBotoes();
            return copiaSeguranca_->imgBackup_Click();
        case AcaoBarra::Restaurar:
            RestaurarBotoes();
            return copiaSeguranca_->imgRestore_Click();
        case AcaoBarra::Imprimir:
            return imgImpressao_Click();
        case AcaoBarra::Minimizar:
            RestaurarBotoes();
            return showMinimized();
        case AcaoBarra::Sair:
            // Ending the program goes through the same question as closing the window, and has to
            // ask before the call that ends it.
            if (!DeixarEditor()) return;
            return dialogos_.EncerrarPrograma();
        case AcaoBarra::EnviarReceita:
            RestaurarBotoes();
            return imgEmail_Click(contexto_, ReceitaNoDetalhe());
        case AcaoBarra::EnviarPacote:
            RestaurarBotoes();
            return imgTransmit_Click();
    }
}

// Gives the recipe and picture as the fields hold them now, saved or not. It is empty when another
// screen is current, even if the editor still holds a recipe behind it.
std::optional<ReceitaMostrada> frmPrincipal::ReceitaNoDetalhe() const {
    if (historico_.TipoAtual() != TipoTela::Detalhe || !picDetReceita_) return std::nullopt;
    return ReceitaMostrada{picDetReceita_->ReceitaDosCampos(),
                           picDetReceita_->fraFigura()->EstadoFigura()};
}

void frmPrincipal::EsquecerTelas() {
    // Only the visible flags change; the heights and title read here go back as they were. With
    // all flags false, `AplicarEstadoTelas()` builds no screen that was not built before.
    EstadoTelas estado = LerEstadoTelas();
    estado.listaVisivel = estado.detalheVisivel = estado.pesquisaVisivel = false;
    estado.tituloVisivel = false;
    AplicarEstadoTelas(estado);
    historico_.Esvaziar();
}

ImpressaoJanela& frmPrincipal::Impressao() {
    // Built on the first print and kept for later ones.
    if (!impressao_) impressao_ = std::make_unique<ImpressaoJanela>(contexto_, enderecoSite_, this);
    return *impressao_;
}

// Prints the stored recipe by its id, unlike `imgImpressao_Click()` on the detail screen, which
// prints the fields.
void frmPrincipal::mnuImprimirReceita_Click(qint64 idReceita) {
    if (processamento_.blnProcessando()) return;
    Impressao().ImprimirReceitas(QStringLiteral("Efetuando Impressão da Receita..."), {idReceita});
}

void frmPrincipal::imgImpressao_Click() {
    RestaurarBotoes();
    if (processamento_.blnProcessando()) return;
    const std::optional<TipoTela> tipo = historico_.TipoAtual();
    // No current screen, or the search screen, leaves nothing to print. After this test and the
    // list branch below, only the detail screen remains.
    if (!tipo || *tipo == TipoTela::Pesquisa)
        return dialogos_.Mensagem(
            QStringLiteral("É Necessário ter a Receita Aberta na Tela para Executar a Impressão!"),
            IconeMensagem::Informacao);
    if (*tipo == TipoTela::Listagem) {
        const std::vector<qint64> ids = Lista()->ReceitasSelecionadas();
        if (ids.empty())
            return dialogos_.Mensagem(
                QStringLiteral("Selecione pelo menos 1 (uma) Receita para Imprimir!"),
                IconeMensagem::Informacao);
        return Impressao().ImprimirReceitas(QStringLiteral("Efetuando Impressão das Receitas..."),
                                            ids);
    }
    // The recipe on screen prints as its fields show it, saved or not.
    ReceitaImpressa receita;
    ExecutarProtegido(dialogos_, [&] { receita = Detalhe()->ReceitaNaTela(); });
    Impressao().ImprimirReceita(receita);
}

void frmPrincipal::imgTransmit_Click() {
    EnvioPacote envio(contexto_,
                      {[this] { return historico_.TipoAtual() == TipoTela::Listagem; },
                       [this] {
                           // A list that is missing or hidden is opened in full, on all stored
                           // recipes. One that is already there is only brought forward, because
                           // opening it again would read it anew instead of keeping what the user
                           // has selected.
                           if (!picLstReceitas_ || picLstReceitas_->isHidden())
                               return imgLstRcta_Click();
                           MostrarTela(QStringLiteral("ListaReceitas"));
                       },
                       [this] {
                           // Uses the pointer and not `Lista()`, so that asking for the selection
                           // does not build the list; an unbuilt list counts as nothing selected.
                           return picLstReceitas_ ? picLstReceitas_->ReceitasSelecionadas()
                                                  : std::vector<qint64>{};
                       }},
                      [this](const QString& pacote, const NomesPacote& nomes) {
                          EnviarEmailPacote(dialogos_, contexto_.progresso,
                                            contexto_.PastaAplicacao(), pacote, nomes);
                      });
    envio.imgTransmit_Click();
}

}  // namespace panelora
