#pragma once

#include "core/ContextoTela.h"
#include "mainwindow/TrabalhoSincronia.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QFileSystemWatcher;
class QTimer;

namespace panelora {

class PainelMensagem;

// The window's side of the sync with a folder: asked for from the list's menu, run at start
// and whenever the folder changes, one at a time. The sync runs on its own thread while the
// window paints the bar; clicks and keys wait for its end, as in every long job, so nothing
// is typed over a recipe it is changing.
class SincroniaJanela : public QObject {
    Q_OBJECT
  public:
    // `podeComecar` says whether a sync nobody asked for may start now; while it says no (the
    // editor holds changes to a stored recipe) the sync is tried again later.
    SincroniaJanela(ContextoTela& contexto, PainelMensagem& painel,
                    std::function<bool()> podeComecar, QObject* pai);

    // With the remembered folder; asks for one when none is remembered or it is gone.
    void Sincronizar();
    // Asks for the folder, then syncs with it; the book remembers it from then on.
    void EscolherPasta();
    // The sync at start, with the remembered folder if any, the cook not asked; the folder
    // watched from then on. It waits as for a change, past the online page's own opening.
    void SincronizarAoIniciar();
    bool EmCurso() const { return emCurso_; }
    const ResultadoSincronia& UltimoResultado() const { return ultimo_; }

  Q_SIGNALS:
    // A sync changed the book: what the screens show is to be read again.
    void LivroAlterado();
    // A sync ended, whatever it did.
    void Concluida();

  private:
    QString PastaLembrada();
    // A sync that `pedida` by the cook tells its result in a box, and shows its bar at once.
    void Executar(const QString& pasta, bool pedida);
    SaidaSincronia Aguardar(TrabalhoSincronia& trabalho, bool pedida);
    void Informar(const SaidaSincronia& saida, bool pedida);
    void Vigiar(const QStringList& caminhos);
    void VigiarLote();
    void AoMudarPasta();

    ContextoTela& contexto_;
    PainelMensagem& painel_;
    std::function<bool()> podeComecar_;
    QFileSystemWatcher* vigia_;
    // Waits for a burst of a sync service's writes to end before syncing.
    QTimer* TimerSincronia_;
    // A big folder's paths are watched a batch per turn of the events: tens of thousands at
    // once would stop the window's painting.
    QStringList porVigiar_;
    QTimer* TimerVigia_;
    bool emCurso_ = false;
    // The folder changed while a sync ran: one more follows it.
    bool pendente_ = false;
    ResultadoSincronia ultimo_;
    // What the last sync nobody asked for reported, not shown again while it stands.
    QStringList problemasMostrados_;
};

}  // namespace panelora
