#include "mainwindow/InstanciaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/stat.h>
#include <unistd.h>

namespace panelora {
namespace {

// Local sockets answer or refuse at once; the wait only covers a first copy busy starting.
constexpr int kEsperaMs = 2000;

bool Estado(const QString& caminho, struct stat& estado) {
    return ::lstat(QFile::encodeName(caminho).constData(), &estado) == 0;
}

// A folder of this user's that nobody else may enter: a socket in it is ours.
bool PastaPropria(const QString& pasta) {
    struct stat estado {};
    return Estado(pasta, estado) && S_ISDIR(estado.st_mode) && estado.st_uid == ::getuid() &&
           (estado.st_mode & 077) == 0;
}

QString PastaSockets() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && PastaPropria(runtime)) return runtime;
    const QString propria = QDir::tempPath() + QStringLiteral("/panelora-%1").arg(::getuid());
    ::mkdir(QFile::encodeName(propria).constData(), 0700);
    return PastaPropria(propria) ? propria : QString();
}

bool EhSocket(const QString& caminho) {
    struct stat estado {};
    return Estado(caminho, estado) && S_ISSOCK(estado.st_mode);
}

}  // namespace

QString NomeInstancia(const QString& pastaAplicacao) {
    const QString pastaSockets = PastaSockets();
    if (pastaSockets.isEmpty()) return {};
    const QByteArray pasta = QDir(pastaAplicacao).canonicalPath().toUtf8();
    const QByteArray resumo = QCryptographicHash::hash(pasta, QCryptographicHash::Sha1).toHex();
    return pastaSockets + QStringLiteral("/panelora-") + QString::fromLatin1(resumo.left(16));
}

QString PacoteDaLinhaDeComando(const QStringList& argumentos) {
    return argumentos.join(u' ').remove(u'"');
}

InstanciaUnica::InstanciaUnica(QString nome, QObject* pai) : QObject(pai), nome_(std::move(nome)) {
    // Without a folder of our own the program runs unguarded rather than not at all.
    if (nome_.isEmpty()) return;
    QLocalSocket sonda;
    sonda.connectToServer(nome_);
    if (sonda.waitForConnected(kEsperaMs)) {
        outraCopia_ = true;
        return;
    }
    // Nobody answers: a socket there was left by a copy that crashed. Anything else is not
    // ours to remove: listening renames our socket over a file or a link, and a folder
    // leaves the program running without the guard.
    if (EhSocket(nome_)) QLocalServer::removeServer(nome_);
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
