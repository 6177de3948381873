#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

namespace panelora {

// What one download may take, so that a slow or hostile server can neither hang the online
// page nor fill the disk nor send us round in circles.
struct LimitesDownload {
    std::chrono::milliseconds tempo{15000};
    qint64 bytes = 20 * 1024 * 1024;
    // The same for a whole refresh of the page, all of its files together.
    std::chrono::milliseconds tempoAtualizacao{60000};
    qint64 bytesAtualizacao = 50 * 1024 * 1024;
    int arquivosAtualizacao = 100;
    int redirecionamentos = 5;
};

// A body as the server sent it, with what says how to read it, or why there is none.
struct ArquivoBaixado {
    QByteArray corpo;
    QString tipo;              // the Content-Type, with its charset
    QUrl endereco;             // where the redirects ended
    QString erro;              // in the cook's words; empty when the body came
    bool semResposta = false;  // the server let the time limit pass
};

// The web client of the online page and of recipe pages: plain HTTP(S) gets, no proxy, no cache,
// the program's agent name, answered through the event loop so the window never waits.
class BaixadorArquivos : public QObject {
    Q_OBJECT
  public:
    using Resposta = std::function<void(std::optional<QByteArray>)>;
    using RespostaCompleta = std::function<void(ArquivoBaixado)>;

    explicit BaixadorArquivos(LimitesDownload limites, QObject* pai = nullptr);

    // Calls `pronto` with the body, or with nothing when the address is not HTTP(S), cannot
    // be opened, the server answers with an error, or a limit is passed. Always later, never
    // from inside this call.
    void BaixarArquivo(const QString& endereco, Resposta pronto);
    // The same with the body's type and final address.
    void Baixar(const QString& endereco, RespostaCompleta pronto);
    // Ends every download under way, each answered with nothing before this returns.
    void Cancelar();
    const LimitesDownload& Limites() const { return limites_; }

  private:
    LimitesDownload limites_;
};

}  // namespace panelora
