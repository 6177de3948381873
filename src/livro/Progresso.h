#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <future>
#include <utility>

namespace panelora {

// How a long job (deleting many recipes, a backup, a restore, a package, a batch print)
// shows its progress: a text, then one step per item.
class Progresso {
  public:
    virtual ~Progresso() = default;

    virtual void Iniciar(const QString& texto, int passos) = 0;
    virtual void Avancar() = 0;
    virtual void Concluir() = 0;
    // Lets the window repaint while a step runs on another thread; nothing by default.
    virtual void Manter() {}
};

// The result of work running on another thread, the window kept painted meanwhile.
template <typename T>
T AguardarMantendo(std::future<T>& resultado, Progresso* progresso) {
    if (progresso)
        while (resultado.wait_for(std::chrono::milliseconds(40)) != std::future_status::ready)
            progresso->Manter();
    return resultado.get();
}

// `tarefa` run on another thread, the window kept painted until it ends. For file work only:
// the book stays on the main thread.
template <typename F>
auto ExecutarMantendo(F tarefa, Progresso* progresso) {
    auto resultado = std::async(std::launch::async, std::move(tarefa));
    return AguardarMantendo(resultado, progresso);
}

// Steps made on another thread, counted there and shown by the main thread as it waits.
class PassosContados : public Progresso {
  public:
    void Iniciar(const QString&, int) override {}
    void Avancar() override { ++feitos_; }
    void Concluir() override {}
    // The steps made since the last call.
    int Novos() {
        const int feitos = feitos_.load();
        return feitos - std::exchange(mostrados_, feitos);
    }

  private:
    std::atomic<int> feitos_ = 0;
    int mostrados_ = 0;
};

// The same for a `tarefa(Progresso&)` whose steps `progresso` shows as they are made.
template <typename F>
auto ExecutarContando(F tarefa, Progresso* progresso) {
    PassosContados passos;
    auto resultado = std::async(std::launch::async, [&] { return tarefa(passos); });
    if (progresso)
        while (resultado.wait_for(std::chrono::milliseconds(40)) != std::future_status::ready) {
            for (int novos = passos.Novos(); novos > 0; --novos) progresso->Avancar();
            progresso->Manter();
        }
    return resultado.get();
}

}  // namespace panelora
