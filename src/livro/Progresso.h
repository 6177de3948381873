#pragma once

#include <QString>

namespace panelora {

// How a long job (deleting many recipes, a backup, a restore, a package, a batch print)
// shows its progress: a text, then one step per item.
class Progresso {
  public:
    virtual ~Progresso() = default;

    virtual void Iniciar(const QString& texto, int passos) = 0;
    virtual void Avancar() = 0;
    virtual void Concluir() = 0;
};

}  // namespace panelora
