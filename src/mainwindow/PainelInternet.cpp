#include "mainwindow/PainelInternet.h"

#include "core/Ampulheta.h"
#include "core/Twips.h"
#include "mainwindow/AtualizacaoPagina.h"
#include "mainwindow/IndicePagina.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>

namespace panelora {
namespace {

const QColor kAmareloClaro(0xFF, 0xFF, 0xE0);

// The stored page names its pictures by their web address or relative to itself; both are
// read from `temporario`, never from the network.
class NavegadorPagina : public QTextBrowser {
  public:
    NavegadorPagina(QString pasta, QWidget* pai) : QTextBrowser(pai), pasta_(std::move(pasta)) {}

    QVariant loadResource(int tipo, const QUrl& endereco) override {
        if (endereco.scheme() != u"http" && endereco.scheme() != u"https")
            return QTextBrowser::loadResource(tipo, endereco);
        const QString nome = NomeArquivoItem(endereco.path());
        if (nome.isEmpty()) return {};
        return QTextBrowser::loadResource(tipo, QUrl::fromLocalFile(pasta_ + u'/' + nome));
    }

  private:
    QString pasta_;
};

bool EnderecoWeb(const QUrl& endereco) {
    return endereco.scheme() == u"http" || endereco.scheme() == u"https" ||
           endereco.scheme() == u"mailto";
}

}  // namespace

PainelInternet::PainelInternet(const ContextoTela& contexto, const QString& pastaSite, QWidget* pai,
                               LimitesDownload limites)
    : PainelTela(QStringLiteral("picWeb"), pai),
      contexto_(contexto),
      pastaSite_(pastaSite),
      pastaTemporaria_(contexto.pastaAplicacao() + QString::fromUtf16(kPastaTemporaria)),
      lblMsgInternet_(new QLabel(
          QStringLiteral(
              "Procurando o servidor do Panelora na Internet para exibir as novidades..."),
          this)),
      WbBsr1_(new NavegadorPagina(pastaTemporaria_, this)),
      baixador_(new BaixadorArquivos(limites, this)),
      atualizacao_(new AtualizacaoPagina(*baixador_, pastaSite_, pastaTemporaria_, this)) {
    DefinirPosicaoTwips(135, 730, 10860, kAltura);
    DefinirCorFundo(kAmareloClaro);
    hide();

    lblMsgInternet_->setObjectName(QStringLiteral("lblMsgInternet"));
    lblMsgInternet_->setGeometry(RetanguloTwips(3397, 3420, 4470, 510));
    lblMsgInternet_->setAlignment(Qt::AlignCenter);
    lblMsgInternet_->setWordWrap(true);
    QFont negrito = lblMsgInternet_->font();
    negrito.setBold(true);
    lblMsgInternet_->setFont(negrito);

    WbBsr1_->setObjectName(QStringLiteral("WbBsr1"));
    WbBsr1_->setOpenLinks(false);
    WbBsr1_->hide();
    // Only web addresses leave the program; a relative link belongs to the site folder.
    connect(WbBsr1_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        if (link.isRelative() && link.path().isEmpty() && link.hasFragment())
            return WbBsr1_->scrollToAnchor(link.fragment());
        const QUrl endereco = link.isRelative() ? QUrl(pastaSite_).resolved(link) : link;
        if (EnderecoWeb(endereco)) contexto_.dialogos.AbrirNoSistema(endereco.toString());
    });
    connect(atualizacao_, &AtualizacaoPagina::Concluida, this, &PainelInternet::ExibirPagina);
}

PainelInternet::~PainelInternet() = default;

bool PainelInternet::Abrir() {
    if (contexto_.processamento.blnProcessando()) return false;
    ocupado_.emplace(contexto_.processamento);
    if (isHidden()) DefinirAlturaTwips(kAlturaFechada);
    show();
    return true;
}

void PainelInternet::Atualizar(bool silenciosa) {
    silenciosa_ = silenciosa;
    if (AlturaTwips() == kAlturaFechada) Crescer(kAltura, kAltura);
    QCoreApplication::processEvents();
    DefinirAlturaTwips(kAltura);
    MostrarAmpulheta();
    atualizacao_->AtualizarPaginaInternet();
}

void PainelInternet::ExibirPagina() {
    EsconderAmpulheta();
    const QString pagina = pastaTemporaria_ + u'/' + QString::fromUtf16(kArquivoPagina);
    if (QFileInfo::exists(pagina)) {
        WbBsr1_->setGeometry(RetanguloTwips(-30, 0, 10860, kAltura - 10));
        WbBsr1_->show();
        WbBsr1_->raise();
        const QUrl endereco = QUrl::fromLocalFile(pagina);
        // The same address again is the fresh copy just fetched.
        if (WbBsr1_->source() == endereco)
            WbBsr1_->reload();
        else
            WbBsr1_->setSource(endereco, QTextDocument::HtmlResource);
        ocupado_.reset();
    } else {
        ocupado_.reset();
        if (!silenciosa_)
            contexto_.dialogos.Mensagem(QStringLiteral("Sem Conexão com a Internet"),
                                        IconeMensagem::Informacao);
        hide();
    }
    Q_EMIT PaginaConcluida();
}

void PainelInternet::Fechar() {
    hide();
    WbBsr1_->hide();
}

}  // namespace panelora
