/*
 * Checks an address and passes the download to the network module's client, which is loaded on
 * first need. Refusals take the same path as answers, through the callback and after the call has
 * returned.
 */
#include "web/BaixadorArquivos.h"

#include "core/ModuloPrograma.h"
#include "web/ClienteHttp.h"

#include <QTimer>
#include <QUrl>

namespace panelora {
namespace {

// Looked up once; a failed load is remembered too, as null, for the rest of the process.
ClienteHttp* ClientePrograma() {
    static ClienteHttp* const cliente = ObjetoModulo<ClienteHttp>(kModuloRede, kEntradaClienteHttp);
    return cliente;
}

}  // namespace

BaixadorArquivos::BaixadorArquivos(LimitesDownload limites, QObject* pai)
    : QObject(pai), limites_(limites) {}

void BaixadorArquivos::BaixarArquivo(const QString& endereco, Resposta pronto) {
    Baixar(endereco, [pronto = std::move(pronto)](ArquivoBaixado arquivo) {
        pronto(arquivo.erro.isEmpty() ? std::optional(std::move(arquivo.corpo)) : std::nullopt);
    });
}

void BaixadorArquivos::Baixar(const QString& endereco, RespostaCompleta pronto) {
    const QUrl url(endereco);
    QString recusa;
    ClienteHttp* cliente = nullptr;
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https"))
        recusa = QStringLiteral("Endereço recusado (só http e https): ") + endereco;
    else if (!(cliente = ClientePrograma()))
        recusa = QStringLiteral("Falha ao baixar: falta o módulo de rede do programa (lib") +
                 QString::fromLatin1(kModuloRede) + QStringLiteral(".so).");
    if (!recusa.isEmpty()) {
        // With `this` as context, the refusal is dropped if the object is destroyed first.
        QTimer::singleShot(0, this, [pronto = std::move(pronto), recusa] {
            pronto({{}, {}, {}, recusa});
        });
        return;
    }
    // Set only once a client was found, so Cancelar can use ClientePrograma() without a null
    // check.
    baixou_ = true;
    cliente->Baixar(*this, url, limites_, std::move(pronto));
}

void BaixadorArquivos::Cancelar() {
    if (baixou_) ClientePrograma()->Cancelar(*this);
}

}  // namespace panelora
