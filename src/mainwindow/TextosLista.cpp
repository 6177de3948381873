/*
 * Builds the title of a search's result; only exactly 1 takes the singular, so 0 gives "0
 * receitas".
 */
#include "mainwindow/TextosLista.h"

namespace panelora {

QString TituloResultadoPesquisa(qsizetype receitas) {
    return QStringLiteral(" Resultado da Pesquisa – %1 %2 ")
        .arg(receitas)
        .arg(receitas == 1 ? QStringLiteral("receita") : QStringLiteral("receitas"));
}

}  // namespace panelora
