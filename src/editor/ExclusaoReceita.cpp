/*
 * Removes one recipe from both tables and registers its picture for removal, confirming the file
 * change only after the database commit.
 */
#include "editor/ExclusaoReceita.h"

#include "core/AlteracaoFiguras.h"
#include "core/ArquivoFigura.h"

namespace panelora {

void ExcluirReceita(BancoDados& banco, const QString& pastaAplicacao, qint64 idReceita) {
    Transacao transacao(banco);
    AlteracaoFiguras figuras(banco, PastaFotos(pastaAplicacao));
    // The file name comes from the recipe's row, so it must be read before that row is deleted.
    figuras.Remover(PegarNomeArquivo(banco, idReceita));
    banco.ExecutarSQL(QStringLiteral("Delete from Ingredientes Where id_receitas = ?"),
                      {idReceita});
    banco.ExecutarSQL(QStringLiteral("Delete from Receitas Where id_receitas = ?"), {idReceita});
    transacao.Confirmar();
    figuras.Confirmar();
}

}  // namespace panelora
