#pragma once

#include "livro/BancoDados.h"
#include "livro/CriteriosPesquisa.h"

#include <QString>
#include <QStringList>

namespace panelora {

// The SQL a search's criteria make, every value bound: the text criterion joins the index
// after "From Receitas", the others are conditions on its rows.
struct ConsultaCriterios {
    QString juncao;
    QString condicoes;      // empty for the whole book
    Parametros parametros;  // the join's, then the conditions'
    QString ordem;          // by relevance when the text criterion is given
    int limiteCalorias = 0;
};

ConsultaCriterios MontarConsulta(const CriteriosPesquisa& criterios);

// The words of a typed text as the index cuts them, accents and case dropped.
QStringList PalavrasTexto(const QString& texto);
// The index's query for the words: all of them, each a word's beginning.
QString ExpressaoTexto(const QStringList& palavras);

}  // namespace panelora
