/*
 * Runs the book's text search and its spelling suggestions over six small recipes, without a
 * screen. Filled-in fields go through LerCriteriosPesquisa, the resulting criteria through
 * LinhasLista, and the names of the rows are compared. SetUp stores the same recipes for each test
 * of the fixture, so a changed recipe can alter the expected names in both tables of cases.
 * DistanciaPalavras is tested by itself, with no book.
 */
#include "livro/SugestaoTexto.h"
#include "search/ConsultaPesquisa.h"
#include "support/LivroTeste.h"
#include "support/PastaTeste.h"

#include "LivroPesquisa.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Nomes;

// Ingredient slots left out of the table are null pointers, and so is a missing note, so code that
// reads them has to expect null.
struct ReceitaTexto {
    const char16_t* nome;
    const char16_t* modo;
    const char16_t* observacao;
    const char16_t* ingredientes[3];
};

// clang-format off
constexpr ReceitaTexto kReceitas[] = {
    {u"Feijoada Completa", u"Cozinhe o feijão em fogo baixo.", nullptr,
     {u"Feijão preto", u"Linguiça"}},
    {u"Feijão Tropeiro", u"Refogue o bacon.", nullptr,
     {u"Feijão carioca", u"Farinha de mandioca", u"Bacon"}},
    {u"Pudim de Leite", u"Asse em banho-maria por uma hora.", nullptr,
     {u"Leite condensado", u"Açúcar", u"Ovos"}},
    {u"Pão de Queijo Mineiro", u"Misture e asse.", nullptr, {u"Polvilho azedo", u"Queijo"}},
    {u"Bolo de Fubá", u"Bata tudo e leve ao forno.", u"Receita da vó Maria.",
     {u"Fubá", u"Açúcar", u"Leite"}},
    {u"Calda simples", u"Ferva.", nullptr, {u"Acucar", u"Água"}},
};
// clang-format on

class PesquisaTextoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const ReceitaTexto& r : kReceitas) {
            QStringList ingredientes;
            // Feijoada Completa fills two of the three slots and so gets two ingredients.
            for (const char16_t* ingrediente : r.ingredientes)
                if (ingrediente) ingredientes << QString::fromUtf16(ingrediente);
            Receita receita = teste::ReceitaTeste(QString::fromUtf16(r.nome), ingredientes);
            receita.modo = QString::fromUtf16(r.modo);
            receita.observacao = teste::TextoDe(r.observacao);
            teste::Guardar(livro, receita);
        }
    }

    // The names in the order the book gives them.
    QStringList Encontradas(const CamposPesquisa& campos) {
        // The criteria are dereferenced unchecked, so a case must hold fields that
        // LerCriteriosPesquisa accepts.
        return teste::NomesDasLinhas(livro.LinhasLista(*LerCriteriosPesquisa(campos, u','), u','));
    }

    // Each member needs those above it: the folder gives the path, the database opens there, and
    // the book uses both. Destruction runs the other way, so the folder goes last.
    teste::PastaTeste pasta;
    BancoDados banco{pasta.CaminhoBanco()};
    LivroReceitas livro{banco, pasta.Caminho()};
};

// Text matching goes by the beginnings of words, so oada does not find Feijoada. The text
// criterion also ranks: for feijao, Feijão Tropeiro has the word in its name and comes before
// Feijoada Completa, which has it in the method and in an ingredient.
TEST_F(PesquisaTextoTest, SearchesTheWayACookTypes) {
    const struct {
        const char* caso;
        CamposPesquisa campos;
        QStringList esperadas;  // in order when the text criterion gives one
    } casos[] = {
        {"text without accents, a name before a mention",
         {.texto = QStringLiteral("feijao")},
         Nomes({u"Feijão Tropeiro", u"Feijoada Completa"})},
        {"text in capitals with accents",
         {.texto = QStringLiteral("FEIJÃO")},
         Nomes({u"Feijão Tropeiro", u"Feijoada Completa"})},
        {"a word's beginning in the method",
         {.texto = QStringLiteral("banho")},
         Nomes({u"Pudim de Leite"})},
        {"a hyphenated word", {.texto = QStringLiteral("banho-maria")}, Nomes({u"Pudim de Leite"})},
        {"every word required",
         {.texto = QStringLiteral("acucar leite")},
         Nomes({u"Pudim de Leite", u"Bolo de Fubá"})},
        {"words in the notes", {.texto = QStringLiteral("vo maria")}, Nomes({u"Bolo de Fubá"})},
        {"several words of a name",
         {.texto = QStringLiteral("pao de queijo")},
         Nomes({u"Pão de Queijo Mineiro"})},
        {"a word inside another is no beginning", {.texto = QStringLiteral("oada")}, {}},
        {"no words at all", {.texto = QStringLiteral(" !? ")}, {}},
        {"text beside another criterion",
         {.nome = QStringLiteral("tropeiro"), .texto = QStringLiteral("feijao")},
         Nomes({u"Feijão Tropeiro"})},
        {"name without accents", {.nome = QStringLiteral("fuba")}, Nomes({u"Bolo de Fubá"})},
        {"name, several words",
         {.nome = QStringLiteral("pao de queijo")},
         Nomes({u"Pão de Queijo Mineiro"})},
        {"typed ingredient: any part of a line's words",
         {.ingrediente = QStringLiteral("feijão"), .ingredienteDigitado = true},
         Nomes({u"Feijoada Completa", u"Feijão Tropeiro"})},
        {"typed ingredient without accents",
         {.ingrediente = QStringLiteral("mandio"), .ingredienteDigitado = true},
         Nomes({u"Feijão Tropeiro"})},
        {"listed ingredient finds its accent-free spelling",
         {.ingrediente = QStringLiteral("Açúcar")},
         Nomes({u"Pudim de Leite", u"Bolo de Fubá", u"Calda simples"})},
        {"and the other way round",
         {.ingrediente = QStringLiteral("Acucar")},
         Nomes({u"Pudim de Leite", u"Bolo de Fubá", u"Calda simples"})},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QStringList encontradas = Encontradas(c.campos);
        // Without a text the order is not under test, so both sides are sorted: Pudim, Bolo, Calda
        // in the table becomes Bolo, Calda, Pudim. With a text the ranking is under test, and
        // sorting would hide a wrong one.
        if (c.campos.texto.isEmpty()) std::sort(encontradas.begin(), encontradas.end());
        QStringList esperadas = c.esperadas;
        if (c.campos.texto.isEmpty()) std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(encontradas, esperadas);
    }
}

// A suggestion covers the whole text or is empty, and its words must be found together in one
// recipe. For tropero mandoca that works because Feijão Tropeiro holds both mended words, while
// feijoada and bacon belong to different recipes.
TEST_F(PesquisaTextoTest, SuggestsTheNearestWordsTheBookHolds) {
    const struct {
        const char16_t* digitado;
        const char16_t* sugestao;
    } casos[] = {
        {u"feijoda", u"feijoada"},                   // one letter dropped
        {u"tropero mandoca", u"tropeiro mandioca"},  // each word mended
        {u"FEIJAO tropero", u"feijao tropeiro"},
        {u"pudim xyzzyq", u""},    // a word near none
        {u"ovo", u""},             // found as it is: nothing to mend
        {u"sol", u""},             // short words only one letter away, but none fits
        {u"feijoada bacon", u""},  // words found apart but not together
    };
    for (const auto& c : casos)
        EXPECT_EQ(livro.SugestaoTexto(QString::fromUtf16(c.digitado)),
                  QString::fromUtf16(c.sugestao))
            << QString::fromUtf16(c.digitado).toStdString();
}

TEST(DistanciaPalavras, CountsChangesUpToTheLimit) {
    // Here an a has to be put in; the next pair needs an i and an a, which is just within the
    // limit.
    EXPECT_EQ(DistanciaPalavras(u"feijoda", u"feijoada", 2), 1);
    EXPECT_EQ(DistanciaPalavras(u"fejoda", u"feijoada", 2), 2);
    EXPECT_EQ(DistanciaPalavras(u"bolo", u"bolo", 2), 0);
    EXPECT_EQ(DistanciaPalavras(u"abc", u"xyz", 2), 3) << "past the limit, limit + 1";
    // Five letters are missing, but the result stops at 2 + 1 = 3: it tells that a word is too
    // far, not how far.
    EXPECT_EQ(DistanciaPalavras(u"a", u"abcdef", 2), 3);
}

}  // namespace
}  // namespace panelora
