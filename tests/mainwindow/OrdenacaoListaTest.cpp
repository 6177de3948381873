/*
 * Checks the rules behind the recipe list without any window: how rows are ordered, how the table
 * keeps its texts, which tags allow editing and how calories are totalled. Tables are built from
 * short name and type pairs and numbered from 1, so an expected order reads as a list of ids.
 * Sorting returns row numbers and leaves the table as it is.
 */
#include "livro/ReceitasLista.h"
#include "livro/TextoSemCaixa.h"
#include "mainwindow/OrdenacaoLista.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>

namespace panelora {
namespace {

struct Receita {
    const char* nome;
    const char* tipo;
};

TabelaReceitas Tabela(const std::vector<Receita>& receitas) {
    TabelaReceitas tabela;
    for (const Receita& r : receitas) {
        const QString nome = QString::fromUtf8(r.nome);
        const QString tipo = QString::fromUtf8(r.tipo);
        // The size is read before the row is added, so ids run 1, 2, 3 in the order given and row
        // 0 has id 1. The remaining columns and the tag stay empty.
        tabela.Adicionar(static_cast<qint64>(tabela.Tamanho()) + 1, {{nome, tipo, {}, {}, {}}, {}},
                         false);
    }
    return tabela;
}

// Turns row numbers into ids, following the order given and not the table's own.
std::vector<qint64> Ids(const TabelaReceitas& tabela, const std::vector<size_t>& ordem) {
    std::vector<qint64> ids;
    ids.reserve(ordem.size());
    for (size_t linha : ordem) ids.push_back(tabela.Id(linha));
    return ids;
}

TEST(OrdemLinhas, GivesTheOrderOfCompararSemCaixa) {
    // Latin-1 letters, letters beyond it (Ǆ, Ş, Greek), a decomposed accent, and ties.
    const char* nomes[] = {"Ábacaxi", "abacate", "Bolo",       "bolo",  "BOLO",     "Çuscuz",
                           "cuscuz",  "ǅemal",   "dzemal",     "Şeker", "seker",    "µ-doce",
                           "μ-doce",  "Pão",     "Pa\u0303o",  "pao",   "Øllebrød", "Zebra",
                           "",        "ábacaxi", "Æbleskiver", "Ébano", "ebano"};
    std::vector<Receita> receitas;
    for (const char* nome : nomes) receitas.push_back({nome, ""});
    const TabelaReceitas tabela = Tabela(receitas);

    std::vector<size_t> esperada(tabela.Tamanho());
    std::iota(esperada.begin(), esperada.end(), size_t{0});
    // The reference is a stable sort with the plain comparison. Names that compare equal, such as
    // Bolo, bolo and BOLO, keep their order of insertion, and OrdemLinhas must match that too.
    std::stable_sort(esperada.begin(), esperada.end(), [&](size_t a, size_t b) {
        return CompararSemCaixa(tabela.Texto(a, kColunaNome), tabela.Texto(b, kColunaNome)) < 0;
    });
    EXPECT_EQ(Ids(tabela, OrdemLinhas(tabela, kColunaNome)), Ids(tabela, esperada));
}

TEST(OrdemLinhas, CategoryTiesGoByNameThenStayInOrder) {
    const TabelaReceitas tabela = Tabela({{"Pudim", "Doces"},
                                          {"Arroz", "salgados"},
                                          {"bolo", "doces"},
                                          {"Bolo", "Doces"},
                                          {"Sopa", ""},
                                          {"Açaí", "DOCES"}});
    // The empty type comes first (5). Then the three spellings of doces go by name: Açaí (6), bolo
    // (3), Bolo (4), Pudim (1), with 3 before 4 because they tie fully. salgados (2) ends the
    // list.
    EXPECT_EQ(Ids(tabela, OrdemLinhas(tabela, kColunaTipo)),
              (std::vector<qint64>{5, 6, 3, 4, 1, 2}));
    EXPECT_EQ(Ids(tabela, OrdemLinhas(tabela, kColunaTipo, Qt::DescendingOrder)),
              (std::vector<qint64>{2, 6, 3, 4, 1, 5}))
        << "turned over, ties still by name upwards";
}

TEST(OrdemLinhas, FullTiesKeepTheirOrderInALargeBook) {
    std::vector<Receita> receitas;
    receitas.reserve(200);
    // All rows are equal when case is ignored. Two hundred are used because common sort
    // implementations treat very short ranges with an insertion sort, which keeps ties in place
    // and would hide an unstable order.
    for (int i = 0; i < 200; ++i) receitas.push_back({i % 2 ? "BOLO" : "bolo", "Doces"});
    const TabelaReceitas tabela = Tabela(receitas);
    std::vector<size_t> naOrdem(tabela.Tamanho());
    std::iota(naOrdem.begin(), naOrdem.end(), size_t{0});
    for (int coluna : {kColunaNome, kColunaTipo})
        EXPECT_EQ(OrdemLinhas(tabela, coluna), naOrdem) << coluna;
}

TEST(TabelaReceitas, KeepsEachRowsTexts) {
    TabelaReceitas tabela;
    const QString textos[] = {QStringLiteral("Bolo"),   QStringLiteral(""),
                              QStringLiteral("Pacote"), QStringLiteral("1 h"),
                              QStringLiteral("250"),    QStringLiteral("1")};
    // Five column texts, then the tag. The type is left empty to show that an empty text in the
    // middle does not shift the ones after it.
    tabela.Adicionar(7, {{textos[0], textos[1], textos[2], textos[3], textos[4]}, textos[5]}, true);
    tabela.Adicionar(9, {{textos[2], {}, {}, {}, {}}, {}}, false);
    ASSERT_EQ(tabela.Tamanho(), 2u);
    for (int coluna = 0; coluna < kQuantidadeColunas; ++coluna)
        EXPECT_EQ(tabela.Texto(0, coluna), textos[coluna]) << coluna;
    EXPECT_EQ(tabela.Tag(0), textos[5]);
    EXPECT_EQ(tabela.Id(1), 9);
    EXPECT_EQ(tabela.Texto(1, kColunaNome), textos[2]);
    EXPECT_TRUE(tabela.Texto(1, kColunaCalorias).isEmpty());
    EXPECT_TRUE(tabela.Tag(1).isEmpty());
    EXPECT_TRUE(tabela.TemFigura(0));
    EXPECT_FALSE(tabela.TemFigura(1));
}

// Only a number below one allows editing: 0,5 passes and 1,5 does not. An empty text, one without
// digits and a number too long to hold all refuse it.
TEST(PodeAlterarReceita, OnlyATagBelowOne) {
    const struct {
        const char* tag;
        bool esperado;
    } casos[] = {
        {"0", true},  {"00", true},   {"0,5", true}, {"-1", true},
        {"1", false}, {"2", false},   {"10", false}, {"1,5", false},
        {"", false},  {"abc", false}, {"-", false},  {"99999999999999999999999", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(PodeAlterarReceita(QString::fromUtf8(c.tag)), c.esperado) << c.tag;
}

TEST(CaloriasPorReceita, WholePartOfTheProductAndNoOverflow) {
    EXPECT_EQ(CaloriasPorReceita(250, 4), 1000);
    EXPECT_EQ(CaloriasPorReceita(2.5, 3), 7);
    EXPECT_EQ(CaloriasPorReceita(200, 0), 0);
    // The product, 1e310, is beyond the range of a double. The result must still be positive, so a
    // huge recipe cannot pass for a light one.
    EXPECT_GT(CaloriasPorReceita(1e300, 1e10), 0) << "a package may carry any number";
    // A value that is not a number counts as 0.
    EXPECT_EQ(CaloriasPorReceita(std::numeric_limits<double>::quiet_NaN(), 1), 0);
}

}  // namespace
}  // namespace panelora
