#include "mainwindow/frmPrincipal.h"

#include "core/Dicas.h"
#include "core/MostrarErro.h"
#include "core/PainelMensagem.h"
#include "core/RegiaoJanela.h"
#include "core/SeparadorDecimal.h"
#include "core/Twips.h"
#include "core/ArquivoFigura.h"
#include "editor/ListaEditor.h"
#include "editor/PainelDetalheReceita.h"
#include "mainwindow/ArrastoJanela.h"
#include "mainwindow/BarraFerramentas.h"
#include "mainwindow/FaixaTitulo.h"
#include "mainwindow/FundoPrincipal.h"
#include "mainwindow/PainelListaReceitas.h"
#include "search/PainelPesquisa.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace panelora {
namespace {

constexpr int kEsquerdaPaineis = 135;
constexpr int kLarguraPaineis = 10860;
constexpr int kTopoPaineis = 1035;
// In the design the screens wait to the right, outside the window, until start-up.
constexpr int kEsquerdaForaDaJanela = 11400;
const QColor kCianoClaro(0xE0, 0xFF, 0xFF);
const QColor kAmareloClaro(0xFF, 0xFF, 0xE0);

}  // namespace

frmPrincipal::frmPrincipal(const DependenciasPrincipal& dependencias)
    : QWidget(nullptr, Qt::FramelessWindowHint),
      dialogos_(dependencias.dialogos),
      enderecoSite_(dependencias.enderecoSite),
      geral_(dependencias.caminhoAplicacao, SeparadorDecimal(dependencias.local)),
      picFundo_(new FundoPrincipal(this)),
      picToolBar_(new BarraFerramentas(picFundo_)),
      picTitulo_(new FaixaTitulo(picFundo_)),
      picLstReceitas_(new PainelListaReceitas(geral_, *this, dialogos_, picFundo_)),
      picPesReceita_(new PainelPesquisa(geral_, *this, dialogos_, picFundo_)),
      picDetReceita_(
          new PainelDetalheReceita(geral_, *this, dialogos_, dependencias.hoje, picFundo_)),
      picWeb_(new PainelTela(QStringLiteral("picWeb"), picFundo_)),
      picMsg_(new PainelMensagem(picFundo_)) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Panelora"));
    setFixedSize(RetanguloTwips(0, 0, 11265, 7800).size());
    setMouseTracking(true);

    MostrarDica(dependencias.sementeDicas);
    picFundo_->lblEntrada()->setText(QStringLiteral("Panelora 2005"));
    PosicionarPaineis();

    auto* arrasto = new ArrastoJanela(this);
    for (QWidget* alca : {static_cast<QWidget*>(picFundo_->lblEntrada()),
                          static_cast<QWidget*>(picFundo_), static_cast<QWidget*>(picToolBar_)})
        arrasto->Observar(alca);
    for (QWidget* elemento :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(picFundo_),
          static_cast<QWidget*>(picToolBar_), static_cast<QWidget*>(picTitulo_),
          static_cast<QWidget*>(picLstReceitas_), static_cast<QWidget*>(picPesReceita_),
          static_cast<QWidget*>(picDetReceita_), static_cast<QWidget*>(picWeb_)})
        ObservarMouse(elemento);

    connect(picToolBar_, &BarraFerramentas::MouseSobreBotao, picToolBar_,
            &BarraFerramentas::RestaurarBotoes);
    connect(picToolBar_, &BarraFerramentas::BotaoClicado, this, &frmPrincipal::AoClicarBotao);
    connect(picTitulo_, &FaixaTitulo::Voltar, this, &frmPrincipal::VoltarTela);
    connect(picFundo_, &FundoPrincipal::CreditosClicados, this,
            [this] { dialogos_.AbrirNoSistema(enderecoSite_); });
    connect(picLstReceitas_, &PainelListaReceitas::AlterarReceita, this, [this](qint64 id) {
        CarregarValoresDetalheReceita(0);
        CarregarDetalheReceita(id, false);
    });

    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
}

frmPrincipal::~frmPrincipal() = default;

void frmPrincipal::MostrarDica(unsigned semente) {
    picFundo_->PosicionarCreditos();
    std::mt19937 gerador(semente);
    picFundo_->lblDica()->setText(TextoDica(SortearDica(gerador), enderecoSite_));
}

void frmPrincipal::PosicionarPaineis() {
    picLstReceitas_->DefinirPosicaoTwips(kEsquerdaForaDaJanela, kTopoPaineis, kLarguraPaineis,
                                         6540);
    picPesReceita_->DefinirPosicaoTwips(kEsquerdaForaDaJanela, kTopoPaineis, kLarguraPaineis, 3840);
    picDetReceita_->DefinirPosicaoTwips(kEsquerdaForaDaJanela, kTopoPaineis, kLarguraPaineis, 6540);
    picWeb_->DefinirPosicaoTwips(kEsquerdaPaineis, 730, kLarguraPaineis, 6930);
    picWeb_->DefinirCorFundo(kAmareloClaro);
    for (PainelTela* painel :
         {static_cast<PainelTela*>(picDetReceita_), static_cast<PainelTela*>(picPesReceita_),
          static_cast<PainelTela*>(picLstReceitas_)}) {
        painel->DefinirEsquerdaTwips(kEsquerdaPaineis);
        painel->hide();
    }
    picWeb_->hide();
}

void frmPrincipal::ObservarMouse(QWidget* elemento) {
    elemento->setMouseTracking(true);
    elemento->installEventFilter(this);
}

bool frmPrincipal::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove) RestaurarBotoes();
    return QWidget::eventFilter(objeto, evento);
}

void frmPrincipal::RestaurarBotoes() {
    picToolBar_->RestaurarBotoes(objectName());
}

void frmPrincipal::PintarDegrade() {
    picToolBar_->PintarDegrade();
    picTitulo_->PintarDegrade();
}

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

void frmPrincipal::resizeEvent(QResizeEvent* evento) {
    AjustarRegiaoJanela();
    QWidget::resizeEvent(evento);
}

void frmPrincipal::showEvent(QShowEvent* evento) {
    AjustarRegiaoJanela();
    QWidget::showEvent(evento);
}

PainelTela* frmPrincipal::Painel(TipoTela tipo) const {
    switch (tipo) {
        case TipoTela::Listagem:
            return picLstReceitas_;
        case TipoTela::Detalhe:
            return picDetReceita_;
        case TipoTela::Pesquisa:
            break;
    }
    return picPesReceita_;
}

EstadoTelas frmPrincipal::LerEstadoTelas() const {
    EstadoTelas estado;
    estado.listaVisivel = !picLstReceitas_->isHidden();
    estado.detalheVisivel = !picDetReceita_->isHidden();
    estado.pesquisaVisivel = !picPesReceita_->isHidden();
    estado.alturaLista = picLstReceitas_->AlturaTwips();
    estado.alturaDetalhe = picDetReceita_->AlturaTwips();
    estado.tituloVisivel = !picTitulo_->isHidden();
    estado.titulo = picTitulo_->Titulo();
    return estado;
}

void frmPrincipal::AplicarEstadoTelas(const EstadoTelas& estado) {
    if (picLstReceitas_->AlturaTwips() != estado.alturaLista)
        picLstReceitas_->DefinirAlturaTwips(estado.alturaLista);
    if (picDetReceita_->AlturaTwips() != estado.alturaDetalhe)
        picDetReceita_->DefinirAlturaTwips(estado.alturaDetalhe);
    picLstReceitas_->setVisible(estado.listaVisivel);
    picDetReceita_->setVisible(estado.detalheVisivel);
    picPesReceita_->setVisible(estado.pesquisaVisivel);
    picTitulo_->DefinirTitulo(estado.titulo);
    picTitulo_->setVisible(estado.tituloVisivel);
}

void frmPrincipal::MostrarTela(const QString& chave) {
    picWeb_->hide();
    EstadoTelas estado = LerEstadoTelas();
    const std::optional<TipoTela> painel = historico_.MostrarTela(chave, estado);
    if (!painel) return;
    AplicarEstadoTelas(estado);
    Painel(*painel)->raise();
    picTitulo_->raise();
}

void frmPrincipal::VoltarTela() {
    EstadoTelas estado = LerEstadoTelas();
    historico_.VoltarTela(estado);
    AplicarEstadoTelas(estado);
}

void frmPrincipal::imgLstRcta_Click() {
    picLstReceitas_->imgLstRcta_Click();
}

void frmPrincipal::DefinirConsultaLista(ConsultaLista consulta) {
    picLstReceitas_->DefinirConsultaLista(std::move(consulta));
}

bool frmPrincipal::LocalizarValorCombo(const QComboBox* combo, const QString& valor) const {
    return panelora::LocalizarValorCombo(combo, valor);
}

void frmPrincipal::imgDetRcta_Click() {
    picDetReceita_->imgDetRcta_Click();
}

void frmPrincipal::CarregarDetalheReceita(qint64 lngReceita, bool BlnAbrir) {
    picDetReceita_->CarregarDetalheReceita(lngReceita, BlnAbrir);
}

void frmPrincipal::CarregarValoresDetalheReceita(int bytTipo) {
    picDetReceita_->CarregarValoresDetalheReceita(bytTipo);
}

QString frmPrincipal::PegarNomeArquivo(const QString& codReceita) {
    QString nome;
    ExecutarProtegido(dialogos_, [&] {
        nome = panelora::PegarNomeArquivo(geral_.banco, codReceita.toLongLong());
    });
    return nome;
}

void frmPrincipal::ApagarFigura(qint64 lngReceita) {
    panelora::ApagarFigura(geral_.banco, geral_.caminhoAplicacao, lngReceita);
}

void frmPrincipal::AoClicarBotao(const QString& nome) {
    if (nome == u"imgLstRcta") {
        imgLstRcta_Click();
    } else if (nome == u"imgDetRcta") {
        imgDetRcta_Click();
    } else if (nome == u"imgPesRcta") {
        picPesReceita_->imgPesRcta_Click();
    } else if (nome == u"imgMinimize") {
        RestaurarBotoes();
        showMinimized();
    } else if (nome == u"imgSaida") {
        dialogos_.EncerrarPrograma();
    }
}

}  // namespace panelora
