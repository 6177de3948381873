#pragma once

#include "cli/ArgumentosCli.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace panelora {

// "1,5" or "1.5", above zero and below a cook's reach; none otherwise.
std::optional<double> LerFatorCli(const QString& texto);

// --porcoes N or --fator F at `argumentos[i]`: how many arguments it took (0 when neither).
// A wrong or second one sets `erroUso`.
qsizetype LerOpcaoEscala(ArgumentosCli& lidos, const QStringList& argumentos, qsizetype i);

// "compras ID[xN]... [--json]", read from `argumentos[i]` on: how many arguments it took.
qsizetype LerArgumentosCompras(ArgumentosCli& lidos, const QStringList& argumentos, qsizetype i);

}  // namespace panelora
