#include "render/DesenhoParalelo.h"

#include "livro/Progresso.h"

#include <chrono>

namespace panelora {
namespace {

// Pieces the main thread may read ahead: enough to keep the printing thread busy, few
// enough that a big batch is never held in memory.
constexpr std::size_t kAdiantadas = 8;
// The longest the window waits unpainted while the main thread waits.
constexpr auto kIntervalo = std::chrono::milliseconds(40);

// Thrown on the printing thread when the main thread abandoned the job.
struct Abandono {};

}  // namespace

DesenhoParalelo::DesenhoParalelo(Destino destino, Progresso* progresso)
    : progresso_(progresso),
      resultado_(std::async(std::launch::async,
                            [this, destino = std::move(destino)] { return Executar(destino); })) {}

DesenhoParalelo::~DesenhoParalelo() {
    if (concluido_) return;
    {
        const std::lock_guard trava(trava_);
        abandonado_ = true;
    }
    mudou_.notify_all();
    resultado_.wait();
}

bool DesenhoParalelo::Executar(const Destino& destino) {
    try {
        return destino([this](SuperficieDesenho& superficie) { DesenharItens(superficie); });
    } catch (const Abandono&) {
        return false;
    }
}

void DesenhoParalelo::DesenharItens(SuperficieDesenho& superficie) {
    for (;;) {
        std::unique_lock trava(trava_);
        mudou_.wait(trava, [this] { return !itens_.empty() || fechado_ || abandonado_; });
        if (abandonado_) throw Abandono{};
        if (itens_.empty()) return;
        const Item item = std::move(itens_.front());
        itens_.pop_front();
        trava.unlock();
        item.peca(superficie);
        if (item.passo) ++desenhados_;
        mudou_.notify_all();
    }
}

void DesenhoParalelo::Desenhar(Peca peca) {
    Entregar({std::move(peca), true});
}

void DesenhoParalelo::NovaPagina() {
    Entregar({[](SuperficieDesenho& superficie) { superficie.NewPage(); }, false});
}

void DesenhoParalelo::Entregar(Item item) {
    // Every piece lets the window repaint, as each step of a job on the main thread does.
    Mostrar();
    AguardarEnquanto([this] { return itens_.size() >= kAdiantadas && !Terminado(); });
    {
        const std::lock_guard trava(trava_);
        if (Terminado()) return;
        itens_.push_back(std::move(item));
    }
    mudou_.notify_all();
}

bool DesenhoParalelo::Concluir() {
    {
        const std::lock_guard trava(trava_);
        fechado_ = true;
    }
    mudou_.notify_all();
    AguardarEnquanto([this] { return !Terminado(); });
    Mostrar();
    concluido_ = true;
    return resultado_.get();
}

void DesenhoParalelo::AguardarEnquanto(const std::function<bool()>& falta) {
    std::unique_lock trava(trava_);
    while (falta()) {
        mudou_.wait_for(trava, kIntervalo);
        trava.unlock();
        Mostrar();
        trava.lock();
    }
}

void DesenhoParalelo::Mostrar() {
    if (!progresso_) return;
    const int desenhados = desenhados_.load();
    if (desenhados == mostrados_) return progresso_->Manter();
    for (; mostrados_ < desenhados; ++mostrados_) progresso_->Avancar();
}

bool DesenhoParalelo::Terminado() const {
    return resultado_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace panelora
