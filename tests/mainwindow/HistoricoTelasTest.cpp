/*
 * Tests the history behind "Voltar": which panels show, at what height and under which title after
 * a series of screen changes. HistoricoTelas keeps the entries, while the caller owns the
 * EstadoTelas that MostrarTela and VoltarTela update in place, so one state must be passed through
 * a whole walk. The table test plays steps and compares the final state and the number of entries;
 * the last test looks at the entries themselves.
 */
#include "mainwindow/HistoricoTelas.h"

#include <gtest/gtest.h>

#include <vector>

namespace panelora {
namespace {

// A step is a screen key to show, or "<" for "Voltar".
struct Caso {
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* nome;
    std::vector<const char16_t*> passos;
    EstadoTelas esperado;
    // Entries left in the history after the last step.
    int entradas;
};

// A null `titulo` stands for a hidden title bar, which is not the same as a visible one with an
// empty text.
EstadoTelas Estado(bool lista, bool detalhe, bool pesquisa, int alturaLista, int alturaDetalhe,
                   const char16_t* titulo) {
    EstadoTelas e;
    e.listaVisivel = lista;
    e.detalheVisivel = detalhe;
    e.pesquisaVisivel = pesquisa;
    e.alturaLista = alturaLista;
    e.alturaDetalhe = alturaDetalhe;
    e.tituloVisivel = titulo != nullptr;
    e.titulo = titulo ? QString::fromUtf16(titulo) : QString();
    return e;
}

class HistoricoTelasTest : public ::testing::TestWithParam<Caso> {};

TEST_P(HistoricoTelasTest, WalksBackAsTheUserExpects) {
    HistoricoTelas historico;
    // A fresh state is the bare background: the row that goes back with nothing open expects it
    // unchanged, with both heights at 6540.
    EstadoTelas estado;
    for (const char16_t* passo : GetParam().passos) {
        const QString chave = QString::fromUtf16(passo);
        if (chave == u"<") {
            // With an empty history this must leave the state as it is.
            historico.VoltarTela(estado);
        } else {
            historico.MostrarTela(chave, estado);
            // The list refresh always leaves its panel at full height.
            if (chave == u"ListaReceitas") estado.alturaLista = HistoricoTelas::kAlturaCheia;
        }
    }
    const EstadoTelas& e = GetParam().esperado;
    EXPECT_EQ(estado.listaVisivel, e.listaVisivel);
    EXPECT_EQ(estado.detalheVisivel, e.detalheVisivel);
    EXPECT_EQ(estado.pesquisaVisivel, e.pesquisaVisivel);
    EXPECT_EQ(estado.alturaLista, e.alturaLista);
    EXPECT_EQ(estado.alturaDetalhe, e.alturaDetalhe);
    EXPECT_EQ(estado.tituloVisivel, e.tituloVisivel);
    // While the title is hidden its leftover text is not seen, so it is not compared.
    if (e.tituloVisivel) {
        EXPECT_EQ(estado.titulo, e.titulo);
    }
    EXPECT_EQ(historico.intTelas(), GetParam().entradas);
}

// The keys mislead: "DetalheReceitas" shows the title " Nova Receita " and "NovaReceita" shows "
// Alteração da Receita ". In the last row six screens are shown and five entries kept, so the
// first, the search, drops out; one step back leaves 4 entries with the detail on top. The search
// panel is still expected on screen, and the detail has the lower height of 3780.
INSTANTIATE_TEST_SUITE_P(
    Casos, HistoricoTelasTest,
    ::testing::Values(
        Caso{"SearchResultBackToSearch",
             {u"ListaReceitas", u"PesquisaReceitas", u"ListaReceitas", u"<"},
             Estado(false, false, true, 3780, 3780, u" Pesquisa de Receitas "),
             2},
        Caso{"SecondBackShowsBareBackground",
             {u"ListaReceitas", u"PesquisaReceitas", u"ListaReceitas", u"<", u"<"},
             Estado(false, false, false, 6540, 6540, nullptr),
             0},
        Caso{"OnlyScreenClosed",
             {u"ListaReceitas", u"<"},
             Estado(false, false, false, 6540, 6540, nullptr),
             0},
        Caso{"TwoNewRecipesSkipTheSecond",
             {u"ListaReceitas", u"DetalheReceitas", u"DetalheReceitas", u"<"},
             Estado(true, false, false, 6540, 6540, u" Receitas Cadastradas"),
             1},
        Caso{"EditTitle",
             {u"ListaReceitas", u"NovaReceita"},
             Estado(true, true, false, 6540, 6540, u" Alteração da Receita "),
             2},
        Caso{"UnknownKeyChangesNothing",
             {u"ListaReceitas", u"Web"},
             Estado(true, false, false, 6540, 6540, u" Receitas Cadastradas"),
             1},
        Caso{"BackWithNothingOpen", {u"<"}, Estado(false, false, false, 6540, 6540, nullptr), 0},
        Caso{"SixthSwitchDropsTheOldest",
             {u"PesquisaReceitas", u"ListaReceitas", u"DetalheReceitas", u"ListaReceitas",
              u"DetalheReceitas", u"ListaReceitas", u"<"},
             Estado(false, true, true, 6540, 3780, u" Nova Receita "),
             4}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// Of six screens shown, the first, the search, is dropped and the others move down one place.
TEST(HistoricoTelas, KeepsTheFiveMostRecentEntries) {
    HistoricoTelas historico;
    EstadoTelas estado;
    for (const char16_t* chave : {u"PesquisaReceitas", u"ListaReceitas", u"DetalheReceitas",
                                  u"ListaReceitas", u"DetalheReceitas", u"NovaReceita"})
        historico.MostrarTela(QString::fromUtf16(chave), estado);
    ASSERT_EQ(historico.intTelas(), 5);
    // Entries count from 1, oldest first, and place 0 stays empty, so the newest is at intTelas().
    EXPECT_EQ(historico.strTelas(0), QString());
    // An entry joins the title and the kind of screen with a tab.
    EXPECT_EQ(historico.strTelas(1), QStringLiteral(" Receitas Cadastradas\tListagem"));
    EXPECT_EQ(historico.strTelas(5), QStringLiteral(" Alteração da Receita \tDetalhe"));
    // The kind follows the newest entry, here the edit screen, which counts as a detail just like
    // the new recipe before it.
    EXPECT_EQ(historico.TipoAtual(), TipoTela::Detalhe);
}

}  // namespace
}  // namespace panelora
