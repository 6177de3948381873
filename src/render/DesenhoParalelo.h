#pragma once

#include "render/SuperficieDesenho.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>

namespace panelora {

class Progresso;

// A print job drawn on a thread of its own, so that the window stays painted however long
// the pages and the document's end take. The main thread hands the document over piece by
// piece, reading the book as it goes (the book stays on the main thread); the printing
// thread lays out and paints each piece in turn, then ends the document.
class DesenhoParalelo {
  public:
    using Peca = std::function<void(SuperficieDesenho&)>;
    // Runs on the printing thread: opens the device, calls `desenhar` once on its surface
    // (it draws every piece, to the last), ends the document and says whether it was written.
    using Destino = std::function<bool(const Peca& desenhar)>;

    // `progresso`, when given, gets one step per piece drawn and keeps the window painted
    // while the main thread waits.
    DesenhoParalelo(Destino destino, Progresso* progresso);
    // A job not concluded (the main thread failed while handing it over) is abandoned: the
    // drawing throws on the printing thread, so the destination drops its document.
    ~DesenhoParalelo();
    DesenhoParalelo(const DesenhoParalelo&) = delete;
    DesenhoParalelo& operator=(const DesenhoParalelo&) = delete;

    // `peca` drawn after the earlier ones, one step of the progress. While the printing
    // thread is that far behind, waits with the window kept painted; once the destination
    // has given up (its file could not be made), the piece is dropped.
    void Desenhar(Peca peca);
    // A new page before the next piece, no step of its own.
    void NovaPagina();
    // Waits, the window kept painted, for the rest to be drawn and the document to end:
    // whether it was written. A failure of the printing thread is thrown here.
    bool Concluir();

  private:
    struct Item {
        Peca peca;
        bool passo;
    };
    void Entregar(Item item);
    // On the printing thread.
    bool Executar(const Destino& destino);
    void DesenharItens(SuperficieDesenho& superficie);
    // On the main thread, without the lock: the steps drawn since the last call shown, or
    // the window let repaint when there are none.
    void Mostrar();
    // Waits while `falta` (read under the lock) holds, the window kept painted meanwhile.
    void AguardarEnquanto(const std::function<bool()>& falta);
    bool Terminado() const;

    Progresso* progresso_;
    std::mutex trava_;
    std::condition_variable mudou_;
    std::deque<Item> itens_;
    bool fechado_ = false;
    bool abandonado_ = false;
    std::atomic<int> desenhados_ = 0;
    int mostrados_ = 0;
    bool concluido_ = false;
    // Last: its thread uses everything above, and it is waited for first.
    std::future<bool> resultado_;
};

}  // namespace panelora
