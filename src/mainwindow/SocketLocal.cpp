/*
 * Client side of a Unix stream socket, bounded by a deadline the caller sets. ConectarLocal builds
 * the address, then opens a socket and connects, pausing between attempts while the listener's
 * queue is full; EnviarTudo then writes through the non-blocking descriptor, sleeping in poll when
 * its buffer is full.
 */
#include "mainwindow/SocketLocal.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace panelora {
namespace {

// Clamped at 0 because poll takes a negative timeout as a wait without end.
int RestanteMs(const QDeadlineTimer& prazo) {
    return static_cast<int>(std::max<qint64>(prazo.remainingTime(), 0));
}

}  // namespace

DescritorAberto::~DescritorAberto() {
    if (numero_ >= 0) ::close(numero_);
}

DescritorAberto& DescritorAberto::operator=(DescritorAberto&& outro) noexcept {
    // Without this test, moving an object onto itself would close the descriptor and keep its dead
    // number.
    if (this != &outro) {
        if (numero_ >= 0) ::close(numero_);
        numero_ = std::exchange(outro.numero_, -1);
    }
    return *this;
}

void PausaCurta(const QDeadlineTimer& prazo) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(5, RestanteMs(prazo))));
}

bool EnderecoLocal(const QByteArray& caminho, sockaddr_un& endereco) {
    endereco = {};
    endereco.sun_family = AF_UNIX;
    // An empty path is refused too. The >= leaves room for the ending zero that the clearing above
    // put there: with Linux's 108-byte sun_path, 107 bytes is the longest path.
    if (caminho.isEmpty() || static_cast<size_t>(caminho.size()) >= sizeof(endereco.sun_path))
        return false;
    std::memcpy(endereco.sun_path, caminho.constData(), static_cast<size_t>(caminho.size()));
    return true;
}

ConexaoFeita ConectarLocal(const QByteArray& caminho, const QDeadlineTimer& prazo) {
    sockaddr_un endereco{};
    if (!EnderecoLocal(caminho, endereco)) return {{}, ENAMETOOLONG};
    for (;;) {
        DescritorAberto socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (!socket.Valido()) return {{}, errno};
        // A local connection is made or refused at once; a full queue is tried again.
        if (SemInterrupcao([&] {
                return ::connect(socket.Numero(), reinterpret_cast<const sockaddr*>(&endereco),
                                 sizeof(endereco));
            }) == 0)
            return {std::move(socket), 0};
        // Kept at once, since later calls may overwrite errno.
        const int erro = errno;
        if (erro != EAGAIN || prazo.hasExpired()) return {{}, erro};
        PausaCurta(prazo);
    }
}

bool EnviarTudo(int socket, QByteArrayView bytes, const QDeadlineTimer& prazo) {
    while (!bytes.isEmpty()) {
        // MSG_NOSIGNAL: a peer gone is an answer, not a SIGPIPE that ends the program.
        const ssize_t enviados = SemInterrupcao([&] {
            return ::send(socket, bytes.data(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL);
        });
        if (enviados >= 0) {
            // A send may take only part: of 10 bytes with 4 taken, the next turn sends the other
            // 6.
            bytes = bytes.sliced(enviados);
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
        pollfd espera{socket, POLLOUT, 0};
        // Zero is the deadline reached, -1 an error; part of the bytes may already have gone out.
        if (SemInterrupcao([&] { return ::poll(&espera, 1, RestanteMs(prazo)); }) <= 0)
            return false;
    }
    return true;
}

}  // namespace panelora
