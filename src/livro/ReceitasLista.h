#pragma once

#include "livro/BancoDados.h"
#include "livro/TabelaReceitas.h"

#include <QChar>
#include <QString>

namespace panelora {

// The list's query when no search is pending: only the columns it shows (the memo columns
// would cost a book's worth of text), and no order, as the list sorts its rows itself.
inline constexpr char16_t kConsultaListaReceitas[] =
    u"Select id_receitas, Nome, Classificacao, Origem, Preparo, Tipo_Calorias, Calorias, "
    u"Porcoes, Tipo, Figura from Receitas";

// "C" + the recipe number: how the list names its rows.
QString ChaveLinha(qint64 idReceita);

// The whole recipe's calories when they are given per serving.
qint64 CaloriasPorReceita(double calorias, double porcoes);

// A recipe the editor may open: its tag holds a number below 1. An empty tag (NULL `Tipo`)
// gives no number, and the page view treats it as not editable, so the list does too.
bool PodeAlterarReceita(QStringView tag);

// The rows of a list query (kConsultaListaReceitas with any join, condition and order), read
// straight from the book's row stream. With a calorie limit, per-serving recipes whose whole
// total is above it are left out.
TabelaReceitas LerReceitasLista(BancoDados& banco, const QString& sql, const Parametros& parametros,
                                int limiteCalorias, QChar separadorDecimal);

}  // namespace panelora
