#include "editor/ExclusaoReceita.h"

#include "editor/ArquivoFigura.h"

#include <QFile>

namespace panelora {

void ExcluirReceita(BancoDados& banco, const QString& pastaAplicacao, qint64 idReceita) {
    QString figura;
    {
        Transacao transacao(banco);
        figura = CaminhoFigura(pastaAplicacao, PegarNomeArquivo(banco, idReceita));
        banco.ExecutarSQL(QStringLiteral("Delete from Ingredientes Where id_receitas = ?"),
                          {idReceita});
        banco.ExecutarSQL(QStringLiteral("Delete from Receitas Where id_receitas = ?"),
                          {idReceita});
        transacao.Confirmar();
    }
    if (!figura.isEmpty()) QFile::remove(figura);
}

}  // namespace panelora
