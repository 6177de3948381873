#pragma once

#include "cli/ArgumentosCli.h"

#include <QTextStream>

#include <vector>

namespace panelora {

class LivroReceitas;

// "imprimir --pdf ARQUIVO ID...", read from `argumentos[i]` on: how many arguments the
// command took. A mistake sets `erroUso`.
qsizetype LerArgumentosImpressao(ArgumentosCli& lidos, const QStringList& argumentos, qsizetype i);

// panelora-cli imprimir: the stored recipes into one PDF file as the batch print lays them
// out, each from page 1 on a new page, scaled as asked. An unknown id, or servings asked of
// a recipe that states none, prints nothing.
int ComandoImprimir(LivroReceitas& livro, const QString& arquivo, const std::vector<qint64>& ids,
                    const EscalaPedida& escala, QChar separadorDecimal, QTextStream& saida,
                    QTextStream& erros);

}  // namespace panelora
