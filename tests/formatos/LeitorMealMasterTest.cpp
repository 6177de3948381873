/*
 * Checks the reader of MealMaster text files, from recognising the format and its encoding to the
 * fields of each recipe. The samples are built as raw bytes in memory, with the ingredient lines
 * padded to the format's fixed columns, and read through the same device interface a file would
 * use. Results are compared as whole recipes plus the list of notices, which has to stay empty for
 * a sound file.
 */
#include "IngredientesLidos.h"
#include "formatos/CodificacaoTexto.h"
#include "formatos/LeitorMealMaster.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace panelora {
namespace {

ReceitasMealMaster Ler(const QByteArray& bytes, const QString& codificacao = {}) {
    // QBuffer works on a QByteArray it can write to, so the constant input is copied; the copy
    // lives until the reading is done.
    QByteArray copia = bytes;
    QBuffer arquivo(&copia);
    arquivo.open(QIODevice::ReadOnly);
    return LerMealMaster(arquivo, codificacao);
}

// An ingredient in MealMaster's columns: quantity right-aligned in seven, unit in two.
QByteArray Coluna(const char* quantidade, const char* unidade, const char* texto) {
    // Coluna("1/2", "c", "Milk") gives four spaces, "1/2", a space, "c ", a space and "Milk", so
    // the name starts at offset 7 + 1 + 2 + 1 = 11. Neither padding cuts a longer value, which
    // would push the columns out of place.
    return QByteArray(quantidade).rightJustified(7) + ' ' + QByteArray(unidade).leftJustified(2) +
           ' ' + texto;
}

QByteArray DuasColunas(const QByteArray& esquerda, const QByteArray& direita) {
    // The right-hand ingredient starts at offset 41, so the left one must be shorter than that to
    // leave a gap.
    return esquerda.leftJustified(41) + direita + "\r\n";
}

// The first recipe is framed with M's and the second with dashes, after a line that belongs to
// neither. They also differ in Yield against Servings, and in one column of ingredients against
// two.
const QByteArray kDuasReceitas =
    "Exported from a recipe program\r\n"
    "\r\n"
    "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n"
    " \r\n"
    "      Title: Pao de Queijo\r\n"
    " Categories: Breads, Brazilian\r\n"
    "      Yield: 20 servings\r\n"
    " \r\n"
    "      2 c  Tapioca flour\r\n"
    "    1/2 c  Milk\r\n"
    "  1 1/2 ts Salt\r\n"
    "      2    Eggs\r\n"
    "           -lightly beaten\r\n"
    "MMMMM--------------------------TOPPING----------------------------\r\n"
    "      1 c  Grated cheese\r\n"
    " \r\n"
    "  Heat the milk with the salt.\r\n"
    "  Pour over the flour and mix.\r\n"
    " \r\n"
    "  Bake at 180 C for 25 minutes.\r\n"
    " \r\n"
    "MMMMM\r\n"
    "\r\n"
    "---------- Recipe via Meal-Master (tm) v8.02\r\n"
    "\r\n"
    "      Title: Two Column Stew\r\n"
    " Categories: Main dish\r\n"
    "   Servings:  6\r\n"
    "\r\n" +
    DuasColunas(Coluna("1", "lb", "Beef"), Coluna("1", "ts", "Salt")) +
    DuasColunas(Coluna("2", "md", "Onions, chopped"), Coluna("1/2", "ts", "Pepper")) +
    "\r\n"
    "  Brown the beef.\r\n"
    "-----\r\n";

TEST(LeitorMealMaster, ReadsBothFramingsWithTheirFieldsColumnsAndMethod) {
    const ReceitasMealMaster lidas = Ler(kDuasReceitas);
    ASSERT_EQ(lidas.receitas.size(), 2u);
    EXPECT_TRUE(lidas.avisos.isEmpty()) << lidas.avisos.join(u' ').toStdString();

    const Receita& pao = lidas.receitas[0];
    EXPECT_EQ(pao.nome, u"Pao de Queijo"_qs);
    // The first category alone becomes the classification; the full list is kept in the note.
    EXPECT_EQ(pao.classificacao, u"Breads"_qs);
    EXPECT_EQ(pao.observacao, u"Categorias: Breads, Brazilian"_qs);
    EXPECT_EQ(pao.porcoes, 20);
    // The line starting with a dash continues the one above, so "Eggs" and "-lightly beaten" make
    // one ingredient. The TOPPING divider adds no line of its own, and the cheese under it joins
    // the same list.
    EXPECT_EQ(teste::LinhasIngredientes(pao),
              (QStringList{u"2|c|Tapioca flour"_qs, u"1/2|c|Milk"_qs, u"1 1/2|ts|Salt"_qs,
                           u"2||Eggs lightly beaten"_qs, u"1|c|Grated cheese"_qs}));
    // The blank line between paragraphs is kept, while indentation and the blank line before the
    // end marker are dropped.
    EXPECT_EQ(pao.modo,
              u"Heat the milk with the salt.\r\nPour over the flour and mix.\r\n\r\n"
              u"Bake at 180 C for 25 minutes."_qs);

    const Receita& ensopado = lidas.receitas[1];
    EXPECT_EQ(ensopado.nome, u"Two Column Stew"_qs);
    EXPECT_EQ(ensopado.porcoes, 6);
    // Two columns are read down the left and then down the right: Beef and Onions come before Salt
    // and Pepper, though Salt shares a line with Beef.
    EXPECT_EQ(teste::LinhasIngredientes(ensopado),
              (QStringList{u"1|lb|Beef"_qs, u"2|md|Onions, chopped"_qs, u"1|ts|Salt"_qs,
                           u"1/2|ts|Pepper"_qs}));
    EXPECT_EQ(ensopado.modo, u"Brown the beef."_qs);
}

TEST(LeitorMealMaster, TellsItsFilesApartFromOtherText) {
    EXPECT_TRUE(PareceMealMaster(kDuasReceitas));
    EXPECT_TRUE(PareceMealMaster("---------- Recipe via Meal-Master (tm) v8.02\n"));
    // The run of M's alone does not make a file MealMaster, or web pages that contain it would be
    // taken too.
    EXPECT_FALSE(PareceMealMaster("<html><body>MMMMM</body></html>"));
    EXPECT_FALSE(PareceMealMaster("{\"@type\": \"Recipe\"}"));
}

TEST(LeitorMealMaster, DetectsTheEncodingOrTakesTheOneForced) {
    // "Pão" and "Açúcar" in each encoding.
    const auto receita = [](const QByteArray& pao, const QByteArray& acucar) {
        return "MMMMM----- Recipe via Meal-Master (tm) v8.05\n      Title: " + pao +
               "\n\n      1 c  " + acucar + "\n\n  Misture.\nMMMMM\n";
    };
    // The letter ã is C3 A3 in UTF-8, E3 in Windows-1252 and C6 in CP850, which is what detection
    // has to go by. The literals are split before "car" because c and a are hexadecimal digits and
    // would be swallowed by the escape in front of them.
    const struct {
        const char* codificacao;
        QByteArray pao;
        QByteArray acucar;
    } casos[] = {
        {"UTF-8", "P\xc3\xa3o",
         "A\xc3\xa7\xc3\xba"
         "car"},
        {"WINDOWS-1252", "P\xe3o",
         "A\xe7\xfa"
         "car"},
        {"CP850", "P\xc6o",
         "A\x87\xa3"
         "car"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codificacao);
        EXPECT_EQ(DetectarCodificacao(receita(caso.pao, caso.acucar)),
                  QString::fromLatin1(caso.codificacao));
        const ReceitasMealMaster lidas = Ler(receita(caso.pao, caso.acucar));
        ASSERT_EQ(lidas.receitas.size(), 1u);
        EXPECT_EQ(lidas.receitas[0].nome, u"Pão"_qs);
        EXPECT_EQ(lidas.receitas[0].ingredientes.at(0).nome, u"Açúcar"_qs);
    }
    // Forced: the same bytes read as the cook says, even against the guess.
    EXPECT_EQ(Ler(receita("P\xe3o",
                          "A\xe7\xfa"
                          "car"),
                  u"ISO-8859-1"_qs)
                  .receitas.at(0)
                  .nome,
              u"Pão"_qs);
    // Byte C6 is ã in CP850 but Æ in Windows-1252, so this result shows that the forced encoding
    // wins over detection.
    EXPECT_EQ(Ler(receita("P\xc6o", "A"), u"WINDOWS-1252"_qs).receitas.at(0).nome, u"PÆo"_qs);
    // An unknown encoding name gives no recipes instead of falling back to detection.
    EXPECT_EQ(Ler(receita("P\xe3o", "A"), u"NO-SUCH-CODE"_qs).receitas.size(), 0u);
}

TEST(LeitorMealMaster, RefusesARecipeWithoutTitleAndCutsAnEndlessOne) {
    QByteArray interminavel =
        "MMMMM----- Recipe via Meal-Master (tm) v8.05\n      Title: Sem Fim\n\n";
    for (int i = 0; i < 5000; ++i) interminavel += "      1 c  Farinha\n";
    interminavel += "\n";
    // Each line has 34 characters of text, some 680,000 in all, well beyond the 200,000 the method
    // may hold. With 5000 ingredients against a limit of 1000 and no end marker, the recipe must
    // be cut in both places and still be kept.
    for (int i = 0; i < 20000; ++i) interminavel += "  Mexa sem parar por mais um minuto.\n";
    const ReceitasMealMaster lidas =
        Ler("MMMMM----- Recipe via Meal-Master (tm) v8.05\n      Title:\n\n  Nada.\nMMMMM\n" +
            interminavel);
    ASSERT_EQ(lidas.receitas.size(), 1u);
    EXPECT_EQ(lidas.receitas[0].ingredientes.size(), 1000u);
    EXPECT_LE(lidas.receitas[0].modo.size(), 200'000);
    EXPECT_EQ(lidas.avisos.size(), 2);
}

}  // namespace
}  // namespace panelora
