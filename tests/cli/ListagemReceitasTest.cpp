#include "cli/ListagemReceitas.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

void Adicionar(TabelaReceitas& tabela, qint64 id, const QString& nome) {
    tabela.Adicionar(id, {{nome, {}, {}, {}, {}}, {}}, false);
}

// The book hands rows over in no promised order; names that differ only in case go by
// number, not by where they came.
TEST(ListagemReceitas, NamesEqualButForCaseGoByNumber) {
    TabelaReceitas tabela;
    Adicionar(tabela, 9, QStringLiteral("caju"));
    Adicionar(tabela, 2, QStringLiteral("Zimbro"));
    Adicionar(tabela, 3, QStringLiteral("CAJU"));
    Adicionar(tabela, 5, QStringLiteral("Caju"));
    EXPECT_EQ(TextoListagem(tabela).toStdString(),
              "3\tCAJU\t\t\n5\tCaju\t\t\n9\tcaju\t\t\n2\tZimbro\t\t\n");
}

}  // namespace
}  // namespace panelora
