#include "mainwindow/PainelInternet.h"

#include "core/Twips.h"
#include "livro/ArquivoTrabalho.h"
#include "mainwindow/AtualizacaoPagina.h"
#include "mainwindow/IndicePagina.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>
#include <QUrl>

#include <sys/stat.h>

namespace panelora {
namespace {

const QColor kAmareloClaro(0xFF, 0xFF, 0xE0);

bool Tipo(const QString& caminho, mode_t tipo) {
    struct stat estado {};
    return ::lstat(QFile::encodeName(caminho).constData(), &estado) == 0 &&
           (estado.st_mode & S_IFMT) == tipo;
}

// The stored page names its pictures by their web address or relative to itself; both are
// read from `temporario`, never from the network. Nothing else is read: the page comes from
// outside, and a device, a link or a huge file named in it must not be.
class NavegadorPagina : public QTextBrowser {
  public:
    NavegadorPagina(QString pasta, qint64 maior, QWidget* pai)
        : QTextBrowser(pai), pasta_(QDir::cleanPath(pasta)), maior_(maior) {}

    QVariant loadResource(int, const QUrl& endereco) override {
        const QString caminho = CaminhoNaPasta(endereco);
        if (caminho.isEmpty() || !Tipo(pasta_, S_IFDIR) || !Tipo(caminho, S_IFREG)) return {};
        QFile arquivo(caminho);
        if (arquivo.size() > maior_ || !arquivo.open(QIODevice::ReadOnly)) return {};
        return arquivo.read(maior_);
    }

  private:
    // The file of `temporario` an address stands for; empty for any other.
    QString CaminhoNaPasta(const QUrl& endereco) const {
        QString nome;
        if (endereco.scheme() == u"http" || endereco.scheme() == u"https") {
            nome = NomeArquivoItem(endereco.path());
        } else {
            const QUrl local = endereco.isRelative() ? source().resolved(endereco) : endereco;
            if (!local.isLocalFile()) return {};
            const QFileInfo info(QDir::cleanPath(local.toLocalFile()));
            if (info.path() != pasta_) return {};
            nome = info.fileName();
        }
        if (!NomeArquivoSimples(nome)) return {};
        return pasta_ + u'/' + nome;
    }

    QString pasta_;
    qint64 maior_;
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
      pastaTemporaria_(contexto.PastaAplicacao() + QString::fromUtf16(kPastaTemporaria)),
      baixador_(new BaixadorArquivos(limites, this)),
      atualizacao_(new AtualizacaoPagina(*baixador_, pastaSite_, contexto.PastaAplicacao(), this)),
      lblMsgInternet_(new QLabel(
          QStringLiteral(
              "Procurando o servidor do Panelora na Internet para exibir as novidades..."),
          this)),
      // As big as a download may be, with the CR LF stored after it.
      WbBsr1_(new NavegadorPagina(pastaTemporaria_, limites.bytes + 2, this)) {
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
    if (isHidden()) DefinirAlturaTwips(kAlturaFechada);
    show();
    return true;
}

void PainelInternet::Atualizar(bool silenciosa) {
    silenciosa_ = silenciosa;
    {
        // Only while it grows: the fetch itself leaves every button free.
        const MarcaOcupado ocupado(contexto_.processamento);
        if (AlturaTwips() == kAlturaFechada) Crescer(kAltura, kAltura);
        QCoreApplication::processEvents();
        DefinirAlturaTwips(kAltura);
    }
    atualizacao_->AtualizarPaginaInternet();
}

void PainelInternet::ExibirPagina() {
    // Another screen was opened meanwhile: it stays.
    if (isHidden()) return Q_EMIT PaginaConcluida();
    if (atualizacao_->PastaRecusada()) {
        hide();
        if (!silenciosa_)
            contexto_.dialogos.Mensagem(TextoPastaInsegura(pastaTemporaria_),
                                        IconeMensagem::Critico);
        return Q_EMIT PaginaConcluida();
    }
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
    } else {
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
