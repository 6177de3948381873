#include "mainwindow/ServidorLocal.h"

#include <QFile>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <functional>

namespace panelora {
namespace {

// Requests are a word long; a client that sends this much without a line's end is not one.
constexpr qsizetype kMaiorLinha = 1024;

// One client's connection: what it sent after its last complete line waits here.
class ConexaoLocal : public QObject {
  public:
    ConexaoLocal(DescritorAberto socket, std::function<void(const QByteArray&)> aoReceber,
                 QObject* servidor)
        : QObject(servidor),
          socket_(std::move(socket)),
          notificador_(socket_.Numero(), QSocketNotifier::Read),
          aoReceber_(std::move(aoReceber)) {
        connect(&notificador_, &QSocketNotifier::activated, this, &ConexaoLocal::Ler);
    }

  private:
    // One read each time: the notifier comes back while more waits, and other clients get
    // their turn in between.
    void Ler() {
        char bloco[512];
        const ssize_t lidos =
            SemInterrupcao([&] { return ::read(socket_.Numero(), bloco, sizeof(bloco)); });
        if (lidos < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (lidos <= 0) return Encerrar();
        pendente_.append(bloco, lidos);
        for (qsizetype fim = pendente_.indexOf('\n'); fim >= 0; fim = pendente_.indexOf('\n')) {
            aoReceber_(pendente_.left(fim));
            pendente_.remove(0, fim + 1);
        }
        if (pendente_.size() > kMaiorLinha) Encerrar();
    }

    // Half a line left is dropped with the connection.
    void Encerrar() {
        notificador_.setEnabled(false);
        deleteLater();
    }

    DescritorAberto socket_;
    QSocketNotifier notificador_;
    std::function<void(const QByteArray&)> aoReceber_;
    QByteArray pendente_;
};

bool LerEstado(const QByteArray& caminho, struct stat& estado) {
    return ::lstat(caminho.constData(), &estado) == 0;
}

}  // namespace

ServidorLocal::ServidorLocal(QObject* pai) : QObject(pai) {}

ServidorLocal::~ServidorLocal() {
    struct stat estado {};
    if (notificador_ && LerEstado(caminho_, estado) && estado.st_dev == dispositivo_ &&
        estado.st_ino == inode_)
        ::unlink(caminho_.constData());
}

bool ServidorLocal::Ouvir(const QString& caminho) {
    // Bound and listening under a name of its own, then linked into place: the socket shows
    // up answering and closed to others at once, and link, unlike rename, fails on anything
    // that already stands at the name.
    static std::atomic<unsigned> criados{0};
    const QByteArray final = QFile::encodeName(caminho);
    const QByteArray provisorio =
        final + ".novo-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(criados++);
    sockaddr_un endereco{};
    if (!EnderecoLocal(provisorio, endereco)) return false;
    DescritorAberto socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.Valido()) return false;
    // Only a killed process of the same number can have left one.
    ::unlink(provisorio.constData());
    if (::bind(socket.Numero(), reinterpret_cast<const sockaddr*>(&endereco), sizeof(endereco)) !=
        0)
        return false;
    struct stat estado {};
    const bool posto = ::chmod(provisorio.constData(), S_IRUSR | S_IWUSR) == 0 &&
                       ::listen(socket.Numero(), SOMAXCONN) == 0 && LerEstado(provisorio, estado) &&
                       ::link(provisorio.constData(), final.constData()) == 0;
    ::unlink(provisorio.constData());
    if (!posto) return false;

    caminho_ = final;
    dispositivo_ = estado.st_dev;
    inode_ = estado.st_ino;
    socket_ = std::move(socket);
    notificador_ = std::make_unique<QSocketNotifier>(socket_.Numero(), QSocketNotifier::Read);
    connect(notificador_.get(), &QSocketNotifier::activated, this, &ServidorLocal::Aceitar);
    return true;
}

void ServidorLocal::Aceitar() {
    for (;;) {
        const int conexao = SemInterrupcao([&] {
            return ::accept4(socket_.Numero(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        });
        if (conexao < 0) return;
        // The children are the connections, oldest first.
        if (children().size() >= kConexoesAbertas) delete children().constFirst();
        new ConexaoLocal(
            DescritorAberto(conexao),
            [this](const QByteArray& linha) { Q_EMIT LinhaRecebida(linha); }, this);
    }
}

}  // namespace panelora
