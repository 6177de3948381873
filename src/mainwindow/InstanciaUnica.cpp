#include "mainwindow/InstanciaUnica.h"

#include "mainwindow/ServidorLocal.h"
#include "mainwindow/SocketLocal.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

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

// Copies starting together take turns, with a lock on the socket's folder (the folder
// itself, so no lock file is left behind): else two could both find a crashed copy's socket
// and the second remove the first's new one. A folder that takes no lock leaves it to chance,
// as before there were turns. Empty when another copy keeps the turn past the wait.
std::optional<DescritorAberto> EsperarVez(const QString& socket) {
    const QDeadlineTimer prazo(kEsperaMs);
    const QByteArray pasta = QFile::encodeName(QFileInfo(socket).path());
    DescritorAberto trava(::open(pasta.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    while (trava.Valido() &&
           SemInterrupcao([&] { return ::flock(trava.Numero(), LOCK_EX | LOCK_NB); }) != 0) {
        if (errno != EWOULDBLOCK) break;
        if (prazo.hasExpired()) return std::nullopt;
        PausaCurta(prazo);
    }
    return trava;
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
    const std::optional<DescritorAberto> vez = EsperarVez(nome_);
    // A full queue is a first copy busy starting, not a dead one.
    const ConexaoFeita sonda = ConectarLocal(QFile::encodeName(nome_), QDeadlineTimer(kEsperaMs));
    if (sonda.socket.Valido() || sonda.erro == EAGAIN) {
        outraCopia_ = true;
        return;
    }
    // Nor does it change what stands at the name without its turn.
    if (!vez) return;
    // Nobody answers: a socket there was left by a copy that crashed. Anything else is not
    // ours to remove, and leaves the program running without the guard.
    if (sonda.erro == ECONNREFUSED && EhSocket(nome_))
        ::unlink(QFile::encodeName(nome_).constData());
    auto* servidor = new ServidorLocal(this);
    if (!servidor->Ouvir(nome_)) {
        delete servidor;
        return;
    }
    // What a request starts may run pending events (a message box, the busy pointer), the
    // connection's end among them: it starts once the connection's handler is over.
    connect(servidor, &ServidorLocal::LinhaRecebida, this, &InstanciaUnica::AoReceber,
            Qt::QueuedConnection);
}

bool InstanciaUnica::Enviar(const char* pedido) const {
    const QDeadlineTimer prazo(kEsperaMs);
    const ConexaoFeita conexao = ConectarLocal(QFile::encodeName(nome_), prazo);
    return conexao.socket.Valido() &&
           EnviarTudo(conexao.socket.Numero(), QByteArray(pedido) + '\n', prazo);
}

void InstanciaUnica::AoReceber(const QByteArray& linha) {
    const QByteArray pedido = linha.trimmed();
    if (pedido == kAtualizar) Q_EMIT AtualizacaoPedida();
    if (pedido == kAtivar) Q_EMIT AtivacaoPedida();
}

}  // namespace panelora
