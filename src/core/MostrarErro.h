#pragma once

#include "core/Dialogos.h"
#include "livro/ErroBanco.h"

#include <QString>

#include <functional>

namespace panelora {

QString TextoErroSistema(int numero, const QString& descricao);

// The fatal error box: normal pointer, the stop sign titled "Panelora" (its text also on
// standard error), then the end with a failure status.
[[noreturn]] void MostrarErro(Dialogos& dialogos, int numero, const QString& descricao);

// Runs a handler's body; a database failure inside it is reported and ends the program.
void ExecutarProtegido(Dialogos& dialogos, const std::function<void()>& corpo);

}  // namespace panelora
