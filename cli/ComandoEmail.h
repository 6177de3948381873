#pragma once

#include <QChar>
#include <QString>
#include <QTextStream>

namespace panelora {

class LivroReceitas;

// panelora-cli email ID ARQUIVO: the recipe e-mail of the stored recipe ID, its fields as
// the editor loads them and its stored picture, written to ARQUIVO. Opens no mail program.
int ComandoEmail(LivroReceitas& livro, qint64 id, const QString& arquivo, QChar separadorDecimal,
                 QTextStream& erros);

}  // namespace panelora
