#pragma once

#include "core/ContextoTela.h"
#include "core/PainelTela.h"
#include "web/BaixadorArquivos.h"

class QLabel;
class QTextBrowser;

namespace panelora {

class AtualizacaoPagina;

// The online page `picWeb`: fetches the maker's news into `temporario` and shows the stored
// copy, pictures included, running no script; a link clicked opens in the system's browser.
// Built on its first opening, so start-up makes no network stack.
class PainelInternet : public PainelTela {
    Q_OBJECT
  public:
    // `pastaSite` is the site folder the index is fetched from.
    PainelInternet(const ContextoTela& contexto, const QString& pastaSite, QWidget* pai,
                   LimitesDownload limites = {});
    ~PainelInternet() override;

    static constexpr int kAltura = 6930;

    // Shows the panel, closed when it was hidden; false while another action runs.
    bool Abrir();
    // Grows the panel open and fetches the page (or waits for the fetch under way), then
    // shows the stored copy or closes again, telling of the missing connection unless
    // `silenciosa`. The fetch holds no busy mark: a screen opened meanwhile closes the panel,
    // and the page arriving later leaves it so.
    void Atualizar(bool silenciosa);
    // Hides the panel and its browser, as every screen switch does.
    void Fechar();

  Q_SIGNALS:
    // An opening ended, with the page shown or the panel closed.
    void PaginaConcluida();

  private:
    void ExibirPagina();

    ContextoTela contexto_;
    QString pastaSite_;
    QString pastaTemporaria_;
    BaixadorArquivos* baixador_;
    AtualizacaoPagina* atualizacao_;
    QLabel* lblMsgInternet_;
    QTextBrowser* WbBsr1_;
    bool silenciosa_ = false;
};

}  // namespace panelora
