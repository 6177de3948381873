/*
 * Checks two ways the main window deals with the outside: packing the selected recipes into a file
 * in the book folder, and answering requests from a later copy of the program. The second test
 * plays both copies in one process, so the event loop has to run before the first can react to
 * what the second asked.
 */
#include "livro/ArquivoFigura.h"
#include "mainwindow/InicioPacote.h"
#include "mainwindow/InstanciaUnica.h"
#include "support/JanelaTeste.h"
#include "support/LivroTeste.h"

#include <QFileInfo>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

void Clicar(JanelaTeste& t, const char* botao) {
    QTest::mouseClick(t.Controle(QString::fromLatin1(botao)), Qt::LeftButton);
}

// The first click finds no list to take a selection from, so it reports an error, opens the list
// and writes nothing. Only the second click, after selectAll, makes the file, and it adds no box.
TEST(PacoteJanela, TheButtonWantsTheListThenPacksItsSelection) {
    JanelaTeste t;
    t.janela->show();
    Guardar(t.janela->Livro(), ReceitaTeste(QStringLiteral("Bolo"), {QStringLiteral("sal")}));
    Guardar(t.janela->Livro(), ReceitaTeste(QStringLiteral("Pão"), {QStringLiteral("sal")}));
    const QString pacote = t.pasta.Caminho() + QStringLiteral("PacoteReceita.pn$");

    Clicar(t, "imgTransmit");
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(t.dialogos.caixas[0].icone, IconeMensagem::Critico);
    EXPECT_EQ(t.janela->Historico().TipoAtual(), TipoTela::Listagem) << "the list came up";
    EXPECT_FALSE(QFileInfo::exists(pacote));

    t.Controle<QTreeView>(QStringLiteral("lstVwReceitas"))->selectAll();
    Clicar(t, "imgTransmit");
    EXPECT_EQ(t.dialogos.caixas.size(), 1u) << "no message when the package is made";
    EXPECT_TRUE(QFileInfo(pacote).size() > 0);
}

// What a later copy of the program asks of the first one, through the real socket.
TEST(PacoteJanela, TheFirstCopyShowsWhatALaterOneImportedAndComesForwardWhenStartedAgain) {
    JanelaTeste t;
    InstanciaUnica primeira(NomeInstancia(t.pasta.Caminho()));
    ASSERT_TRUE(primeira.Primeira());
    // Has to be in place before the second instance sends anything, as it ties the requests to the
    // window.
    AtenderInstancia(primeira, *t.janela);
    t.janela->show();

    // The later copy imports into the same book, on its own connection, then asks.
    BancoDados banco(t.pasta.CaminhoBanco());
    LivroReceitas livro(banco, t.pasta.Caminho());
    Guardar(livro, ReceitaTeste(QStringLiteral("Bolo importado")));
    // Built from the same folder, it gets the same instance name, and because primeira is still
    // alive it cannot become the first.
    const InstanciaUnica segunda(NomeInstancia(t.pasta.Caminho()));
    ASSERT_FALSE(segunda.Primeira());
    ASSERT_TRUE(segunda.PedirAtualizacao());
    // Null until the request has made the window build and show its list, so the wait below can
    // start before the tree exists.
    const auto lista = [&] {
        const auto* arvore = t.janela->findChild<QTreeView*>(QStringLiteral("lstVwReceitas"));
        return arvore && arvore->isVisible() ? arvore->model() : nullptr;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return lista() && lista()->rowCount() == 1; }, 10000));
    EXPECT_EQ(lista()->index(0, 0).data().toString(), QStringLiteral("Bolo importado"));

    t.janela->showMinimized();
    ASSERT_TRUE(segunda.PedirAtivacao());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !t.janela->isMinimized(); }, 10000));
}

}  // namespace
}  // namespace panelora
