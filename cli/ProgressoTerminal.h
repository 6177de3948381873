#pragma once

#include "livro/Progresso.h"

#include <QTextStream>

namespace panelora {

// A long job's progress as one line that rewrites itself, for a person watching a
// terminal; silent when nobody is (`mostrar` false), so scripts read clean errors.
class ProgressoTerminal : public Progresso {
  public:
    ProgressoTerminal(QTextStream& erros, bool mostrar) : erros_(erros), mostrar_(mostrar) {}

    void Iniciar(const QString& texto, int passos) override;
    void Avancar() override;
    void Concluir() override;

  private:
    void Mostrar();

    QTextStream& erros_;
    bool mostrar_;
    QString texto_;
    int passos_ = 0;
    int feitos_ = 0;
    int percentual_ = -1;
};

}  // namespace panelora
