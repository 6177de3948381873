#pragma once

#include <QString>

#include <chrono>
#include <future>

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

}  // namespace panelora
