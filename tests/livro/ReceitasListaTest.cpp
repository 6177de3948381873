#include "livro/LivroReceitas.h"
#include "support/PastaTeste.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

// The numeric columns hold whatever a package or another program stored: integers, reals and
// texts that read as no number. The list shows each as the book holds it.
TEST(ReceitasLista, NumbersShowAsTheBookHoldsThem) {
    const struct {
        QVariant tipo;
        QVariant calorias;
        const char* tag;
        const char* textoCalorias;
    } casos[] = {
        {0, 250, "0", "250"},
        {-1, 450.5, "-1", "450,5"},
        {0.5, 1e20, "0,5", "1e+20"},
        {QVariant(), 0.0001, "", "0,0001"},
        {QStringLiteral("abc"), QStringLiteral("muitas"), "abc", "muitas"},
        {QStringLiteral("0x1A"), -3.25, "0x1A", "-3,25"},
    };
    const teste::PastaTeste pasta;
    BancoDados banco(pasta.CaminhoBanco());
    for (const auto& c : casos)
        banco.ExecutarSQL(QStringLiteral("Insert Into Receitas (Nome, Data, Modo, Tipo, Porcoes, "
                                         "Tipo_Calorias, Calorias) Values ('x', '2005-06-01', "
                                         "'m', ?, 1, 'R', ?)"),
                          {c.tipo, c.calorias});
    LivroReceitas livro(banco, pasta.Caminho());

    const TabelaReceitas tabela = livro.LinhasLista({}, QLatin1Char(','));

    ASSERT_EQ(tabela.Tamanho(), std::size(casos));
    for (size_t i = 0; i < tabela.Tamanho(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tabela.Tag(i).toString().toStdString(), casos[i].tag);
        EXPECT_EQ(tabela.Texto(i, kColunaCalorias).toString().toStdString(),
                  casos[i].textoCalorias);
    }
}

}  // namespace
}  // namespace panelora
