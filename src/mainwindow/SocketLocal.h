#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>

#include <cerrno>
#include <utility>

struct sockaddr_un;

namespace panelora {

// A file descriptor closed with its owner.
class DescritorAberto {
  public:
    DescritorAberto() = default;
    explicit DescritorAberto(int numero) : numero_(numero) {}
    ~DescritorAberto();
    DescritorAberto(DescritorAberto&& outro) noexcept : numero_(std::exchange(outro.numero_, -1)) {}
    DescritorAberto& operator=(DescritorAberto&& outro) noexcept;
    DescritorAberto(const DescritorAberto&) = delete;
    DescritorAberto& operator=(const DescritorAberto&) = delete;

    bool Valido() const { return numero_ >= 0; }
    int Numero() const { return numero_; }

  private:
    int numero_ = -1;
};

// A system call repeated while a signal interrupts it.
template <typename Chamada>
auto SemInterrupcao(Chamada chamada) {
    auto resultado = chamada();
    while (resultado == -1 && errno == EINTR) resultado = chamada();
    return resultado;
}

// Waits a few milliseconds, never past `prazo`: for what gives no event to wait on, a full
// queue of connections or a lock another process holds.
void PausaCurta(const QDeadlineTimer& prazo);

// The address of the socket file `caminho`; false when the path is too long for one.
bool EnderecoLocal(const QByteArray& caminho, sockaddr_un& endereco);

// A connection to the socket file `caminho`, non-blocking once made. When none was made,
// `erro` says why: EAGAIN when a listener's queue stayed full until `prazo`.
struct ConexaoFeita {
    DescritorAberto socket;
    int erro = 0;
};
ConexaoFeita ConectarLocal(const QByteArray& caminho, const QDeadlineTimer& prazo);

// Writes all of `bytes` on the non-blocking `socket` before `prazo`; false when the peer
// closed, an error came or time ran out.
bool EnviarTudo(int socket, QByteArrayView bytes, const QDeadlineTimer& prazo);

}  // namespace panelora
