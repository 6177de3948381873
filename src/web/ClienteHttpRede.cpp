// The module that holds every use of Qt Network the downloads make.
#include "panelora/config.h"
#include "web/ClienteHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>

#include <memory>

namespace panelora {
namespace {

class ClienteHttpRede final : public ClienteHttp {
  public:
    void Baixar(QObject& dono, const QUrl& endereco, const LimitesDownload& limites,
                std::function<void(ArquivoBaixado)> pronto) override;
    void Cancelar(QObject& dono) override {
        for (QNetworkReply* resposta :
             dono.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly))
            if (resposta->isRunning()) resposta->abort();
    }

  private:
    // One manager for the program, as Qt advises, kept until the process ends: destroying one
    // stops its HTTP thread at once, and what that thread had not yet ended (a request being
    // aborted, a connection being closed) is lost with everything it holds.
    QNetworkAccessManager& Rede() {
        if (!rede_) {
            rede_ = new QNetworkAccessManager;
            rede_->setProxy(QNetworkProxy::NoProxy);
        }
        Q_ASSERT(QThread::currentThread() == rede_->thread());
        return *rede_;
    }

    QNetworkAccessManager* rede_ = nullptr;
};

void ClienteHttpRede::Baixar(QObject& dono, const QUrl& endereco, const LimitesDownload& limites,
                             std::function<void(ArquivoBaixado)> pronto) {
    QNetworkRequest pedido(endereco);
    pedido.setHeader(QNetworkRequest::UserAgentHeader, QString::fromUtf16(config::kAgente));
    // Counted here: Qt ends a chain past its limit on an unfollowed answer, not an error.
    pedido.setMaximumRedirectsAllowed(limites.redirecionamentos + 1);
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::UserVerifiedRedirectPolicy);
    QNetworkReply* resposta = Rede().get(pedido);
    // The owner's, so that its going away ends its downloads and no one else's.
    resposta->setParent(&dono);
    auto erro = std::make_shared<QString>();
    auto semResposta = std::make_shared<bool>(false);
    const auto desistir = [resposta, erro](QString motivo) {
        if (erro->isEmpty()) *erro = std::move(motivo);
        resposta->abort();
    };
    // A redirect stays on HTTP(S), so a server cannot point us at a local file.
    auto redirecionamentos = std::make_shared<int>(0);
    QObject::connect(
        resposta, &QNetworkReply::redirected, &dono,
        [limite = limites.redirecionamentos, resposta, desistir,
         redirecionamentos](const QUrl& destino) {
            if (++*redirecionamentos > limite)
                desistir(QStringLiteral("Redirecionamentos demais."));
            else if (destino.scheme() == u"http" || destino.scheme() == u"https")
                Q_EMIT resposta->redirectAllowed();
            else
                desistir(QStringLiteral("Redirecionamento recusado: ") + destino.toString());
        });

    auto* prazo = new QTimer(resposta);
    prazo->setSingleShot(true);
    QObject::connect(prazo, &QTimer::timeout, resposta, [desistir, semResposta] {
        *semResposta = true;
        desistir(QStringLiteral("O servidor não respondeu a tempo."));
    });
    prazo->start(limites.tempo);

    // Read as it arrives, so a body past the limit is dropped before it is held whole.
    auto corpo = std::make_shared<QByteArray>();
    const auto conferir = [maximo = limites.bytes, desistir](qint64 tamanho) {
        if (tamanho > maximo)
            desistir(QStringLiteral("O arquivo passa de %1 MB.").arg(maximo >> 20));
    };
    QObject::connect(resposta, &QNetworkReply::metaDataChanged, &dono, [resposta, conferir] {
        conferir(resposta->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    QObject::connect(resposta, &QIODevice::readyRead, &dono, [resposta, corpo, conferir] {
        corpo->append(resposta->readAll());
        conferir(corpo->size());
    });
    QObject::connect(
        resposta, &QNetworkReply::finished, &dono,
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

}  // namespace
}  // namespace panelora

extern "C" Q_DECL_EXPORT panelora::ClienteHttp* panelora_cliente_http() {
    static panelora::ClienteHttpRede cliente;
    return &cliente;
}
