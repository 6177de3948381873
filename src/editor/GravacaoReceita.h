#pragma once

#include "core/BancoDados.h"
#include "editor/LinhaIngrediente.h"

#include <QDate>
#include <QString>

#include <vector>

namespace panelora {

// What the editor holds when the user saves, texts as typed.
struct ReceitaEditada {
    qint64 id = 0;  // 0 for a new recipe
    QString nome;
    QString classificacao;
    QString modo;
    QString observacao;
    QString preparo;
    double porcoes = 0;
    double calorias = 0;
    QString tipoCalorias;  // "R", "P" or empty
    QString figura;        // the picture state (ArquivoFigura.h)
    std::vector<LinhaIngrediente> ingredientes;
};

// Inserts the recipe, or rewrites the stored one, with its ingredient lines in order and its
// picture; returns its id. The rows land in one transaction, so a failure never leaves a
// recipe without its lines, and the picture files change with that commit (AlteracaoFiguras).
// A copy that fails keeps the stored picture if its file is there, else stores none, so the
// row never names a missing file. `hoje` is stored, as an ISO date whatever the user's
// locale, as the date of a new recipe.
qint64 GravarReceita(BancoDados& banco, const QString& pastaAplicacao,
                     const ReceitaEditada& receita, const QDate& hoje);

}  // namespace panelora
