#include "web/BaixadorArquivos.h"

#include "panelora/config.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace panelora {
namespace {

// One manager for the program, as Qt advises, kept until the process ends: destroying one
// stops its HTTP thread at once, and what that thread had not yet ended (a request being
// aborted, a connection being closed) is lost with everything it holds.
QNetworkAccessManager& RedePrograma() {
    static QNetworkAccessManager* const rede = [] {
        auto* manager = new QNetworkAccessManager;
        manager->setProxy(QNetworkProxy::NoProxy);
        return manager;
    }();
    Q_ASSERT(QThread::currentThread() == rede->thread());
    return *rede;
}

}  // namespace

BaixadorArquivos::BaixadorArquivos(LimitesDownload limites, QObject* pai)
    : QObject(pai), limites_(limites) {}

void BaixadorArquivos::BaixarArquivo(const QString& endereco, Resposta pronto) {
    Baixar(endereco, [pronto = std::move(pronto)](ArquivoBaixado arquivo) {
        pronto(arquivo.erro.isEmpty() ? std::optional(std::move(arquivo.corpo)) : std::nullopt);
    });
}

void BaixadorArquivos::Baixar(const QString& endereco, RespostaCompleta pronto) {
    const QUrl url(endereco);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) {
        QTimer::singleShot(0, this, [pronto = std::move(pronto), endereco] {
            pronto(
                {{}, {}, {}, QStringLiteral("Endereço recusado (só http e https): ") + endereco});
        });
        return;
    }
    QNetworkRequest pedido(url);
    pedido.setHeader(QNetworkRequest::UserAgentHeader, QString::fromUtf16(config::kAgente));
    // Counted here: Qt ends a chain past its limit on an unfollowed answer, not an error.
    pedido.setMaximumRedirectsAllowed(limites_.redirecionamentos + 1);
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* resposta = RedePrograma().get(pedido);
    // Ours, so that going away ends our downloads and no one else's.
    resposta->setParent(this);
    auto erro = std::make_shared<QString>();
    auto semResposta = std::make_shared<bool>(false);
    const auto desistir = [resposta, erro](QString motivo) {
        if (erro->isEmpty()) *erro = std::move(motivo);
        resposta->abort();
    };
    // A redirect stays on HTTP(S), so a server cannot point us at a local file.
    auto redirecionamentos = std::make_shared<int>(0);
    connect(resposta, &QNetworkReply::redirected, this,
            [this, resposta, desistir, redirecionamentos](const QUrl& destino) {
                if (++*redirecionamentos > limites_.redirecionamentos)
                    desistir(QStringLiteral("Redirecionamentos demais."));
                else if (destino.scheme() == u"http" || destino.scheme() == u"https")
                    Q_EMIT resposta->redirectAllowed();
                else
                    desistir(QStringLiteral("Redirecionamento recusado: ") + destino.toString());
            });

    auto* prazo = new QTimer(resposta);
    prazo->setSingleShot(true);
    connect(prazo, &QTimer::timeout, resposta, [desistir, semResposta] {
        *semResposta = true;
        desistir(QStringLiteral("O servidor não respondeu a tempo."));
    });
    prazo->start(limites_.tempo);

    // Read as it arrives, so a body past the limit is dropped before it is held whole.
    auto corpo = std::make_shared<QByteArray>();
    const auto conferir = [this, desistir](qint64 tamanho) {
        if (tamanho > limites_.bytes)
            desistir(QStringLiteral("O arquivo passa de %1 MB.").arg(limites_.bytes >> 20));
    };
    connect(resposta, &QNetworkReply::metaDataChanged, this, [resposta, conferir] {
        conferir(resposta->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(resposta, &QIODevice::readyRead, this, [resposta, corpo, conferir] {
        corpo->append(resposta->readAll());
        conferir(corpo->size());
    });
    connect(resposta, &QNetworkReply::finished, this,
            [resposta, corpo, erro, redirecionamentos, semResposta, pronto = std::move(pronto)] {
                resposta->deleteLater();
                const int status =
                    resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                if (!erro->isEmpty()) {
                } else if (resposta->error() == QNetworkReply::ProtocolUnknownError) {
                    // Qt itself does not follow a redirect away from HTTP(S).
                    *erro = QStringLiteral("Redirecionamento recusado (só http e https).");
                } else if (resposta->error() == QNetworkReply::TooManyRedirectsError) {
                    *erro = QStringLiteral("Redirecionamentos demais.");
                } else if (resposta->error() != QNetworkReply::NoError) {
                    *erro = QStringLiteral("Falha ao baixar: ") + resposta->errorString();
                } else if (status < 200 || status >= 300) {
                    // A chain of redirects that ends without an answer of its own.
                    *erro = *redirecionamentos > 0
                                ? QStringLiteral("Redirecionamentos demais.")
                                : QStringLiteral("Falha ao baixar: resposta HTTP %1").arg(status);
                }
                if (!erro->isEmpty()) return pronto({{}, {}, resposta->url(), *erro, *semResposta});
                corpo->append(resposta->readAll());
                pronto({std::move(*corpo),
                        resposta->header(QNetworkRequest::ContentTypeHeader).toString(),
                        resposta->url(),
                        {}});
            });
}

void BaixadorArquivos::Cancelar() {
    for (QNetworkReply* resposta : findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly))
        if (resposta->isRunning()) resposta->abort();
}

}  // namespace panelora
