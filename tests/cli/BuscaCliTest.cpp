/*
 * Runs the buscar command on a small book and checks how it answers. Found recipes go to the
 * output as id, tab and name with status 0. A search that finds nothing exits with 1 and puts a
 * suggestion or a plain notice in the errors, while wrong usage exits with 2.
 */
#include "support/LivroTeste.h"

#include "LivroCli.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::LivroCli;
using teste::Saida;

TEST(BuscaCli, PrintsWhatTheTextFindsBestFirstAndSuggestsWhenNothing) {
    LivroCli t;
    Receita arroz = teste::ReceitaTeste(QStringLiteral("Arroz carreteiro"));
    // Feijão stands only in the preparation text here but in the other recipe's name, which makes
    // that recipe the better match though it was saved later.
    arroz.modo = QStringLiteral("Refogue a carne-seca e junte o feijão.");
    const qint64 idArroz = teste::Guardar(t.livro, arroz);
    const qint64 idFeijao = teste::Guardar(
        t.livro, teste::ReceitaTeste(QStringLiteral("Feijão Tropeiro"), {QStringLiteral("Bacon")}));

    // Built after the saves because the expected lines carry the new ids. FEIJAO finds feijão, so
    // case and accents do not count; carne seca finds carne-seca; tropero finds nothing and gets
    // the close word tropeiro.
    const struct {
        QStringList argumentos;
        int status;
        QString saida;
        QString erros;
    } casos[] = {
        {{QStringLiteral("buscar"), QStringLiteral("FEIJAO")},
         0,
         QStringLiteral("%1\tFeijão Tropeiro\n%2\tArroz carreteiro\n").arg(idFeijao).arg(idArroz),
         {}},
        {{QStringLiteral("buscar"), QStringLiteral("feijao"), QStringLiteral("--limite"),
          QStringLiteral("1")},
         0,
         QStringLiteral("%1\tFeijão Tropeiro\n").arg(idFeijao),
         {}},
        {{QStringLiteral("buscar"), QStringLiteral("carne seca")},
         0,
         QStringLiteral("%1\tArroz carreteiro\n").arg(idArroz),
         {}},
        {{QStringLiteral("buscar"), QStringLiteral("tropero")},
         1,
         {},
         QStringLiteral("Você quis dizer: tropeiro?\n")},
        {{QStringLiteral("buscar"), QStringLiteral("moqueca")},
         1,
         {},
         QStringLiteral("Nenhuma receita encontrada.\n")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.argumentos.join(u' ').toStdString());
        const Saida saida = t.Rodar(c.argumentos);
        EXPECT_EQ(saida.status, c.status);
        EXPECT_EQ(saida.saida, c.saida);
        EXPECT_EQ(saida.erros, c.erros);
    }
}

TEST(BuscaCli, WrongUsageExitsWithTwo) {
    LivroCli t;
    // In order: no text, a blank text, --limite without a value, a limit of 0, and a second word
    // that was not joined to the first in one argument.
    for (const QStringList& argumentos :
         {QStringList{QStringLiteral("buscar")},
          QStringList{QStringLiteral("buscar"), QStringLiteral("  ")},
          QStringList{QStringLiteral("buscar"), QStringLiteral("bolo"), QStringLiteral("--limite")},
          QStringList{QStringLiteral("buscar"), QStringLiteral("bolo"), QStringLiteral("--limite"),
                      QStringLiteral("0")},
          QStringList{QStringLiteral("buscar"), QStringLiteral("bolo"), QStringLiteral("torta")}})
        EXPECT_EQ(t.Rodar(argumentos).status, 2) << argumentos.join(u' ').toStdString();
}

}  // namespace
}  // namespace panelora
