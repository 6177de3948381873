/*
 * Checks how ingredient lines from several recipes, each scaled by its own factor, are added up
 * into one shopping list. Each test passes an array of ReceitaComprada to MontarListaCompras and
 * compares the result, in order, with a table of expected rows. Lines that add up land in itens
 * with the ids of their recipes; a line that cannot join a sum goes to aparte under its own
 * recipe.
 */
#include "livro/ListaCompras.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace panelora {
namespace {

ReceitaComprada Comprada(qint64 id, const char16_t* nome, double fator,
                         std::initializer_list<LinhaIngrediente> linhas) {
    Receita receita;
    receita.id = id;
    receita.nome = QString::fromUtf16(nome);
    receita.ingredientes = linhas;
    return {receita, fator};
}

// The whole line is passed as the ingredient, with quantity and unit empty, so amounts have to be
// read out of the text.
LinhaIngrediente Inteira(const char16_t* linha) {
    return NovaLinhaIngrediente({}, {}, QString::fromUtf16(linha));
}

struct ItemEsperado {
    const char16_t* ingrediente;
    std::optional<double> quantidade;
    const char16_t* unidade;
    std::vector<qint64> receitas;
    const char16_t* texto;
};

void VerificarItens(const std::vector<ItemCompra>& itens, std::span<const ItemEsperado> esperados) {
    // The sizes must match before the loop indexes both sequences. A failed assertion returns only
    // from this helper, so the calling test still goes on.
    ASSERT_EQ(itens.size(), esperados.size());
    for (size_t i = 0; i < itens.size(); ++i) {
        const QString nome = QString::fromUtf16(esperados[i].ingrediente);
        EXPECT_EQ(itens[i].ingrediente, nome);
        EXPECT_EQ(itens[i].quantidade, esperados[i].quantidade) << nome.toStdString();
        EXPECT_EQ(itens[i].unidade, QString::fromUtf16(esperados[i].unidade)) << nome.toStdString();
        EXPECT_EQ(itens[i].receitas, esperados[i].receitas) << nome.toStdString();
        EXPECT_EQ(itens[i].texto, QString::fromUtf16(esperados[i].texto)) << nome.toStdString();
    }
}

// Three recipes, one of them doubled, writing the same things in other units, cases, accents
// and plurals; what cannot be added stays under its recipe.
TEST(MontarListaCompras, MergesTheSameIngredientAcrossRecipes) {
    const ReceitaComprada receitas[] = {
        Comprada(1, u"Bolo", 1,
                 {Inteira(u"500 g de farinha de trigo"), Inteira(u"2 xícaras (chá) de açúcar"),
                  Inteira(u"3 ovos"), Inteira(u"sal a gosto"), Inteira(u"1 xícara de leite"),
                  Inteira(u"pimenta-do-reino a gosto"), Inteira(u"2 limões")}),
        Comprada(2, u"Torta", 2,
                 {NovaLinhaIngrediente(u"1"_qs, u"kg"_qs, u"Farinha de Trigo"_qs),
                  Inteira(u"4 colheres (sopa) de açucar"), Inteira(u"2 OVOS"), Inteira(u"Sal"),
                  Inteira(u"200 ml de leite"), Inteira(u"Pimenta-do-reino"), Inteira(u"1 limão")}),
        Comprada(3, u"Pão", 1,
                 {Inteira(u"1 ovo"), Inteira(u"1 pitada de sal"), Inteira(u"200 g de açúcar"),
                  NovaLinhaIngrediente(u"algumas"_qs, {}, u"folhas de louro"_qs)}),
    };
    const ListaCompras lista = MontarListaCompras(receitas);
    // Flour is 500 g plus twice 1 kg. Sugar is 2 cups plus twice 4 spoons of 15 ml, which is 120
    // ml or half a cup; the 200 g of the third recipe is a weight and cannot join. Milk is 240 ml
    // plus twice 200 ml. Salt without a number adds nothing to the pinch, yet its recipes are
    // still named.
    const ItemEsperado esperados[] = {
        {u"farinha de trigo", 2.5, u"kg", {1, 2}, u"2,5 kg de farinha de trigo"},
        {u"açúcar", 2.5, u"xícaras (chá)", {1, 2}, u"2 1/2 xícaras (chá) de açúcar"},
        {u"ovos", 8, u"", {1, 2, 3}, u"8 ovos"},
        {u"sal", 1, u"pitada", {1, 2, 3}, u"1 pitada de sal"},
        {u"leite", 640, u"ml", {1, 2}, u"640 ml de leite"},
        {u"pimenta-do-reino", std::nullopt, u"", {1, 2}, u"pimenta-do-reino a gosto"},
        {u"limões", 4, u"", {1, 2}, u"4 limões"},
    };
    VerificarItens(lista.itens, esperados);
    ASSERT_EQ(lista.aparte.size(), 1u);
    EXPECT_EQ(lista.aparte[0].idReceita, 3);
    EXPECT_EQ(lista.aparte[0].nomeReceita, u"Pão"_qs);
    const ItemEsperado aparte[] = {
        {u"açúcar", 200, u"g", {3}, u"200 g de açúcar"},
        {u"folhas de louro", std::nullopt, u"", {3}, u"algumas folhas de louro"},
    };
    VerificarItens(lista.aparte[0].itens, aparte);
}

// Spoons and cups add by 5, 15 and 240 ml and are named in the largest that holds one.
TEST(MontarListaCompras, AddsSpoonsAndCupsByTheirMillilitres) {
    const ReceitaComprada receitas[] = {
        Comprada(1, u"A", 1, {Inteira(u"2 colheres (chá) de fermento")}),
        Comprada(2, u"B", 1, {Inteira(u"1 colher de sopa de fermento")}),
        Comprada(3, u"C", 0.5,
                 {Inteira(u"1 colher (chá) de fermento"), Inteira(u"1/2 xícara de azeite"),
                  Inteira(u"1 cs de azeite")}),
    };
    // Yeast is 10 + 15 + 2.5 = 27.5 ml, or 1.833 spoons of 15 ml rounded to three places. Oil is
    // half of 120 ml plus half of 15 ml, 67.5 ml, which does not fill a 240 ml cup and so is given
    // as 4.5 spoons.
    const ItemEsperado esperados[] = {
        {u"fermento", 1.833, u"colher de sopa", {1, 2, 3}, u"1 3/4 colher de sopa de fermento"},
        {u"azeite", 4.5, u"colheres de sopa", {3}, u"4 1/2 colheres de sopa de azeite"},
    };
    const ListaCompras lista = MontarListaCompras(receitas);
    VerificarItens(lista.itens, esperados);
    EXPECT_TRUE(lista.aparte.empty());
}

TEST(MontarListaCompras, AddsTheLargerEndOfARange) {
    const ReceitaComprada receitas[] = {
        Comprada(1, u"A", 2, {Inteira(u"2 a 3 dentes de alho")}),
        Comprada(2, u"B", 1, {Inteira(u"1 dente de alho")}),
    };
    // The range 2 a 3 counts as 3, doubled to 6; the second recipe adds 1.
    const ItemEsperado esperados[] = {{u"alho", 7, u"dentes", {1, 2}, u"7 dentes de alho"}};
    VerificarItens(MontarListaCompras(receitas).itens, esperados);
}

}  // namespace
}  // namespace panelora
