/*
 * Pins how a quantity is multiplied and written again as kitchen text, from a single line up to a
 * whole recipe. Whole lines go through NovaLinhaIngrediente, EscalarLinha and TextoLinha; lines
 * typed in separate fields go through EscalarLinha alone. For a recipe, FatorDaEscala first turns
 * the servings or the factor asked for into one multiplier, which EscalarReceita then applies to
 * servings, lines and calories.
 */
#include "livro/EscalaReceita.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

// Lines as the web import stores them (split) and as a cook typed them whole into the name.
TEST(EscalarLinha, WritesScaledQuantitiesAsACookReadsThem) {
    // The rows fix more than the multiplication. Grams and kilos change over by size: 800 g x 1.5
    // = 1200 g is written 1,2 kg, and 1 kg x 0.5 is 500 g. Both ends of a range share one unit, so
    // 200 a 300 g x 4 becomes 0,8 a 1,2 kg. Small results are rounded to what can be measured: 5 g
    // x 0.5 = 2.5 gives 3 g, and half of 1/4 xícara stays 1/4. A "de" before the unit goes once
    // the amount passes one, as in 2/3 x 2 = 1 1/3.
    const struct {
        const char16_t* linha;
        double fator;
        const char16_t* escalada;
    } casos[] = {
        {u"1 xícara (chá) de farinha", 1.5, u"1 1/2 xícara (chá) de farinha"},
        {u"1 xícara (chá) de farinha", 2, u"2 xícaras (chá) de farinha"},
        {u"2 xícaras (chá) de farinha", 0.5, u"1 xícara (chá) de farinha"},
        {u"2/3 de xícara de leite", 2, u"1 1/3 xícara de leite"},
        {u"2/3 de xícara de leite", 0.5, u"1/3 de xícara de leite"},
        {u"1 e 1/2 colher (sopa) de manteiga", 2, u"3 colheres (sopa) de manteiga"},
        {u"1 ½ colher (sopa) de manteiga", 0.5, u"3/4 colher (sopa) de manteiga"},
        {u"1/4 xícara de óleo", 0.5, u"1/4 xícara de óleo"},
        {u"meia xícara de óleo", 3, u"1 1/2 xícara de óleo"},
        {u"2 cs de mel", 2, u"4 cs de mel"},
        {u"1 colher (chá) rasa de sal", 2, u"2 colheres (chá) rasa de sal"},
        {u"800 g de carne", 1.5, u"1,2 kg de carne"},
        {u"1 kg de batata", 0.5, u"500 g de batata"},
        {u"1,5 kg de batata", 2, u"3 kg de batata"},
        {u"250 g de queijo", 1.5, u"375 g de queijo"},
        {u"5 g de fermento", 0.5, u"3 g de fermento"},
        {u"300 ml de leite", 4, u"1,2 l de leite"},
        {u"0,5 l de leite", 0.5, u"250 ml de leite"},
        {u"3 ovos", 0.5, u"1 1/2 ovos"},
        {u"3 ovos", 1.5, u"4 1/2 ovos"},
        {u"1 lata de leite condensado (395 g)", 2, u"2 latas de leite condensado (395 g)"},
        {u"2 a 3 dentes de alho", 2, u"4 a 6 dentes de alho"},
        {u"1 a 2 xícaras de açúcar", 1.5, u"1 1/2 a 3 xícaras de açúcar"},
        {u"200 a 300 g de queijo", 4, u"0,8 a 1,2 kg de queijo"},
        {u"duas xícaras de arroz", 0.5, u"1 xícara de arroz"},
        {u"uma pitada de sal", 2, u"2 pitadas de sal"},
        {u"sal a gosto", 2, u"sal a gosto"},
        {u"óleo para fritar", 2, u"óleo para fritar"},
        {u"suco de 2 limões", 2, u"suco de 2 limões"},
        {u"1 pitada de sal a gosto", 2, u"1 pitada de sal a gosto"},
        {u"2 xícaras (chá) de farinha", 1, u"2 xícaras (chá) de farinha"},
    };
    for (const auto& c : casos) {
        const QString linha = QString::fromUtf16(c.linha);
        // The whole text is passed as the name, with quantity and unit empty, so the cases also
        // cover the splitting of the line; TextoLinha joins the scaled fields again for the
        // comparison.
        EXPECT_EQ(TextoLinha(EscalarLinha(NovaLinhaIngrediente({}, {}, linha), c.fator)),
                  QString::fromUtf16(c.escalada))
            << linha.toStdString() << " x" << c.fator;
    }
}

// The editor's fields: a unit typed without "de", a quantity in words, a unit not in the
// table, a quantity that is not one.
TEST(EscalarLinha, ScalesLinesTypedFieldByField) {
    // Fields stand in the order quantity, unit, name. A unit the table lacks is kept as typed
    // while its number still scales, 2 x 1.5 = 3, and a quantity that cannot be read leaves the
    // line as it was.
    const struct {
        LinhaIngrediente linha;
        double fator;
        LinhaIngrediente escalada;
    } casos[] = {
        {{u"2"_qs, u"xícaras"_qs, u"farinha"_qs}, 0.5, {u"1"_qs, u"xícara"_qs, u"farinha"_qs}},
        {{u"meia"_qs, u"dúzia"_qs, u"ovos"_qs}, 2, {u"1"_qs, u"dúzia"_qs, u"ovos"_qs}},
        {{u"2"_qs, u"punhadinhos"_qs, u"uvas"_qs}, 1.5, {u"3"_qs, u"punhadinhos"_qs, u"uvas"_qs}},
        {{u"algumas"_qs, u""_qs, u"folhas"_qs}, 2, {u"algumas"_qs, u""_qs, u"folhas"_qs}},
    };
    // Comparing the fields and not the joined text would show a "de" added to a unit that was
    // typed without it.
    for (const auto& c : casos)
        EXPECT_EQ(EscalarLinha(c.linha, c.fator), c.escalada) << c.linha.quantidade.toStdString();
}

TEST(EscalarReceita, ScalesServingsEveryLineAndTheWholeRecipesCalories) {
    Receita receita;
    receita.porcoes = 8;
    receita.calorias = 2000;
    receita.tipoCalorias = u"R"_qs;
    receita.ingredientes = {NovaLinhaIngrediente(u"3"_qs, {}, u"ovos"_qs),
                            NovaLinhaIngrediente({}, {}, u"sal a gosto"_qs)};
    // Twelve servings asked of a recipe for eight give 12 / 8 = 1.5; the second member, a factor
    // asked for directly, is left empty.
    const std::optional<double> fator = FatorDaEscala(receita, {12.0, std::nullopt});
    // Stops the test on nullopt, because the lines below dereference fator.
    ASSERT_EQ(fator, 1.5);
    const Receita escalada = EscalarReceita(receita, *fator);
    EXPECT_EQ(escalada.porcoes, 12);
    EXPECT_EQ(escalada.calorias, 3000);
    // Only the type changes here: calories marked "P" stay at 2000, where "R" took them to 2000 x
    // 1.5 = 3000.
    receita.tipoCalorias = u"P"_qs;
    EXPECT_EQ(EscalarReceita(receita, *fator).calorias, 2000);
    EXPECT_EQ(TextoLinha(escalada.ingredientes[0]), u"4 1/2 ovos"_qs);
    // EscalarReceita returns a new recipe, so receita still holds the unscaled line to compare
    // with.
    EXPECT_EQ(escalada.ingredientes[1], receita.ingredientes[1]);
}

TEST(FatorDaEscala, NeedsTheRecipesServingsOnlyWhenServingsAreAsked) {
    Receita semPorcoes;
    EXPECT_EQ(FatorDaEscala(semPorcoes, {4.0, std::nullopt}), std::nullopt);
    // Zero servings count as unknown, since dividing by them would give no usable factor.
    semPorcoes.porcoes = 0;
    EXPECT_EQ(FatorDaEscala(semPorcoes, {4.0, std::nullopt}), std::nullopt);
    EXPECT_EQ(FatorDaEscala(semPorcoes, {std::nullopt, 3.0}), 3.0);
    // With nothing asked the factor is 1, which leaves the quantities alone.
    EXPECT_EQ(FatorDaEscala(semPorcoes, {}), 1.0);
}

}  // namespace
}  // namespace panelora
