#include "mainwindow/InstanciaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace panelora {
namespace {

// Local sockets answer or refuse at once; the wait only covers a first copy busy starting.
constexpr int kEsperaMs = 2000;

}  // namespace

QString NomeInstancia(const QString& pastaAplicacao) {
    const QByteArray pasta = QDir(pastaAplicacao).canonicalPath().toUtf8();
    const QByteArray resumo = QCryptographicHash::hash(pasta, QCryptographicHash::Sha1).toHex();
    return QStringLiteral("panelora-%1-%2").arg(getuid()).arg(QString::fromLatin1(resumo.left(16)));
}

QString PacoteDaLinhaDeComando(const QStringList& argumentos) {
    return argumentos.join(u' ').remove(u'"');
}

InstanciaUnica::InstanciaUnica(QString nome, QObject* pai) : QObject(pai), nome_(std::move(nome)) {
    QLocalSocket sonda;
    sonda.connectToServer(nome_);
    if (sonda.waitForConnected(kEsperaMs)) return;
    // Nobody answers: whatever socket file is there was left by a copy that crashed.
    QLocalServer::removeServer(nome_);
    servidor_ = new QLocalServer(this);
    servidor_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!servidor_->listen(nome_)) {
        delete servidor_;
        servidor_ = nullptr;
        return;
    }
    connect(servidor_, &QLocalServer::newConnection, this, &InstanciaUnica::AoConectar);
}

bool InstanciaUnica::Enviar(const char* pedido) const {
    QLocalSocket socket;
    socket.connectToServer(nome_);
    if (!socket.waitForConnected(kEsperaMs)) return false;
    socket.write(QByteArray(pedido) + '\n');
    const bool enviado = socket.waitForBytesWritten(kEsperaMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kEsperaMs);
    return enviado;
}

void InstanciaUnica::AoConectar() {
    while (QLocalSocket* socket = servidor_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            while (socket->canReadLine()) {
                const QByteArray pedido = socket->readLine().trimmed();
                // What a request starts may run pending events (a message box, the busy
                // pointer), the socket's deletion among them: it starts once the socket's
                // own signal is over.
                if (pedido == kAtualizar)
                    QMetaObject::invokeMethod(
                        this, [this] { Q_EMIT AtualizacaoPedida(); }, Qt::QueuedConnection);
                if (pedido == kAtivar)
                    QMetaObject::invokeMethod(
                        this, [this] { Q_EMIT AtivacaoPedida(); }, Qt::QueuedConnection);
            }
        });
    }
}

}  // namespace panelora
