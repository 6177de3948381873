/*
 * Tests the search panel twice: alone, over a scripted context, and inside the whole window. A
 * click on the search button has two outcomes, and the tests tell them apart by what was recorded:
 * a message box in dialogos.caixas, or criteria sent out by the ConsultaPronta signal. The panel
 * alone stops at that signal, so its tests run the received criteria against the book themselves.
 * In the window the result is read from the list, the title and the buttons around it.
 */
#include "search/PainelPesquisa.h"

#include "support/ContextoTeste.h"
#include "support/DialogosRoteirizados.h"
#include "support/JanelaTeste.h"
#include "support/LivroTeste.h"
#include "support/PastaTeste.h"
#include "support/TeclasEdicao.h"

#include "LivroPesquisa.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::CaixaMostrada;
using teste::Nomes;

// The panel without its window. Its queries collect in consultas and its message boxes in
// ctx.dialogos.caixas, so an empty vector proves that the matching outcome did not happen.
class PainelPesquisaTest : public ::testing::Test {
  protected:
    PainelPesquisaTest() {
        // The panel member is already built when the book is filled here. Tests that use the lists
        // therefore call PreencherListas first.
        teste::GravarLivroPesquisa(ctx.livro);
        QObject::connect(
            &painel, &PainelPesquisa::ConsultaPronta,
            [this](const CriteriosPesquisa& consulta) { consultas.push_back(consulta); });
    }

    template <typename T>
    T* Controle(const char* nome) {
        T* controle = painel.findChild<T*>(QString::fromLatin1(nome));
        // gtest reports the exception as a failure and ends the test, so callers can use the
        // pointer without checking it.
        if (!controle) throw std::runtime_error(std::string("no control named ") + nome);
        return controle;
    }
    QStringList Itens(const char* lista) {
        QStringList itens;
        auto* combo = Controle<QComboBox>(lista);
        for (int i = 0; i < combo->count(); ++i) itens << combo->itemText(i);
        return itens;
    }
    void Pesquisar() { QTest::mouseClick(Controle<QPushButton>("cmdPesquisa"), Qt::LeftButton); }
    // For tests where exactly one message box is expected. The reference points into the recorded
    // boxes, so read it before another search adds one.
    const CaixaMostrada& UnicaCaixa() {
        EXPECT_EQ(ctx.dialogos.caixas.size(), 1u);
        return ctx.dialogos.caixas.back();
    }

    // ctx comes before the panel, which is built from its contexto and is destroyed before it.
    teste::ContextoTeste ctx;
    PainelPesquisa painel{ctx.contexto, nullptr};
    std::vector<CriteriosPesquisa> consultas;
};

TEST_F(PainelPesquisaTest, ControlsCarryTheirTextsLimitsAndFocusOrder) {
    const struct {
        const char* nome;
        const char16_t* dica;
        int limite;
    } caixas[] = {
        {"txtPesNome", u"Nome da Receita para Pesquisa", 200},
        {"txtPesCalorias", u"Filtro pela Quantidade de Calorias da Receita", 6},
        {"txtPesPreparo", u"Filtro pelo Tempo de Preparo da Receita", 20},
        {"txtPesTexto", u"Palavras em qualquer parte da receita, sem importar acentos", 200},
    };
    for (const auto& c : caixas) {
        EXPECT_EQ(Controle<QLineEdit>(c.nome)->toolTip(), QString::fromUtf16(c.dica));
        EXPECT_EQ(Controle<QLineEdit>(c.nome)->maxLength(), c.limite) << c.nome;
    }
    const struct {
        const char* nome;
        const char16_t* dica;
    } listas[] = {
        {"cmbPesTipo", u"Seleção por Tipo de Receita"},
        {"cmbPesOrigem", u"Seleção de Origem ou Pacote da Receita"},
        {"cmbPesIngrediente", u"Seleção por Ingrediente da Receita"},
    };
    for (const auto& l : listas) {
        EXPECT_EQ(Controle<QComboBox>(l.nome)->toolTip(), QString::fromUtf16(l.dica));
        EXPECT_EQ(Controle<QComboBox>(l.nome)->isEditable(),
                  std::string_view(l.nome) == "cmbPesIngrediente")
            << l.nome << ": only the ingredient also takes typed text";
    }
    EXPECT_EQ(Controle<QCheckBox>("chkPesFoto")->text(), QStringLiteral("Somente com Imagem"));
    EXPECT_EQ(Controle<QCheckBox>("chkPesFoto")->toolTip(),
              QStringLiteral("Filtro de Receita só com Imagens"));
    EXPECT_EQ(Controle<QPushButton>("cmdPesquisa")->text(), QStringLiteral("Efetuar &Pesquisa"));
    EXPECT_EQ(Controle<QPushButton>("cmdPesquisa")->toolTip(), QStringLiteral("Executar Pesquisa"));
    QStringList rotulos;
    // The labels come in the order of the panel's widget tree, so adding or moving one changes
    // this list.
    for (const QLabel* rotulo : painel.findChildren<QLabel*>()) rotulos << rotulo->text();
    EXPECT_EQ(rotulos,
              (QStringList{QStringLiteral("Nome da Receita :"), QStringLiteral("Tipo :"),
                           QStringLiteral("Origem / Pacote :"), QStringLiteral("Ingrediente :"),
                           QStringLiteral("Até :"), QStringLiteral("calorias"),
                           QStringLiteral("Tempo Preparo :"), QStringLiteral("Texto :")}));
    // isHidden, not isVisible: the panel is never shown in this test, so isVisible would be false
    // for any control.
    EXPECT_TRUE(Controle<QPushButton>("cmdPesSugestao")->isHidden());

    const char* ordem[] = {"txtPesNome",        "chkPesFoto",       "cmbPesTipo",    "cmbPesOrigem",
                           "cmbPesIngrediente", "txtPesCalorias",   "txtPesPreparo", "txtPesTexto",
                           "cmdPesquisa",       "cmdLimparPesquisa"};
    // Checks neighbours in pairs: the control after ordem[i - 1] in the focus chain must be
    // ordem[i], with nothing in between.
    for (size_t i = 1; i < std::size(ordem); ++i)
        EXPECT_EQ(Controle<QWidget>(ordem[i - 1])->nextInFocusChain(), Controle<QWidget>(ordem[i]))
            << ordem[i - 1];
}

TEST_F(PainelPesquisaTest, KeyFiltersDropWhatTheFieldsRefuse) {
    painel.show();
    // Typed key by key, so that the text passes through the key filters.
    QTest::keyClicks(Controle<QLineEdit>("txtPesNome"), QStringLiteral("D'Ávila"));
    // Traced: the point becomes a comma, the letter a is dropped, and the second comma, the minus
    // and the digits stay. Whether the result is a number is judged only when searching.
    QTest::keyClicks(Controle<QLineEdit>("txtPesCalorias"), QStringLiteral("1.5,a-0"));
    QTest::keyClicks(Controle<QLineEdit>("txtPesPreparo"), QStringLiteral("1'h"));
    EXPECT_EQ(Controle<QLineEdit>("txtPesNome")->text(), QStringLiteral("D'Ávila"));
    EXPECT_EQ(Controle<QLineEdit>("txtPesCalorias")->text(), QStringLiteral("1,5,-0"))
        << "the point typed as the locale's comma; the count is not checked";
    EXPECT_EQ(Controle<QLineEdit>("txtPesPreparo")->text(), QStringLiteral("1'h"));
}

TEST_F(PainelPesquisaTest, EditingKeysWorkInEveryTextField) {
    painel.show();
    for (const char* nome : {"txtPesNome", "txtPesCalorias", "txtPesPreparo"}) {
        auto* campo = Controle<QLineEdit>(nome);
        // The text is made of digits because the calorie field has to accept it too.
        campo->setText(QStringLiteral("12"));
        // The helper's answer is empty when the editing keys worked, and otherwise shows up in the
        // failure.
        EXPECT_EQ(teste::FalhaTeclasEdicao(campo, QStringLiteral("12")), "") << nome;
    }
}

TEST_F(PainelPesquisaTest, AListOfTwoHundredIngredientsPopsUpTwentyRowsTall) {
    Receita muitas = teste::ReceitaTeste(QStringLiteral("Feira"));
    // The names are padded to three digits, from Ingrediente 000 to Ingrediente 199, which is far
    // more than the popup can show at once.
    for (int i = 0; i < 200; ++i)
        muitas.ingredientes.push_back(NovaLinhaIngrediente(
            {}, {}, QStringLiteral("Ingrediente %1").arg(i, 3, 10, QChar(u'0'))));
    teste::Guardar(ctx.livro, muitas);
    painel.show();
    painel.PreencherListas();
    auto* lista = Controle<QComboBox>("cmbPesIngrediente");
    lista->showPopup();
    // The limits are counted in rows, since a row's height in pixels depends on the style and
    // font. Twenty rows and a frame must fit in 21, and fewer than 15 would mean that the popup
    // was cut short.
    const int linha = lista->view()->sizeHintForRow(0);
    EXPECT_LE(lista->view()->window()->height(), 21 * linha) << "row " << linha << " px";
    EXPECT_GE(lista->view()->window()->height(), 15 * linha);
    lista->hidePopup();
}

TEST_F(PainelPesquisaTest, TheListsOfferEachStoredValueOnce) {
    painel.PreencherListas();
    // Each list starts with an empty entry, which stands for no choice and is the one selected
    // after filling.
    EXPECT_EQ(Itens("cmbPesTipo"),
              (QStringList{QString(), QStringLiteral("Doces"), QStringLiteral("Salgados")}));
    EXPECT_EQ(Itens("cmbPesOrigem"), (QStringList{QString(), QStringLiteral("Pacote da Vó")}));
    EXPECT_EQ(Itens("cmbPesIngrediente"),
              (QStringList{QString(), QStringLiteral("Cacau"), QStringLiteral("Farinha de trigo"),
                           QStringLiteral("Leite"), QStringLiteral("Leite condensado"),
                           QStringLiteral("Maracujá"), QStringLiteral("Milho"),
                           QStringLiteral("Polvilho")}))
        << "Leite and leite are one";
    for (const char* lista : {"cmbPesTipo", "cmbPesOrigem", "cmbPesIngrediente"})
        EXPECT_EQ(Controle<QComboBox>(lista)->currentIndex(), 0) << lista;
}

TEST_F(PainelPesquisaTest, ReopeningKeepsAPickThatStillExists) {
    painel.PreencherListas();
    Controle<QComboBox>("cmbPesTipo")->setCurrentText(QStringLiteral("Salgados"));
    Controle<QComboBox>("cmbPesOrigem")->setCurrentText(QStringLiteral("Pacote da Vó"));
    // Takes the origin from every recipe behind the panel's back, so the next filling no longer
    // finds the picked value. The recipe types are left as they are.
    ctx.banco.ExecutarSQL(QStringLiteral("Update Receitas Set Origem = Null"));
    painel.PreencherListas();
    EXPECT_EQ(Controle<QComboBox>("cmbPesTipo")->currentText(), QStringLiteral("Salgados"));
    // -1 differs from the empty entry at 0: the list still has that entry, but it is not selected
    // on the user's behalf.
    EXPECT_EQ(Controle<QComboBox>("cmbPesOrigem")->currentIndex(), -1)
        << "a pick that is gone leaves nothing picked";
    EXPECT_EQ(Itens("cmbPesOrigem"), QStringList{QString()});
}

TEST_F(PainelPesquisaTest, BusyMarkTurnsAwaySearching) {
    // The mark must stay alive while the button is clicked, so it is a named local that lasts
    // until the end of the test.
    const MarcaOcupado ocupado(ctx.processamento);
    // This text finds two recipes in the fixture book, so the silence below comes from the busy
    // mark and not from an empty result.
    Controle<QLineEdit>("txtPesNome")->setText(QStringLiteral("ca"));
    Pesquisar();
    EXPECT_TRUE(consultas.empty());
    EXPECT_TRUE(ctx.dialogos.caixas.empty());
}

TEST_F(PainelPesquisaTest, NoCriterionAsksForOne) {
    painel.PreencherListas();
    // Spaces alone do not count as a criterion, and the freshly filled lists stand on their empty
    // entry.
    Controle<QLineEdit>("txtPesNome")->setText(QStringLiteral("   "));
    Pesquisar();
    const CaixaMostrada& caixa = UnicaCaixa();
    EXPECT_EQ(
        caixa.texto,
        QStringLiteral("Por Favor, Informe no Mínimo uma Informação para Efetuar a Pesquisa!"));
    EXPECT_EQ(caixa.icone, IconeMensagem::Informacao);
    EXPECT_EQ(caixa.titulo, QStringLiteral("Panelora 2005"));
    EXPECT_TRUE(consultas.empty());
}

TEST_F(PainelPesquisaTest, NothingFoundStaysOnTheScreen) {
    painel.PreencherListas();
    // Both criteria find recipes on their own, but the cacau cake is filed under Doces, so
    // together they find nothing.
    Controle<QComboBox>("cmbPesTipo")->setCurrentText(QStringLiteral("Salgados"));
    Controle<QLineEdit>("txtPesNome")->setText(QStringLiteral("cacau"));
    Pesquisar();
    const CaixaMostrada& caixa = UnicaCaixa();
    EXPECT_EQ(caixa.texto, QStringLiteral("Nenhuma Receita Encontrada com esse(s) Valore(s)!"));
    EXPECT_EQ(caixa.icone, IconeMensagem::Critico);
    EXPECT_TRUE(consultas.empty()) << "no query, and so no calorie limit, is handed over";
    // The text stays in the field, so the user can correct it without typing it again.
    EXPECT_EQ(Controle<QLineEdit>("txtPesNome")->text(), QStringLiteral("cacau"));
}

TEST_F(PainelPesquisaTest, CalorieTextThatIsNotANumberIsRefused) {
    painel.show();
    // A control has the keyboard focus only in an active window, so the focus check at the end
    // needs this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&painel));
    // These are two letters O after the 5. setText skips the key presses, so the text reaches the
    // search as it is.
    Controle<QLineEdit>("txtPesCalorias")->setText(QStringLiteral("5OO"));
    Pesquisar();
    const CaixaMostrada& caixa = UnicaCaixa();
    EXPECT_EQ(caixa.texto, QStringLiteral("Por Favor, Informe um Número Válido de Calorias para "
                                          "Efetuar a Pesquisa!"));
    EXPECT_EQ(caixa.icone, IconeMensagem::Exclamacao);
    EXPECT_TRUE(consultas.empty());
    EXPECT_TRUE(Controle<QLineEdit>("txtPesCalorias")->hasFocus());
}

TEST_F(PainelPesquisaTest, FoundRecipesGoToTheListWithTheCalorieLimit) {
    painel.PreencherListas();
    // Leite as a listed ingredient finds Bolo de cacau and Canjica. The cake is over 500 calories,
    // which leaves Canjica alone.
    Controle<QComboBox>("cmbPesIngrediente")->setCurrentText(QStringLiteral("Leite"));
    // The spaces around the number are ignored, and 500,5 is rounded down to a limit of 500.
    Controle<QLineEdit>("txtPesCalorias")->setText(QStringLiteral(" 500,5 "));
    Pesquisar();
    EXPECT_TRUE(ctx.dialogos.caixas.empty());
    ASSERT_EQ(consultas.size(), 1u);
    const CriteriosPesquisa& consulta = consultas.front();
    // The panel hands over the criteria and not the rows, so the limit and the list are both
    // worked out from them.
    EXPECT_EQ(LimiteCaloriasLista(consulta), 500);
    const TabelaReceitas linhas = ctx.livro.LinhasLista(consulta, u',');
    ASSERT_EQ(linhas.Tamanho(), 1u);
    EXPECT_EQ(linhas.Texto(0, kColunaNome), QStringLiteral("Canjica"));
}

TEST_F(PainelPesquisaTest, TypedIngredientFindsAnyPartWhileAListedOneMatchesWhole) {
    painel.PreencherListas();
    auto* ingrediente = Controle<QComboBox>("cmbPesIngrediente");
    // In an editable combo box setCurrentText only writes the edit text, just as setEditText does
    // below. The two searches thus differ in one capital: Leite is spelled like a listed entry,
    // leite is not.
    ingrediente->setCurrentText(QStringLiteral("Leite"));
    Pesquisar();
    ingrediente->setEditText(QStringLiteral("leite"));
    Pesquisar();
    ASSERT_EQ(consultas.size(), 2u);
    EXPECT_EQ(ctx.livro.LinhasLista(consultas[0], u',').Tamanho(), 2u) << "Leite as listed";
    EXPECT_EQ(ctx.livro.LinhasLista(consultas[1], u',').Tamanho(), 3u)
        << "leite typed also finds Leite condensado";
}

TEST_F(PainelPesquisaTest, ASuggestionShowsWhenTheTextFindsNothingAndOneClickSearchesIt) {
    // Shown so that isVisible can become true for the suggestion button.
    painel.show();
    auto* texto = Controle<QLineEdit>("txtPesTexto");
    auto* sugestao = Controle<QPushButton>("cmdPesSugestao");
    // One letter short of polvilho, which is close enough for a suggestion but matches no recipe.
    texto->setText(QStringLiteral("polvilo"));
    Pesquisar();
    ASSERT_EQ(UnicaCaixa().texto,
              QStringLiteral("Nenhuma Receita Encontrada com esse(s) Valore(s)!"));
    EXPECT_TRUE(sugestao->isVisible());
    EXPECT_EQ(sugestao->text(), QStringLiteral("Você quis dizer: polvilho?"));
    // The click both corrects the text and searches again, with no further click on cmdPesquisa.
    QTest::mouseClick(sugestao, Qt::LeftButton);
    EXPECT_EQ(texto->text(), QStringLiteral("polvilho"));
    // One query and not two: the failed first search sent nothing.
    ASSERT_EQ(consultas.size(), 1u);
    // The recipe's name does not hold the word, so this also shows that the text field searches
    // beyond names.
    EXPECT_EQ(ctx.livro.LinhasLista(consultas[0], u',').Texto(0, kColunaNome),
              QStringLiteral("PÃO DE QUEIJO"));
    EXPECT_TRUE(sugestao->isHidden()) << "gone once the search found something";
}

TEST_F(PainelPesquisaTest, VanishedBookIsFatalWhenSearching) {
    ASSERT_TRUE(QFile::remove(ctx.pasta.CaminhoBanco()));
    // A criterion is needed to get as far as the book. With blank fields the panel would only ask
    // for one.
    Controle<QLineEdit>("txtPesNome")->setText(QStringLiteral("ca"));
    // In the tests the end of the program arrives as an exception, which has to come back out
    // through the click. The error box is recorded before that.
    EXPECT_THROW(Pesquisar(), teste::ProgramaEncerrado);
    EXPECT_TRUE(ctx.dialogos.caixas.at(0).texto.startsWith(QStringLiteral("Erro no Sistema !")));
}

// The whole window over the fixture book, searching through the real controls.
class PesquisaNaJanelaTest : public ::testing::Test {
  protected:
    // The book is filled before the tool bar button is clicked, because opening the search screen
    // is what loads the lists from it. Every test of this fixture starts on that screen.
    PesquisaNaJanelaTest() {
        teste::GravarLivroPesquisa(t.janela->Livro());
        t.janela->show();
        QTest::mouseClick(t.Controle(QStringLiteral("imgPesRcta")), Qt::LeftButton);
    }

    // Sets both fields each time, so an empty string also clears what an earlier search left
    // there.
    void Pesquisar(const QString& nome, const QString& calorias) {
        t.Controle<QLineEdit>(QStringLiteral("txtPesNome"))->setText(nome);
        t.Controle<QLineEdit>(QStringLiteral("txtPesCalorias"))->setText(calorias);
        QTest::mouseClick(t.Controle(QStringLiteral("cmdPesquisa")), Qt::LeftButton);
    }
    QStringList Listadas() {
        QStringList nomes = t.NomesNaLista();
        // A plain sort by character code. The expected names are written in that order: % comes
        // before 0, so Torta 50% stands ahead of Torta 500.
        nomes.sort();
        return nomes;
    }
    QString Titulo() { return t.Controle<QLabel>(QStringLiteral("lblTitulo"))->text(); }

    teste::JanelaTeste t;
};

TEST_F(PesquisaNaJanelaTest, ToolBarButtonOpensTheSearchScreen) {
    EXPECT_TRUE(t.Controle(QStringLiteral("picPesReceita"))->isVisible());
    EXPECT_EQ(Titulo(), QStringLiteral(" Pesquisa de Receitas "));
    // The height is kept in twips, 15 to a pixel at 96 dots per inch: 3780 / 15 = 252 pixels, as
    // checked next.
    EXPECT_EQ(t.Controle<PainelTela>(QStringLiteral("picPesReceita"))->AlturaTwips(), 3780);
    EXPECT_EQ(t.Controle(QStringLiteral("picPesReceita"))->height(), 252);
    // The busy mark has to be gone once the screen is open, or the search button would turn clicks
    // away.
    EXPECT_FALSE(t.janela->blnProcessando());
    EXPECT_TRUE(t.Controle(QStringLiteral("txtPesNome"))->hasFocus());
    // The empty entry, Doces and Salgados, loaded without a call to PreencherListas from the test.
    EXPECT_EQ(t.Controle<QComboBox>(QStringLiteral("cmbPesTipo"))->count(), 3);
}

TEST_F(PesquisaNaJanelaTest, ListLeavesOutPerServingRecipesOverTheLimitAndVoltarReturns) {
    Pesquisar({}, QStringLiteral("500"));
    EXPECT_TRUE(t.dialogos.caixas.empty());
    EXPECT_EQ(Titulo(), QStringLiteral(" Resultado da Pesquisa – 6 receitas "));
    EXPECT_EQ(Listadas(), Nomes({u"Canjica", u"Gelatina", u"Mousse leve", u"PÃO DE QUEIJO",
                                 u"Torta 50% integral", u"Torta 500 integral"}))
        << "3 x 200 is out, 2 x 200 and 0 x 200 are in";

    // Closing a search result leads back to the search screen, while the list itself is hidden.
    QTest::mouseClick(t.Controle(QStringLiteral("lblFechar")), Qt::LeftButton);
    EXPECT_TRUE(t.Controle(QStringLiteral("picPesReceita"))->isVisible());
    EXPECT_TRUE(t.Controle(QStringLiteral("picLstReceitas"))->isHidden());
    EXPECT_EQ(Titulo(), QStringLiteral(" Pesquisa de Receitas "));

    // Opening the list in the normal way must drop the last search, or the recipes over the limit
    // would still be missing.
    t.janela->imgLstRcta_Click();
    EXPECT_EQ(Listadas().size(), static_cast<qsizetype>(std::size(teste::kLivroPesquisa)))
        << "the next plain refresh shows the whole book";
}

TEST_F(PesquisaNaJanelaTest, FoundButAllLeftOutIsAnEmptyListWithoutAMessage) {
    // The name matches Pudim D'Ávila, which is over the limit. The panel treats this as found and
    // shows no box, unlike a search whose other criteria match nothing, and the list then comes
    // out empty.
    Pesquisar(QStringLiteral("pudim"), QStringLiteral("500"));
    EXPECT_TRUE(t.dialogos.caixas.empty());
    EXPECT_EQ(Titulo(), QStringLiteral(" Resultado da Pesquisa – 0 receitas "));
    EXPECT_TRUE(Listadas().isEmpty());
    EXPECT_TRUE(t.Controle(QStringLiteral("lblLivroVazio"))->isHidden())
        << "the book is not empty; the search found none";
}

TEST_F(PesquisaNaJanelaTest, AResultOffersTheWayBackToEveryRecipe) {
    // The % is searched for as a character. As a wildcard it would let in Torta 500 integral too,
    // and the title would count two.
    Pesquisar(QStringLiteral("Torta 50%"), {});
    EXPECT_EQ(Titulo(), QStringLiteral(" Resultado da Pesquisa – 1 receita "));
    auto* todas = t.Controle<QPushButton>(QStringLiteral("cmdTodasReceitas"));
    ASSERT_TRUE(todas->isVisible());
    // In Qt bottom() is the last row inside the rectangle, so a list that ends right above the
    // button gives y - 1.
    EXPECT_LE(t.Controle(QStringLiteral("lstVwReceitas"))->geometry().bottom(), todas->y())
        << "the button is not over the list";
    QTest::mouseClick(todas, Qt::LeftButton);
    EXPECT_EQ(Titulo(), QStringLiteral(" Receitas Cadastradas"));
    // The cast makes both sides signed, as Qt's sizes are, and avoids comparing signed with
    // unsigned.
    EXPECT_EQ(Listadas().size(), static_cast<qsizetype>(std::size(teste::kLivroPesquisa)));
    EXPECT_TRUE(todas->isHidden());
}

TEST_F(PesquisaNaJanelaTest, LimparEmptiesEveryCriterion) {
    t.Controle<QLineEdit>(QStringLiteral("txtPesNome"))->setText(QStringLiteral("feijão"));
    t.Controle<QLineEdit>(QStringLiteral("txtPesCalorias"))->setText(QStringLiteral("500"));
    t.Controle<QLineEdit>(QStringLiteral("txtPesPreparo"))->setText(QStringLiteral("1 hora"));
    t.Controle<QCheckBox>(QStringLiteral("chkPesFoto"))->setChecked(true);
    // Entry 0 is the empty one, so 1 is the first real value of each list.
    for (const char16_t* lista : {u"cmbPesTipo", u"cmbPesOrigem", u"cmbPesIngrediente"})
        t.Controle<QComboBox>(QString::fromUtf16(lista))->setCurrentIndex(1);
    QTest::mouseClick(t.Controle(QStringLiteral("cmdLimparPesquisa")), Qt::LeftButton);
    for (const char16_t* campo : {u"txtPesNome", u"txtPesCalorias", u"txtPesPreparo"})
        EXPECT_EQ(t.Controle<QLineEdit>(QString::fromUtf16(campo))->text(), QString())
            << QString::fromUtf16(campo).toStdString();
    EXPECT_FALSE(t.Controle<QCheckBox>(QStringLiteral("chkPesFoto"))->isChecked());
    for (const char16_t* lista : {u"cmbPesTipo", u"cmbPesOrigem", u"cmbPesIngrediente"})
        EXPECT_EQ(t.Controle<QComboBox>(QString::fromUtf16(lista))->currentText(), QString())
            << QString::fromUtf16(lista).toStdString();
    EXPECT_TRUE(t.Controle(QStringLiteral("txtPesNome"))->hasFocus());
    // Searching again checks the clearing from the panel's own side: a criterion left behind would
    // lead to another message or to a result.
    QTest::mouseClick(t.Controle(QStringLiteral("cmdPesquisa")), Qt::LeftButton);
    EXPECT_EQ(
        t.dialogos.caixas.back().texto,
        QStringLiteral("Por Favor, Informe no Mínimo uma Informação para Efetuar a Pesquisa!"))
        << "nothing narrows the next search";
}

}  // namespace
}  // namespace panelora
