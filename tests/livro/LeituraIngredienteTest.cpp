/*
 * Checks how a typed ingredient line is cut into quantity, unit and name, and how stored fields
 * are read back one at a time. The line tests are tables whose rows go through VerificarLinhas,
 * which compares the three texts and then the numeric value where a row expects one. The later
 * tests call the single-field readers directly: those for quantity and unit take a text whole or
 * refuse it, while the line reader leaves what it can't use in the name. No state is shared
 * between tests, so their order is free.
 */
#include "livro/LeituraIngrediente.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>

namespace panelora {
namespace {

// One typed line and what it must be split into. The three texts are the pieces as the cook wrote
// them, and an empty string means that the line has no such piece.
struct CasoLinha {
    const char* linha;
    const char* quantidade;
    const char* unidade;
    const char* nome;
    // Both ends of the amount as numbers, or nullopt for a line with no readable quantity; such
    // rows also expect the whole line back as the name.
    std::optional<QuantidadeLida> valor;
};

constexpr std::nullopt_t kSem = std::nullopt;

// A negative maximo stands for "no range", so the single value fills both ends: Q(2) gives {2, 2},
// while Q(2, 3) keeps {2, 3}.
QuantidadeLida Q(double minimo, double maximo = -1) {
    return {minimo, maximo < 0 ? minimo : maximo};
}

void VerificarLinhas(std::span<const CasoLinha> casos) {
    for (const CasoLinha& c : casos) {
        const IngredienteLido lido = LerLinhaIngrediente(QString::fromUtf8(c.linha));
        // The comparison is exact, so case and accents have to survive the split: "2 XICARAS (CHA)
        // DE FARINHA" must give back "XICARAS (CHA) DE", not the spelling of a known unit.
        EXPECT_EQ(lido.linha.quantidade, QString::fromUtf8(c.quantidade)) << c.linha;
        EXPECT_EQ(lido.linha.unidade, QString::fromUtf8(c.unidade)) << c.linha;
        EXPECT_EQ(lido.linha.nome, QString::fromUtf8(c.nome)) << c.linha;
        // An ASSERT, because the lines below dereference lido.valor. When it fails it leaves this
        // function, so the remaining rows of the table are not checked.
        ASSERT_EQ(lido.valor.has_value(), c.valor.has_value()) << c.linha;
        if (c.valor) {
            EXPECT_DOUBLE_EQ(lido.valor->minimo, c.valor->minimo) << c.linha;
            EXPECT_DOUBLE_EQ(lido.valor->maximo, c.valor->maximo) << c.linha;
        }
    }
}

// The forms a Brazilian cook writes, and the lines that look like them but hold no quantity
// or no unit.
TEST(LerLinhaIngrediente, SplitsTheLinesCooksWrite) {
    // The linking "de" belongs to the unit, never to the name. A dot before three digits groups
    // thousands, so "1.000" is 1000, but "1.5" is 1.5. In "uma e meia xícara de chá" the words "de
    // chá" complete the unit, which leaves the name empty.
    const CasoLinha casos[] = {
        {"2 xícaras (chá) de farinha de trigo", "2", "xícaras (chá) de", "farinha de trigo", Q(2)},
        {"1 e 1/2 colher (sopa) de manteiga", "1 e 1/2", "colher (sopa) de", "manteiga", Q(1.5)},
        {"1 1/2 xícara de leite", "1 1/2", "xícara de", "leite", Q(1.5)},
        {"½ xícara de açúcar", "½", "xícara de", "açúcar", Q(0.5)},
        {"1 ¼ xícara de açúcar", "1 ¼", "xícara de", "açúcar", Q(1.25)},
        {"1¾ xícara de açúcar", "1¾", "xícara de", "açúcar", Q(1.75)},
        {"1,5 kg de batata", "1,5", "kg de", "batata", Q(1.5)},
        {"0,5 l de leite", "0,5", "l de", "leite", Q(0.5)},
        {"0,5 l", "0,5", "l", "", Q(0.5)},
        {"200g de queijo", "200", "g de", "queijo", Q(200)},
        {"1.000 g de farinha", "1.000", "g de", "farinha", Q(1000)},
        {"1.5 kg de carne", "1.5", "kg de", "carne", Q(1.5)},
        {"meia xícara de óleo", "meia", "xícara de", "óleo", Q(0.5)},
        {"uma pitada de sal", "uma", "pitada de", "sal", Q(1)},
        {"duas xícaras", "duas", "xícaras", "", Q(2)},
        {"Três colheres de sopa de azeite", "Três", "colheres de sopa de", "azeite", Q(3)},
        {"uma e meia xícara de chá", "uma e meia", "xícara de chá", "", Q(1.5)},
        {"2 a 3 dentes de alho", "2 a 3", "dentes de", "alho", Q(2, 3)},
        {"2-3 dentes de alho picados", "2-3", "dentes de", "alho picados", Q(2, 3)},
        {"1 ou 2 pimentas", "1 ou 2", "", "pimentas", Q(1, 2)},
        {"3 ovos", "3", "", "ovos", Q(3)},
        {"1 lata de leite condensado (395 g)", "1", "lata de", "leite condensado (395 g)", Q(1)},
        {"2/3 de xícara (chá) de leite", "2/3", "de xícara (chá) de", "leite", Q(2.0 / 3)},
        {"2 c. de sopa de açúcar", "2", "c. de sopa de", "açúcar", Q(2)},
        {"1 cs de mel", "1", "cs de", "mel", Q(1)},
        {"2 xíc. de arroz", "2", "xíc. de", "arroz", Q(2)},
        {"2 XICARAS (CHA) DE FARINHA", "2", "XICARAS (CHA) DE", "FARINHA", Q(2)},
        {"1 colher(sopa) de fermento", "1", "colher(sopa) de", "fermento", Q(1)},
        {"500 ml de caldo", "500", "ml de", "caldo", Q(500)},
        {"1 copo americano de leite", "1", "copo americano de", "leite", Q(1)},
        {"1 maço de salsinha", "1", "maço de", "salsinha", Q(1)},
        {"2 pacotes de gelatina", "2", "pacotes de", "gelatina", Q(2)},
        {"4 unidades de banana", "4", "unidades de", "banana", Q(4)},
        {"1 litro de leite", "1", "litro de", "leite", Q(1)},
        {"1 cebola picada", "1", "", "cebola picada", Q(1)},
        {"1 colher (chá) rasa de sal", "1", "colher (chá) rasa de", "sal", Q(1)},
        {"2 colheres (sopa) bem cheias de açúcar", "2", "colheres (sopa) bem cheias de", "açúcar",
         Q(2)},
        {"1 xícara grande", "1", "xícara", "grande", Q(1)},
        {"sal a gosto", "", "", "sal a gosto", kSem},
        {"q.b.", "", "", "q.b.", kSem},
        {"óleo para fritar", "", "", "óleo para fritar", kSem},
        {"suco de 2 limões", "", "", "suco de 2 limões", kSem},
        {"um pouco de farinha para polvilhar", "", "", "um pouco de farinha para polvilhar", kSem},
    };
    VerificarLinhas(casos);
}

// A unit is never taken from the ingredient's own first letters, and a quantity glued to a
// word that is no unit is no quantity.
TEST(LerLinhaIngrediente, TakesNoUnitFromTheIngredientsWords) {
    // A range has to rise: "3 a 2 ovos" is read as the quantity 3, and "a 2 ovos" falls to the
    // name. A zero denominator or a thirteen-digit number gives no quantity, and the line stays
    // whole in the name.
    const CasoLinha casos[] = {
        {"1 limão", "1", "", "limão", Q(1)},
        {"3 gemas", "3", "", "gemas", Q(3)},
        {"2 cebolas", "2", "", "cebolas", Q(2)},
        {"1 colherada de doce", "1", "", "colherada de doce", Q(1)},
        {"3ovos", "", "", "3ovos", kSem},
        {"1/0 xícara de farinha", "", "", "1/0 xícara de farinha", kSem},
        {"1234567890123 g de sal", "", "", "1234567890123 g de sal", kSem},
        {"3 a 2 ovos", "3", "", "a 2 ovos", Q(3)},
    };
    VerificarLinhas(casos);
}

// Lines the book already holds are read back field by field, as the scaling and shopping
// list do.
TEST(LerQuantidade, ReadsAStoredQuantityWholeOrNotAtAll) {
    EXPECT_EQ(LerQuantidade(u"1 e 1/2"_qs), Q(1.5));
    // Blanks around the text are ignored, but other leftover text is not: "2 ovos" is refused
    // below, though the line reader would take the 2 from it.
    EXPECT_EQ(LerQuantidade(u" 2 a 3 "_qs), Q(2, 3));
    EXPECT_EQ(LerQuantidade(u"Meia"_qs), Q(0.5));
    EXPECT_EQ(LerQuantidade(u"a gosto"_qs), std::nullopt);
    EXPECT_EQ(LerQuantidade(u"2 ovos"_qs), std::nullopt);
    EXPECT_EQ(LerQuantidade(QString()), std::nullopt);
}

TEST(LerUnidade, FindsTheTablesUnitInAStoredUnit) {
    const auto xicara = LerUnidade(u"xícaras (chá) de"_qs);
    ASSERT_TRUE(xicara);
    EXPECT_EQ(xicara->medida->singular, u"xícara (chá)");
    // medida points to the table's entry with its singular name, while forma keeps the spelling
    // that was stored, here the plural, without the linking word.
    EXPECT_EQ(xicara->forma, u"xícaras (chá)"_qs);
    EXPECT_EQ(xicara->ligacao, u"de"_qs);
    const auto antes = LerUnidade(u"de Xícara"_qs);
    // A "de" written before the unit, as in "2/3 de xícara", is reported by this flag and left out
    // of forma.
    EXPECT_TRUE(antes->deAntes);
    EXPECT_EQ(antes->forma, u"Xícara"_qs);
    EXPECT_EQ(LerUnidade(u"KG"_qs)->medida->emBase, 1000);
    EXPECT_EQ(LerUnidade(u"gramas"_qs)->medida->singular, u"g");
    // One word too many refuses the whole text, whereas the line reader splits "1 xícara grande"
    // into the unit "xícara" and the name "grande".
    EXPECT_FALSE(LerUnidade(u"xícara grande"_qs));
    EXPECT_FALSE(LerUnidade(QString()));
}

TEST(NomeSemMarcas, DropsTheWordsOfNoQuantity) {
    const struct {
        const char16_t* nome;
        const char16_t* semMarcas;
        // Tells whether the name holds one of the marks. It must agree with semMarcas: a row with
        // false expects its name back unchanged.
        bool marcada;
    } casos[] = {
        {u"sal a gosto", u"sal", true},
        {u"Pimenta-do-reino, A GOSTO", u"Pimenta-do-reino", true},
        {u"salsinha (opcional)", u"salsinha", true},
        {u"óleo para fritar", u"óleo", true},
        {u"q.b. de pimenta", u"pimenta", true},
        {u"Um pouco de azeite", u"azeite", true},
        {u"farinha de trigo", u"farinha de trigo", false},
        {u"agostinho", u"agostinho", false},
    };
    for (const auto& c : casos) {
        const QString nome = QString::fromUtf16(c.nome);
        // The comma or parentheses around a mark go with it, and the rest keeps its case.
        // "agostinho" shows that a word merely resembling "a gosto" is left alone.
        EXPECT_EQ(NomeSemMarcas(nome), QString::fromUtf16(c.semMarcas)) << nome.toStdString();
        EXPECT_EQ(MarcadaSemQuantidade(nome), c.marcada) << nome.toStdString();
    }
}

}  // namespace
}  // namespace panelora
