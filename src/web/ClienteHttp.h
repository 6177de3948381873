#pragma once

#include "web/ArquivoBaixado.h"

#include <QObject>
#include <QUrl>

#include <functional>

namespace panelora {

// The downloads Qt Network makes, in a module of their own loaded on the first one: that
// library and those it brings would cost every start of the window a tenth of its time.
class ClienteHttp {
  public:
    // Gets `endereco` (http or https) within `limites`; `pronto` is called once, later,
    // through the event loop, unless `dono` goes away first, which ends the download.
    virtual void Baixar(QObject& dono, const QUrl& endereco, const LimitesDownload& limites,
                        std::function<void(ArquivoBaixado)> pronto) = 0;
    // Ends `dono`'s downloads under way, each answered with nothing before this returns.
    virtual void Cancelar(QObject& dono) = 0;

  protected:
    ~ClienteHttp() = default;
};

inline constexpr char kModuloRede[] = "panelora_rede";
// extern "C" ClienteHttp* panelora_cliente_http(): the module's one client, for the main thread.
inline constexpr char kEntradaClienteHttp[] = "panelora_cliente_http";

}  // namespace panelora
