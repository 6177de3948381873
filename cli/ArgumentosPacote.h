#pragma once

#include "cli/ArgumentosCli.h"

namespace panelora {

// "exportar ARQUIVO [ID...]" and "importar ARQUIVO [--duplicadas sim|nao]", read from
// `argumentos[i]` on: how many arguments the command took. A mistake sets `erroUso`.
qsizetype LerArgumentosPacote(ArgumentosCli& lidos, const QString& comando,
                              const QStringList& argumentos, qsizetype i);

}  // namespace panelora
