#pragma once

#include "web/ArquivoBaixado.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace panelora {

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
    bool baixou_ = false;  // so that cancelling loads no network module
};

}  // namespace panelora
