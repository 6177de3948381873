#pragma once

#include "mainwindow/SocketLocal.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <sys/types.h>

#include <memory>

class QSocketNotifier;

namespace panelora {

// A listener on a socket file that reads lines from its clients on the event loop, never
// waiting on one: a client that sends nothing, half a line or too long a line holds only its
// own connection, and loses it when it closes or overflows.
class ServidorLocal : public QObject {
    Q_OBJECT
  public:
    // Connections held at most: a new one beyond closes the oldest, so clients that never
    // speak neither use up the program's descriptors nor keep a real request out.
    static constexpr int kConexoesAbertas = 32;

    explicit ServidorLocal(QObject* pai = nullptr);
    // Removes the socket file, unless another listener has put its own there since.
    ~ServidorLocal() override;
    ServidorLocal(const ServidorLocal&) = delete;
    ServidorLocal& operator=(const ServidorLocal&) = delete;

    // Listens at `caminho`, the socket file open to this user only. False when anything
    // stands at that name: it is left as it was.
    bool Ouvir(const QString& caminho);

  Q_SIGNALS:
    // One line a client sent, without its end. Emitted from the connection's handler: a
    // receiver that may run pending events connects queued.
    void LinhaRecebida(const QByteArray& linha);

  private:
    void Aceitar();

    QByteArray caminho_;
    DescritorAberto socket_;
    // Goes before the socket it watches.
    std::unique_ptr<QSocketNotifier> notificador_;
    dev_t dispositivo_ = 0;
    ino_t inode_ = 0;
};

}  // namespace panelora
