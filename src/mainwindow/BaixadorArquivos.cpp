/*
 * Fetches an http or https address into memory and hands the bytes, or nullopt, to a callback.
 * Each request carries its own deadline timer, buffer and overflow flag, so several can run at
 * once on the shared access manager. Headers and arriving data both go through the size check. A
 * timeout, an oversized body, a network error and Cancelar() all end in the finished handler,
 * which does the reporting.
 */
#include "mainwindow/BaixadorArquivos.h"

#include "panelora/config.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace panelora {

BaixadorArquivos::BaixadorArquivos(LimitesDownload limites, QObject* pai)
    : QObject(pai), rede_(new QNetworkAccessManager(this)), limites_(limites) {
    // Redirects stay on HTTP(S) (Qt's default policy), so a server cannot point us at a
    // local file.
    rede_->setProxy(QNetworkProxy::NoProxy);
}

void BaixadorArquivos::BaixarArquivo(const QString& endereco, Resposta pronto) {
    const QUrl url(endereco);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https")) {
        // Posted to the event loop, so a refused address also answers only after this call has
        // returned.
        QTimer::singleShot(0, this, [pronto = std::move(pronto)] { pronto(std::nullopt); });
        return;
    }
    QNetworkRequest pedido(url);
    pedido.setHeader(QNetworkRequest::UserAgentHeader, QString::fromUtf16(config::kAgente));
    QNetworkReply* resposta = rede_->get(pedido);

    auto* prazo = new QTimer(resposta);
    prazo->setSingleShot(true);
    connect(prazo, &QTimer::timeout, resposta, &QNetworkReply::abort);
    prazo->start(limites_.tempo);

    // Read as it arrives, so a body past the limit is dropped before it is held whole.
    auto corpo = std::make_shared<QByteArray>();
    auto excedeu = std::make_shared<bool>(false);
    const auto conferir = [this, resposta, excedeu](qint64 tamanho) {
        if (tamanho <= limites_.bytes || *excedeu) return;
        *excedeu = true;
        // The flag must be set before this, because abort() leads to finished, whose handler reads
        // it.
        resposta->abort();
    };
    connect(resposta, &QNetworkReply::metaDataChanged, this, [resposta, conferir] {
        // A reply without a Content-Length gives 0 here and passes; the count in readyRead then
        // decides.
        conferir(resposta->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(resposta, &QIODevice::readyRead, this, [resposta, corpo, conferir] {
        corpo->append(resposta->readAll());
        conferir(corpo->size());
    });
    connect(resposta, &QNetworkReply::finished, this,
            [resposta, corpo, excedeu, pronto = std::move(pronto)] {
                resposta->deleteLater();
                if (*excedeu || resposta->error() != QNetworkReply::NoError)
                    return pronto(std::nullopt);
                corpo->append(resposta->readAll());
                pronto(std::move(*corpo));
            });
}

void BaixadorArquivos::Cancelar() {
    // Each reply aborted here still answers its callback, with nullopt.
    for (QNetworkReply* resposta : rede_->findChildren<QNetworkReply*>())
        if (resposta->isRunning()) resposta->abort();
}

}  // namespace panelora
