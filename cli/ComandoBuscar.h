#pragma once

#include "cli/ArgumentosCli.h"

#include <QTextStream>

namespace panelora {

class LivroReceitas;
class Progresso;

// "buscar TEXTO [--limite N]", read from `argumentos[i]` on: how many arguments the command
// took. A mistake sets `erroUso`.
qsizetype LerArgumentosBusca(ArgumentosCli& lidos, const QStringList& argumentos, qsizetype i);

// The recipes the text criterion finds, best first, "id TAB name" a line; with none, the
// suggestion (if any) on `erros` and a failure.
int ComandoBuscar(LivroReceitas& livro, const QString& texto, std::optional<int> limite,
                  Progresso& progresso, QTextStream& saida, QTextStream& erros);

}  // namespace panelora
