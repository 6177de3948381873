/*
 * Plays the web for a client under test, from the same event loop the test runs. A test registers
 * answers by path, points the client at the base address and lets the loop turn; nothing is
 * accepted or answered while it stands still. Each connection gathers bytes until the request's
 * headers end, notes the path and agent, then looks up the answer and writes, parks or streams it.
 * An answer has to be registered before its request arrives, because the lookup happens at that
 * moment.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace panelora::teste {

// A small HTTP/1.1 server on 127.0.0.1 for the online page and recipe pages: each path answers with
// a body, a status, silence (held until Liberar) or an endless stream. It records what was asked.
class ServidorHttpTeste : public QObject {
  public:
    enum class Modo { Corpo, Retido, Enorme };
    struct Resposta {
        QByteArray corpo;
        int status = 200;
        Modo modo = Modo::Corpo;
        bool anunciarTamanho = true;  // Content-Length, for the endless stream too
        QByteArray destino = {};      // a Location to send the client to, with a 302
    };
    static Resposta Redirecionar(QByteArray destino) {
        return {{}, 302, Modo::Corpo, true, destino};
    }

    ServidorHttpTeste() {
        // No port is given, so the system picks a free one; Endereco reads it back.
        servidor_.listen(QHostAddress::LocalHost);
        connect(&servidor_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* conexao = servidor_.nextPendingConnection()) Atender(conexao);
        });
    }

    QString Endereco() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(servidor_.serverPort());
    }
    void DefinirResposta(const QString& caminho, Resposta resposta) {
        respostas_[caminho] = std::move(resposta);
    }
    void Definir(const QString& caminho, const QByteArray& corpo) {
        DefinirResposta(caminho, {corpo});
    }
    // Answers the held requests.
    void Liberar() {
        // A client may hang up while held; its socket then deletes itself and the QPointer turns
        // null. The answer is rebuilt from body and status alone, so it goes out as a plain one.
        for (const auto& [conexao, resposta] : retidos_)
            if (conexao) Responder(conexao, {resposta.corpo, resposta.status});
        retidos_.clear();
    }

    QStringList pedidos;  // the paths asked, in order
    QList<QByteArray> agentes;

  private:
    static constexpr qint64 kEnorme = 100LL * 1024 * 1024;

    void Atender(QTcpSocket* conexao) {
        // A request may arrive in pieces, so the buffer is shared by successive readyRead calls
        // and lives as long as the connection's handler.
        auto recebido = std::make_shared<QByteArray>();
        connect(conexao, &QTcpSocket::disconnected, conexao, &QObject::deleteLater);
        connect(conexao, &QTcpSocket::readyRead, this, [this, conexao, recebido] {
            recebido->append(conexao->readAll());
            const qsizetype fim = recebido->indexOf("\r\n\r\n");
            if (fim < 0) return;
            const QList<QByteArray> linhas = recebido->left(fim).split('\n');
            // "GET /p.html HTTP/1.1" gives "/p.html"; value(1) yields an empty path when there is
            // no second word.
            const QString caminho = QString::fromLatin1(linhas.first().split(' ').value(1));
            for (const QByteArray& linha : linhas)
                if (linha.toLower().startsWith("user-agent:")) agentes << linha.mid(11).trimmed();
            pedidos << caminho;
            recebido->clear();
            // A path nobody registered gets a 404.
            const Resposta resposta = respostas_.value(caminho, {"nada aqui", 404});
            if (resposta.modo == Modo::Retido)
                retidos_.append({conexao, resposta});
            else if (resposta.modo == Modo::Enorme)
                Inundar(conexao, resposta.anunciarTamanho);
            else
                Responder(conexao, resposta);
        });
    }

    static void Responder(QTcpSocket* conexao, const Resposta& resposta) {
        const QByteArray destino =
            resposta.destino.isEmpty() ? QByteArray() : "Location: " + resposta.destino + "\r\n";
        conexao->write("HTTP/1.1 " + QByteArray::number(resposta.status) + " X\r\n" + destino +
                       "Connection: close\r\nContent-Length: " +
                       QByteArray::number(resposta.corpo.size()) + "\r\n\r\n" + resposta.corpo);
        // Closes only after the pending bytes are written, so the body is not cut short.
        conexao->disconnectFromHost();
    }

    // Sends up to 100 MB, a block whenever the last is out, until the client hangs up.
    static void Inundar(QTcpSocket* conexao, bool anunciarTamanho) {
        QByteArray cabecalho = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (anunciarTamanho) cabecalho += "Content-Length: " + QByteArray::number(kEnorme) + "\r\n";
        conexao->write(cabecalho + "\r\n");
        auto enviado = std::make_shared<qint64>(0);
        const auto mais = [conexao, enviado] {
            // The next block waits for an empty buffer, so a slow client never makes the 100 MB
            // pile up in memory. 1600 blocks of 64 KiB make exactly kEnorme.
            if (conexao->bytesToWrite() > 0 || *enviado >= kEnorme) return;
            const QByteArray bloco(64 * 1024, 'x');
            *enviado += conexao->write(bloco);
        };
        connect(conexao, &QTcpSocket::bytesWritten, conexao, mais);
        mais();
    }

    QTcpServer servidor_;
    QHash<QString, Resposta> respostas_;
    QList<std::pair<QPointer<QTcpSocket>, Resposta>> retidos_;
};

}  // namespace panelora::teste
