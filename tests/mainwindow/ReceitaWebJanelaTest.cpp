/*
 * Takes recipes from web pages into the editor by each route the window offers: a dropped file, an
 * address pasted on the list, and the list's menu. The reading finishes through a signal, so every
 * action that starts one runs inside Aguardar, which returns once Concluida has been emitted.
 * Replies to questions are queued in t.dialogos beforehand, and the tests then look at the
 * editor's fields and at what the book holds before and after saving.
 */
#include "editor/QuadroFigura.h"
#include "mainwindow/ImportacaoReceitaWeb.h"
#include "support/FiguraTeste.h"
#include "support/JanelaTeste.h"
#include "support/ServidorHttpTeste.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

namespace panelora {
namespace {

// PAGINAS_TESTE has to be a string literal macro, because it is joined to the slash at compile
// time.
QString Pagina(const char* nome) {
    return QStringLiteral(PAGINAS_TESTE "/") + QString::fromLatin1(nome);
}

struct ReceitaWebJanela : ::testing::Test {
    // Waits for the reading the action started.
    void Aguardar(const std::function<void()>& acao) {
        // The spy is connected before the action, so a reading that ends inside acao is still
        // counted. wait() only sees later signals, which is why the count is looked at first.
        QSignalSpy concluida(&t.janela->ImportacaoWeb(), &ImportacaoReceitaWeb::Concluida);
        acao();
        ASSERT_TRUE(concluida.count() > 0 || concluida.wait(30000));
    }
    // Sends the enter event and the drop as one action, so the wait covers the reading that the
    // drop starts.
    void Soltar(QMimeData& dados) {
        Aguardar([&] {
            const QPoint ponto(50, 50);
            QDragEnterEvent entrada(ponto, Qt::CopyAction, &dados, Qt::LeftButton, {});
            QCoreApplication::sendEvent(t.janela.get(), &entrada);
            ASSERT_TRUE(entrada.isAccepted());
            QDropEvent soltura(ponto, Qt::CopyAction, &dados, Qt::LeftButton, {});
            QCoreApplication::sendEvent(t.janela.get(), &soltura);
        });
    }
    QString Nome() const { return t.Controle<QLineEdit>(u"txtNome"_qs)->text(); }
    // The screen is built on its first opening.
    bool EditorAberto() const {
        const auto* editor = t.janela->findChild<QWidget*>(u"picDetReceita"_qs);
        return editor && editor->isVisible();
    }
    size_t Receitas() { return t.janela->Livro().LinhasLista({}, u',').Tamanho(); }

    teste::JanelaTeste t;
};

TEST_F(ReceitaWebJanela, ADroppedPageOfSeveralRecipesAsksWhichAndOpensItUnsaved) {
    t.janela->show();
    // Choices count from zero: 1 takes the second of the two recipes offered, Caipiroska.
    t.dialogos.escolhas = {1};
    QMimeData dados;
    dados.setUrls({QUrl::fromLocalFile(Pagina("duas_receitas.html"))});
    Soltar(dados);
    ASSERT_EQ(t.dialogos.opcoesMostradas,
              (QList<QStringList>{{u"Caipirinha"_qs, u"Caipiroska"_qs}}));
    ASSERT_TRUE(EditorAberto());
    EXPECT_EQ(Nome(), u"Caipiroska"_qs);
    // The number stays empty until the recipe is saved. The book starts empty, so the saved one is
    // then read back as id 1.
    EXPECT_EQ(t.Controle<QLineEdit>(u"txtNroReceita"_qs)->text(), QString());
    EXPECT_EQ(Receitas(), 0u) << "not stored before the cook saves";

    t.Controle<QPushButton>(u"cmdSalvarRct"_qs)->click();
    ASSERT_EQ(Receitas(), 1u);
    const std::optional<Receita> salva = t.janela->Livro().LerReceita(1);
    EXPECT_EQ(salva->nome, u"Caipiroska"_qs);
    EXPECT_EQ(salva->ingredientes.size(), 2u);
}

TEST_F(ReceitaWebJanela, APageWithoutARecipeOrACancelledChoiceOpensNothing) {
    t.janela->show();
    QMimeData sem;
    sem.setUrls({QUrl::fromLocalFile(Pagina("sem_receita.html"))});
    Soltar(sem);
    ASSERT_FALSE(t.dialogos.caixas.empty());
    EXPECT_EQ(t.dialogos.caixas.back().texto, u"Nenhuma receita encontrada nesta página."_qs);

    QMimeData duas;
    duas.setUrls({QUrl::fromLocalFile(Pagina("duas_receitas.html"))});
    // Soltar still waits for Concluida here, so the signal has to be emitted for a cancelled
    // choice as well as for a page without a recipe.
    Soltar(duas);  // no choice scripted: cancelled
    EXPECT_FALSE(EditorAberto());

    QMimeData texto;
    texto.setText(u"não é endereço"_qs);
    // Plain text that is no address is refused at the enter event. No reading starts, so this does
    // not go through Soltar, which would wait for a signal.
    QDragEnterEvent entrada(QPoint(5, 5), Qt::CopyAction, &texto, Qt::LeftButton, {});
    QCoreApplication::sendEvent(t.janela.get(), &entrada);
    EXPECT_FALSE(entrada.isAccepted());
}

TEST_F(ReceitaWebJanela, AnAddressPastedOnTheListBringsThePageAndItsPicture) {
    teste::ServidorHttpTeste servidor;
    // The image is given as a path on the server, so it has to be resolved against the page's
    // address before it can be fetched.
    servidor.Definir(u"/bolo.html"_qs,
                     "<script type=\"application/ld+json\">{\"@type\": \"Recipe\", \"name\": "
                     "\"Bolo de Milho\", \"image\": \"/bolo.png\", \"recipeIngredient\": [\"1 "
                     "lata de milho\"], \"recipeInstructions\": \"Bata e asse.\"}</script>");
    servidor.Definir(u"/bolo.png"_qs, teste::PngTeste());
    t.janela->show();
    t.janela->imgLstRcta_Click();
    // The clipboard has to be filled before the key press, as the paste reads it from there.
    QGuiApplication::clipboard()->setText(servidor.Endereco() + u"/bolo.html"_qs);
    Aguardar([&] {
        QTest::keyClick(t.Controle<QTreeView>(u"lstVwReceitas"_qs), Qt::Key_V, Qt::ControlModifier);
    });
    ASSERT_TRUE(EditorAberto());
    EXPECT_EQ(Nome(), u"Bolo de Milho"_qs);
    EXPECT_EQ(t.Controle<QuadroFigura>(u"fraFigura"_qs)->EstadoFigura().Tipo(),
              EstadoFigura::TipoFigura::Arquivo);

    t.Controle<QPushButton>(u"cmdSalvarRct"_qs)->click();
    const std::optional<Receita> salva = t.janela->Livro().LerReceita(1);
    ASSERT_TRUE(salva);
    // The book names the picture itself instead of keeping bolo.png: the number 1 padded to seven
    // digits gives F0000001.img.
    EXPECT_EQ(salva->figura, u"F0000001.img"_qs);
}

TEST_F(ReceitaWebJanela, TheListMenuAsksForTheAddressOrFile) {
    t.janela->show();
    t.janela->imgLstRcta_Click();
    // The typed answer here is a local path, so the prompt named for the Internet takes files as
    // well as addresses.
    t.dialogos.textosDigitados = {Pagina("receita.json")};
    Aguardar([&] { t.Controle<QAction>(u"mnuImportarReceitaWeb"_qs)->trigger(); });
    EXPECT_EQ(t.Controle<QAction>(u"mnuImportarReceitaWeb"_qs)->text(),
              u"Importar Receita da &Internet…"_qs);
    ASSERT_TRUE(EditorAberto());
    EXPECT_EQ(Nome(), u"Tapioca"_qs);
}

}  // namespace
}  // namespace panelora
