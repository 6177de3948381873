/*
 * Syncs the book with a folder through the main window: from the menu, at the program's start, and
 * whenever the watched folder changes. In the watched case a write to the folder starts
 * `TimerSincronia`, whose timeout starts a sync, and the list, the editor and the message boxes
 * then show the result. Watching begins with a first sync, so most tests call
 * `SincronizarPelaPrimeiraVez` before they touch the folder. After a write they call `Aguardar`,
 * which runs the event loop until the change has arrived and the syncing has settled.
 */
#include "editor/PainelDetalheReceita.h"
#include "mainwindow/PainelListaReceitas.h"
#include "mainwindow/SincroniaJanela.h"
#include "support/JanelaTeste.h"
#include "support/LivroTeste.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

// Readable failures for Qt texts.
inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << texto.toStdString();
}

namespace panelora {
namespace {

using namespace teste;

// A recipe folder as the Nextcloud Cookbook app writes it; in place when it exists, as some
// editors save.
void EscreverReceita(const QString& pasta, const QString& nome, const QString& ingrediente) {
    // mkpath also succeeds on a folder that is already there, which lets the same call make a
    // recipe or rewrite it.
    ASSERT_TRUE(QDir().mkpath(pasta));
    const QJsonObject receita{{u"@context"_qs, u"http://schema.org"_qs},
                              {u"@type"_qs, u"Recipe"_qs},
                              {u"name"_qs, nome},
                              {u"recipeIngredient"_qs, QJsonArray{ingrediente}},
                              {u"recipeInstructions"_qs, QJsonArray{u"Misture."_qs}}};
    QFile arquivo(pasta + QStringLiteral("/recipe.json"));
    // Truncating keeps the same file and folder entry, so a rewrite changes the content of
    // recipe.json without adding or renaming anything in the folder.
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(QJsonDocument(receita).toJson());
}

// A folder made whole beside the sync folder's entries and renamed in, as sync services do.
void MoverParaPasta(const QString& pasta, const QString& nome, const QByteArray& json) {
    // Inside the sync folder, so that the rename below stays on one file system and the recipe
    // appears under its final name in a single step.
    const QString trabalho = pasta + QStringLiteral("/.parcial");
    ASSERT_TRUE(QDir().mkpath(trabalho));
    QFile arquivo(trabalho + QStringLiteral("/recipe.json"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(json);
    // Closing writes out what QFile still buffers; otherwise the folder could come in under its
    // final name with an incomplete recipe.json.
    arquivo.close();
    ASSERT_TRUE(QDir(pasta).rename(QStringLiteral(".parcial"), nome));
}

class SincroniaJanelaTest : public ::testing::Test {
  protected:
    SincroniaJanelaTest() {
        t.janela->show();
        QTest::mouseClick(t.Controle(QStringLiteral("imgLstRcta")), Qt::LeftButton);
    }

    QString Pasta() const { return pasta.path(); }
    SincroniaJanela& Sincronia() const { return *t.Controle<SincroniaJanela>(u"sincronia"_qs); }
    // Sorted here so that checks do not depend on the view's order. Expected lists must be written
    // in plain QString order, and an index into the result is not a row of the list.
    QStringList NomesNaLista() const {
        QStringList nomes = t.NomesNaLista();
        nomes.sort();
        return nomes;
    }
    void Menu(const char* entrada) { t.Controle<QAction>(QString::fromLatin1(entrada))->trigger(); }
    // The first sync, asked for from the menu; the folder is watched from then on, and the
    // wait for a burst of writes is made short.
    void SincronizarPelaPrimeiraVez() {
        t.dialogos.arquivosEscolhidos = {Pasta()};
        Menu("mnuSincronizar");
        t.Controle<QTimer>(u"TimerSincronia"_qs)->setInterval(10);
    }
    // Until the watcher's syncs bring `condicao` about and no other waits to start.
    bool Aguardar(const std::function<bool()>& condicao) {
        // The condition alone is not enough: a sync may still be running, or the timer may be
        // about to start one, and either could change what the test reads next. A condition that
        // already holds can return at once, so it should be one that was false before the write.
        // False means that 20 seconds went by.
        return QTest::qWaitFor(
            [&] {
                return condicao() && !Sincronia().EmCurso() &&
                       !t.Controle<QTimer>(u"TimerSincronia"_qs)->isActive();
            },
            20000);
    }
    // Moves the list's current row and selection to `linha` as a side effect, since the id is read
    // from the panel's selection. The row must exist, as at(0) needs one selected recipe.
    qint64 IdNaLista(int linha) {
        auto* lista = t.Controle<QTreeView>(QStringLiteral("lstVwReceitas"));
        lista->setCurrentIndex(lista->model()->index(linha, 0));
        return t.janela->findChild<PainelListaReceitas*>()->ReceitasSelecionadas().at(0);
    }

    JanelaTeste t;
    QTemporaryDir pasta;
};

TEST_F(SincroniaJanelaTest, TheFirstSyncAsksForTheFolderAndCarriesRecipesBothWays) {
    // One recipe on each side, under different names, gives one copy each way: the 1 in
    // `paraPasta` and the 1 in `paraLivro` below.
    Guardar(t.janela->Livro(),
            ReceitaTeste(QStringLiteral("Bolo de Fubá"), {u"2 xícaras de fubá"_qs}));
    EscreverReceita(Pasta() + QStringLiteral("/Pão de Queijo"), QStringLiteral("Pão de Queijo"),
                    QStringLiteral("500 g de polvilho"));

    SincronizarPelaPrimeiraVez();

    EXPECT_EQ(t.dialogos.titulosArquivo, QStringList{u"Pasta de Sincronização"_qs});
    EXPECT_EQ(NomesNaLista(), (QStringList{u"Bolo de Fubá"_qs, u"Pão de Queijo"_qs}));
    EXPECT_TRUE(QFileInfo(Pasta() + QStringLiteral("/Bolo de Fubá/recipe.json")).isFile());
    // The folder is remembered in canonical form, so a temporary path that goes through a symbolic
    // link would not match as it stands.
    EXPECT_EQ(PastaSincroniaLembrada(t.janela->Livro()), QFileInfo(Pasta()).canonicalFilePath());
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(t.dialogos.caixas[0].icone, IconeMensagem::Informacao);
    // Compared by its beginning, which leaves room for further text in the box after the counts.
    EXPECT_TRUE(t.dialogos.caixas[0].texto.startsWith(
        TextoResultadoSincronia(Sincronia().UltimoResultado())));
    EXPECT_EQ(Sincronia().UltimoResultado().paraPasta, 1);
    EXPECT_EQ(Sincronia().UltimoResultado().paraLivro, 1);
    EXPECT_FALSE(t.Controle(u"picMsg"_qs)->isVisible());
}

TEST_F(SincroniaJanelaTest, ARememberedFolderIsSyncedWithoutAskingUnlessItIsGone) {
    SincronizarPelaPrimeiraVez();
    EscreverReceita(Pasta() + QStringLiteral("/Cuscuz"), QStringLiteral("Cuscuz"),
                    QStringLiteral("1 xícara de farinha de milho"));

    Menu("mnuSincronizar");
    // Still the one question from the first sync: the remembered folder was used without asking.
    EXPECT_EQ(t.dialogos.titulosArquivo.size(), 1);
    EXPECT_EQ(NomesNaLista(), QStringList{u"Cuscuz"_qs});

    // The folder went away (a drive not mounted): asked again, a cancel changes nothing.
    ASSERT_TRUE(QDir(Pasta()).removeRecursively());
    Menu("mnuSincronizar");
    EXPECT_EQ(t.dialogos.titulosArquivo.size(), 2);
    // A missing folder must not be read as all its recipes deleted, which would empty the book.
    EXPECT_EQ(NomesNaLista(), QStringList{u"Cuscuz"_qs});

    // Another folder chosen on purpose takes the book's recipes.
    const QTemporaryDir outra;
    t.dialogos.arquivosEscolhidos = {outra.path()};
    // Choosing the folder also syncs it: the recipe is expected there as soon as the menu entry
    // returns.
    Menu("mnuEscolherPastaSincronia");
    EXPECT_EQ(PastaSincroniaLembrada(t.janela->Livro()),
              QFileInfo(outra.path()).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(outra.path() + QStringLiteral("/Cuscuz/recipe.json")).isFile());
}

TEST_F(SincroniaJanelaTest, TheMenuAsksToSaveTheEditorsChangesFirstAndACancelSyncsNothing) {
    t.janela->imgDetRcta_Click();
    t.Controle<QLineEdit>(u"txtNome"_qs)->setText(QStringLiteral("Pudim"));
    QTest::mouseClick(t.Controle(QStringLiteral("imgLstRcta")), Qt::LeftButton);
    // Queued after the list is brought up, so the answer is there for the question the sync asks.
    t.dialogos.respostasTriplas = {Resposta::Cancelar};
    t.dialogos.arquivosEscolhidos = {Pasta()};

    Menu("mnuSincronizar");
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(t.dialogos.caixas[0].texto, u"Salvar as alterações da receita?"_qs);
    // A folder was queued but no file dialog took it: the question about the changes comes before
    // the one about the folder.
    EXPECT_TRUE(t.dialogos.titulosArquivo.empty());
    EXPECT_TRUE(PastaSincroniaLembrada(t.janela->Livro()).isEmpty());
}

TEST_F(SincroniaJanelaTest, AFolderThatCannotBeSyncedIsToldInACriticalBox) {
    const QString arquivo = Pasta() + QStringLiteral("/não é pasta");
    // Makes an empty file; the temporary QFile closes it at the end of the statement.
    QFile(arquivo).open(QIODevice::WriteOnly);
    t.dialogos.arquivosEscolhidos = {arquivo};
    Menu("mnuSincronizar");
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(t.dialogos.caixas[0].icone, IconeMensagem::Critico);
    EXPECT_TRUE(t.dialogos.caixas[0].texto.contains(u"não é pasta"_qs))
        << t.dialogos.caixas[0].texto.toStdString();
    // A folder that failed is not remembered, so it does not become the one synced without asking.
    EXPECT_TRUE(PastaSincroniaLembrada(t.janela->Livro()).isEmpty());
}

TEST_F(SincroniaJanelaTest, TheSyncAtStartTakesTheRememberedFolderWithoutABoxAndWatchesIt) {
    // Another copy of the program synced this book with the folder before.
    SincroniaPasta(t.janela->Livro(), Pasta(), QDateTime::currentDateTime()).Sincronizar();
    // Written while this window watches nothing yet, so it is the sync at start that has to find
    // it.
    EscreverReceita(Pasta() + QStringLiteral("/Cuscuz"), QStringLiteral("Cuscuz"),
                    QStringLiteral("1 xícara de farinha de milho"));

    // Shortened by hand, as this test does not go through `SincronizarPelaPrimeiraVez`.
    t.Controle<QTimer>(u"TimerSincronia"_qs)->setInterval(10);
    t.janela->SincronizarPastaLembrada();
    ASSERT_TRUE(Aguardar([&] { return NomesNaLista() == QStringList{u"Cuscuz"_qs}; }));
    EXPECT_TRUE(t.dialogos.caixas.empty());
    EXPECT_TRUE(t.dialogos.titulosArquivo.empty());

    // No sync is asked for after this write, so the recipe can arrive only if the sync at start
    // left the folder watched.
    EscreverReceita(Pasta() + QStringLiteral("/Pudim"), QStringLiteral("Pudim"),
                    QStringLiteral("4 ovos"));
    EXPECT_TRUE(Aguardar([&] { return NomesNaLista().size() == 2; }));
}

TEST_F(SincroniaJanelaTest, AFolderLeftAloneIsToldOnceNotAtEverySyncThatFindsItStill) {
    SincronizarPelaPrimeiraVez();
    // Drops the box with the first sync's result, so that the wait below sees just what the
    // watcher's syncs tell.
    t.dialogos.caixas.clear();
    // The JSON breaks off after "name":, so it cannot be parsed. Moving it in whole means no sync
    // finds it in any other state.
    MoverParaPasta(Pasta(), QStringLiteral("Quebrada"), "{\"@type\": \"Recipe\", \"name\":");
    ASSERT_TRUE(Aguardar([&] { return !t.dialogos.caixas.empty(); }));
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(t.dialogos.caixas[0].icone, IconeMensagem::Exclamacao);
    EXPECT_TRUE(t.dialogos.caixas[0].texto.contains(u"Quebrada"_qs))
        << t.dialogos.caixas[0].texto.toStdString();

    // A good recipe makes the watcher sync again with the broken folder still there. Quindim's
    // arrival proves that this sync ran, and the box count must stay at 1.
    MoverParaPasta(Pasta(), QStringLiteral("Quindim"),
                   R"({"@type": "Recipe", "name": "Quindim", "recipeIngredient": ["12 gemas"]})");
    ASSERT_TRUE(Aguardar([&] { return NomesNaLista() == QStringList{u"Quindim"_qs}; }));
    EXPECT_EQ(t.dialogos.caixas.size(), 1u);
}

TEST_F(SincroniaJanelaTest, ChangesWrittenIntoTheFolderArePickedUpWhileTheWindowRuns) {
    SincronizarPelaPrimeiraVez();
    const QString cuscuz = Pasta() + QStringLiteral("/Cuscuz");
    // The steps build on one another in the same folder. The second changes the recipe's name
    // while the folder stays Cuscuz, and the list must show one renamed recipe, not two. The third
    // empties the list again.
    struct Mudanca {
        const char* nome;
        std::function<void()> escrever;
        QStringList esperadas;
    } const mudancas[] = {
        {"a recipe folder made",
         [&] { EscreverReceita(cuscuz, u"Cuscuz"_qs, u"1 xícara de farinha de milho"_qs); },
         {u"Cuscuz"_qs}},
        {"its recipe.json rewritten in place",
         [&] { EscreverReceita(cuscuz, u"Cuscuz Paulista"_qs, u"2 ovos"_qs); },
         {u"Cuscuz Paulista"_qs}},
        {"its folder removed", [&] { QDir(cuscuz).removeRecursively(); }, {}},
    };
    for (const Mudanca& mudanca : mudancas) {
        SCOPED_TRACE(mudanca.nome);
        mudanca.escrever();
        ASSERT_TRUE(Aguardar([&] { return NomesNaLista() == mudanca.esperadas; }));
        // The last sync found its own writes the same on both sides and wrote nothing: no
        // event of its own starts another.
        const ResultadoSincronia& ultimo = Sincronia().UltimoResultado();
        // `paraLivro` is left out of the sum, because the last sync may be the very one that
        // brought the change into the book.
        EXPECT_EQ(ultimo.paraPasta + ultimo.excluidasPasta + ultimo.conflitos, 0);
    }
}

TEST_F(SincroniaJanelaTest, AWatchersSyncKeepsTheListsSelectionOnTheSameRecipes) {
    for (const char* nome : {"Bolo", "Cuscuz", "Pudim"})
        Guardar(t.janela->Livro(), ReceitaTeste(QString::fromUtf8(nome)));
    SincronizarPelaPrimeiraVez();
    QTest::mouseClick(t.Controle(QStringLiteral("imgLstRcta")), Qt::LeftButton);
    auto* lista = t.Controle<QTreeView>(QStringLiteral("lstVwReceitas"));
    const auto linha = [&](int numero) { return lista->model()->index(numero, 0); };
    // Rows 0 and 2, Bolo and Pudim, leave a gap at Cuscuz, so the selection cannot be kept as one
    // plain range.
    lista->selectionModel()->select(linha(0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Set through the selection model with Select, which adds to the selection; the view's own
    // setCurrentIndex could replace it and lose Bolo.
    lista->selectionModel()->setCurrentIndex(
        linha(2), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    // A recipe that comes before all of them moves every row down one.
    EscreverReceita(Pasta() + QStringLiteral("/Arroz Doce"), u"Arroz Doce"_qs,
                    u"1 litro de leite"_qs);
    ASSERT_TRUE(Aguardar([&] { return NomesNaLista().size() == 4; }));

    QStringList selecionadas;
    for (const QModelIndex& indice : lista->selectionModel()->selectedRows())
        selecionadas << indice.data().toString();
    selecionadas.sort();
    // With Arroz Doce at row 0, Bolo is now at row 1 and Pudim at row 3. A selection kept by row
    // number would hold Arroz Doce and Cuscuz instead.
    EXPECT_EQ(selecionadas, (QStringList{u"Bolo"_qs, u"Pudim"_qs}));
    EXPECT_EQ(lista->currentIndex().data().toString(), u"Pudim"_qs);
}

TEST_F(SincroniaJanelaTest, TheEditorIsReadAgainAfterASyncAndItsUnsavedChangesWaitForTheSave) {
    SincronizarPelaPrimeiraVez();
    const QString pudim = Pasta() + QStringLiteral("/Pudim");
    EscreverReceita(pudim, u"Pudim"_qs, u"1 lata de leite condensado"_qs);
    ASSERT_TRUE(Aguardar([&] { return NomesNaLista() == QStringList{u"Pudim"_qs}; }));
    // The id follows the recipe through the name changes below, where its name could not.
    const qint64 id = IdNaLista(0);
    t.janela->CarregarDetalheReceita(id, false);
    auto* nome = t.Controle<QLineEdit>(u"txtNome"_qs);
    ASSERT_EQ(nome->text(), u"Pudim"_qs);

    // Fields without changes follow the folder's change.
    EscreverReceita(pudim, u"Pudim de Leite"_qs, u"1 lata de leite condensado"_qs);
    // Waits on the editor's field and not on the list, since the field is what must be read again.
    EXPECT_TRUE(Aguardar([&] { return nome->text() == u"Pudim de Leite"_qs; }))
        << nome->text().toStdString();

    // Fields the cook is changing: the folder's next change waits, tried again and again,
    // until the save; then both versions are kept.
    nome->setText(QStringLiteral("Pudim da Vó"));
    // Each timeout is one attempt to sync, while `Concluida` tells of a sync that finished. Both
    // spies are in place before the write, so no signal is missed.
    QSignalSpy tentativas(t.Controle<QTimer>(u"TimerSincronia"_qs), &QTimer::timeout);
    QSignalSpy concluidas(&Sincronia(), &SincroniaJanela::Concluida);
    EscreverReceita(pudim, u"Pudim de Padaria"_qs, u"4 ovos"_qs);
    // `Aguardar` would not do here: it wants the timer at rest, and the timer keeps being started
    // again while the editor holds changes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tentativas.size() >= 3; }, 20000));
    EXPECT_TRUE(concluidas.isEmpty());
    // The book still has the name from the last finished sync: neither the cook's text nor the
    // folder's has gone in.
    EXPECT_EQ(t.janela->Livro().LerReceita(id)->nome, u"Pudim de Leite"_qs);

    ASSERT_TRUE(t.janela->findChild<PainelDetalheReceita*>()->SalvarReceita());
    ASSERT_TRUE(Aguardar([&] { return NomesNaLista().size() == 2; }));
    // The cook's version keeps the recipe's id, and the folder's version comes in as a second
    // recipe, the conflict copy.
    EXPECT_EQ(t.janela->Livro().LerReceita(id)->nome, u"Pudim da Vó"_qs);
    // Index 1 is the copy because the names are sorted: "Pudim da" comes before "Pudim de".
    EXPECT_TRUE(NomesNaLista()[1].startsWith(u"Pudim de Padaria (cópia de conflito"_qs))
        << NomesNaLista()[1].toStdString();
    // Both versions have a folder as well, so the other side of the sync loses neither.
    EXPECT_EQ(QDir(Pasta()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 2);
}

}  // namespace
}  // namespace panelora
