/*
 * Runs search criteria against a small fixture book and checks which recipes come out.
 * LerCriteriosPesquisa turns the raw field texts into criteria, or into nothing when the calorie
 * text is not a number. The same criteria then go to LinhasLista for the rows, to ExisteReceita
 * for a yes or no, and to LimiteCaloriasLista for the whole-number limit. The decimal separator is
 * passed in as a comma, so the results do not hang on the machine's locale.
 */
#include "livro/TextoSemCaixa.h"
#include "search/ConsultaPesquisa.h"
#include "search/LimiteCalorias.h"
#include "support/PastaTeste.h"

#include "LivroPesquisa.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Nomes;

class ConsultaPesquisaTest : public ::testing::Test {
  protected:
    // gtest builds a new fixture for each test, so the book is written afresh and no test sees
    // another's changes.
    void SetUp() override { teste::GravarLivroPesquisa(livro); }

    // The rows the criteria find, by name.
    QStringList Encontradas(const CriteriosPesquisa& criterios) {
        // Sorted here so that the comparison does not depend on the order in which the list
        // returns its rows.
        QStringList nomes = teste::NomesDasLinhas(livro.LinhasLista(criterios, u','));
        std::sort(nomes.begin(), nomes.end(),
                  [](const QString& a, const QString& b) { return CompararSemCaixa(a, b) < 0; });
        return nomes;
    }

    // The order of these members matters: the database needs the folder's path and the book needs
    // the database. They are destroyed in reverse, so the book goes first and the folder last.
    teste::PastaTeste pasta;
    BancoDados banco{pasta.CaminhoBanco()};
    LivroReceitas livro{banco, pasta.Caminho()};
};

TEST_F(ConsultaPesquisaTest, EachCriterionAloneAndTogether) {
    // limite is the calorie limit expected from the criteria, and 0 where no calories were typed.
    // The two ways of matching an ingredient show in the rows: LEITE as a listed one finds two
    // recipes, while leite as a typed one also finds Pudim D'Ávila, because a part of a line is
    // enough.
    const struct {
        const char* caso;
        CamposPesquisa campos;
        QStringList esperadas;
        int limite;
    } casos[] = {
        {"name without accents", {.nome = QStringLiteral("pao de")}, Nomes({u"PÃO DE QUEIJO"}), 0},
        {"name, accent typed where there is none",
         {.nome = QStringLiteral("cácau")},
         Nomes({u"Bolo de cacau"}),
         0},
        {"origin without accents",
         {.origem = QStringLiteral("PACOTE DA VO")},
         Nomes({u"Bolo de cacau", u"Mousse leve"}),
         0},
        {"listed ingredient without accents",
         {.ingrediente = QStringLiteral("maracuja")},
         Nomes({u"Mousse leve"}),
         0},
        {"typed ingredient: a part of a line's words",
         {.ingrediente = QStringLiteral("leite"), .ingredienteDigitado = true},
         Nomes({u"Bolo de cacau", u"Canjica", u"Pudim D'Ávila"}),
         0},
        {"typed ingredient keeps % a character",
         {.ingrediente = QStringLiteral("%"), .ingredienteDigitado = true},
         {},
         0},
        {"name, any case",
         {.nome = QStringLiteral("ca")},
         Nomes({u"Bolo de cacau", u"Canjica"}),
         0},
        {"name, accented case", {.nome = QStringLiteral("pão")}, Nomes({u"PÃO DE QUEIJO"}), 0},
        {"name, trimmed", {.nome = QStringLiteral("  ávila ")}, Nomes({u"Pudim D'Ávila"}), 0},
        {"name with an apostrophe", {.nome = QStringLiteral("d'á")}, Nomes({u"Pudim D'Ávila"}), 0},
        {"% is a character", {.nome = QStringLiteral("50%")}, Nomes({u"Torta 50% integral"}), 0},
        {"category, any case",
         {.tipo = QStringLiteral("DOCES")},
         Nomes({u"Bolo de cacau", u"Canjica", u"Pudim D'Ávila"}),
         0},
        {"origin",
         {.origem = QStringLiteral("pacote da vó")},
         Nomes({u"Bolo de cacau", u"Mousse leve"}),
         0},
        {"ingredient equals, not contains",
         {.ingrediente = QStringLiteral("LEITE")},
         Nomes({u"Bolo de cacau", u"Canjica"}),
         0},
        {"preparation time",
         {.preparo = QStringLiteral("MIN")},
         Nomes({u"Canjica", u"PÃO DE QUEIJO"}),
         0},
        {"_ is a character", {.preparo = QStringLiteral("_0 min")}, {}, 0},
        {"picture: an empty name is none", {.somenteComImagem = true}, Nomes({u"Canjica"}), 0},
        {"calories: a per-serving recipe is weighed by its whole total",
         {.calorias = QStringLiteral("500")},
         Nomes({u"Canjica", u"Gelatina", u"Mousse leve", u"PÃO DE QUEIJO", u"Torta 50% integral",
                u"Torta 500 integral"}),
         500},
        {"calories: the limit rounds down",
         {.calorias = QStringLiteral("450,9")},
         Nomes({u"Canjica", u"Gelatina", u"Mousse leve", u"PÃO DE QUEIJO", u"Torta 50% integral",
                u"Torta 500 integral"}),
         450},
        {"category and ingredient",
         {.tipo = QStringLiteral("Doces"), .ingrediente = QStringLiteral("leite")},
         Nomes({u"Bolo de cacau", u"Canjica"}),
         0},
        {"name, category and calories",
         {.nome = QStringLiteral("ca"),
          .tipo = QStringLiteral("Doces"),
          .calorias = QStringLiteral("500")},
         Nomes({u"Canjica"}),
         500},
        {"nothing found", {.nome = QStringLiteral("xyz")}, {}, 0},
        {"typed SQL is a value", {.nome = QStringLiteral("'); Drop Table Receitas; --")}, {}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const std::optional<CriteriosPesquisa> criterios = LerCriteriosPesquisa(c.campos, u',');
        // Stops the test before the empty optional would be dereferenced below.
        ASSERT_TRUE(criterios);
        EXPECT_EQ(Encontradas(*criterios), c.esperadas);
        EXPECT_EQ(LimiteCaloriasLista(*criterios), c.limite);
        // The quick yes or no must agree with the full list for the same criteria.
        EXPECT_EQ(livro.ExisteReceita(*criterios, u','), !c.esperadas.isEmpty());
    }
    // Counted after the loop, so it also proves that the Drop Table text was only searched for and
    // the table kept its rows.
    EXPECT_EQ(banco.AbrirRecordset(QStringLiteral("Select * from Receitas")).RecordCount(),
              static_cast<int>(std::size(teste::kLivroPesquisa)));
}

TEST(AlgumCriterio, BlankTextsAndAnUntickedBoxAreNone) {
    EXPECT_FALSE(AlgumCriterio({}));
    const QString brancos = QStringLiteral("  ");
    // The values go by position: six texts, the tick box, then one more text. A new field in the
    // middle of the struct would shift them.
    EXPECT_FALSE(
        AlgumCriterio({brancos, brancos, brancos, brancos, brancos, brancos, false, brancos}));
    const QString x = QStringLiteral("x");
    // One criterion at a time, so a field that AlgumCriterio overlooked would fail here.
    for (const CamposPesquisa& um :
         {CamposPesquisa{.nome = x}, CamposPesquisa{.tipo = x}, CamposPesquisa{.origem = x},
          CamposPesquisa{.ingrediente = x}, CamposPesquisa{.calorias = x},
          CamposPesquisa{.preparo = x}, CamposPesquisa{.somenteComImagem = true},
          CamposPesquisa{.texto = x}})
        EXPECT_TRUE(AlgumCriterio(um));
}

// Point and comma both work as the decimal separator whatever the locale's one is, but not
// together: 1.2,3 is refused. A missing side counts as zero, so ,5 is 0.5 and 5, is 5. Exponents,
// inner spaces, digits outside ASCII and a number as large as 99999999999 give no value.
TEST(LerLimiteCalorias, OnlyNumbersWithEitherSeparator) {
    const struct {
        const char16_t* texto;
        char16_t separador;
        std::optional<double> esperado;
    } casos[] = {
        {u"500", u',', 500},  {u"1,5", u',', 1.5}, {u",5", u',', 0.5},   {u"5,", u',', 5},
        {u"-3", u',', -3},    {u"1.5", u'.', 1.5}, {u"1.5", u',', 1.5},  {u"abc", u',', {}},
        {u"--3", u',', {}},   {u"1,5", u'.', 1.5}, {u"1.2,3", u',', {}}, {u"3-", u',', {}},
        {u"1,2,3", u',', {}}, {u"-", u',', {}},    {u",", u',', {}},     {u"", u',', {}},
        {u"1 000", u',', {}}, {u"1e3", u',', {}},  {u"٢", u',', {}},     {u"99999999999", u',', {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LerLimiteCalorias(QString::fromUtf16(c.texto), QChar(c.separador)), c.esperado)
            << QString::fromUtf16(c.texto).toStdString();
}

TEST(LerCriteriosPesquisa, RefusesACalorieTextThatIsNotANumber) {
    EXPECT_FALSE(LerCriteriosPesquisa({.calorias = QStringLiteral("12a")}, u','));
    // Rounding down takes -0,5 to -1. Cutting off the fraction would give 0, which is also the
    // result when no calories were typed.
    const auto negativo = LerCriteriosPesquisa({.calorias = QStringLiteral("-0,5")}, u',');
    ASSERT_TRUE(negativo);
    EXPECT_EQ(LimiteCaloriasLista(*negativo), -1) << "rounded down, as a whole number";
}

}  // namespace
}  // namespace panelora
