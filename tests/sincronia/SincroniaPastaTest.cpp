/*
 * Drives folder syncs for two recipe books that share one folder and checks what ends up in the
 * books and in the folder. The fixture first brings both books and the folder to the same two
 * recipes; a test then changes a book, a recipe's files or the pairing table, syncs, and looks at
 * the counters, warnings and contents that result. A table of changes runs through one
 * parameterized test that demands full agreement, while the remaining tests pin down single rules:
 * conflicts, renames, trash, unreadable files, links, an emptied folder and fields another app
 * wrote. The order of the syncs matters, since the side that syncs first decides what the other
 * finds.
 */
#include "DoisLivros.h"
#include "formatos/ExportacaoPasta.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <time.h>

#include <functional>

namespace panelora::teste {
namespace {

// Name a conflict gives the second version of "Bolo", both as recipe name and as folder name. The
// day in it is the one the trash test also expects, so both depend on the fixed sync time and not
// on the machine's clock.
const QString kCopiaBolo = QStringLiteral("Bolo (cópia de conflito 2100-01-05)");

// Both books start with the same two recipes, one with a picture, synced through the folder.
struct Sincronizados : DoisLivros {
    // A syncs before B because the folder is empty until then and B would have nothing to take.
    // The two counts are asserted, so a failed start stops here instead of showing up as a
    // puzzling failure in a test's body.
    void SetUp() override {
        Receita bolo = ReceitaTeste(QStringLiteral("Bolo"), {QStringLiteral("3 ovos")});
        bolo.modo = QStringLiteral("Bata.");
        Guardar(a.livro, bolo);
        Foto(a, QStringLiteral("Bolo"), Qt::red);
        Receita pao = ReceitaTeste(QStringLiteral("Pão"), {QStringLiteral("1 kg de farinha")});
        pao.modo = QStringLiteral("Sove.");
        Guardar(a.livro, pao);
        ASSERT_EQ(Sincronizar(a).paraPasta, 2);
        ASSERT_EQ(Sincronizar(b).paraLivro, 2);
    }
};

// Runs SQL on the book file as another program would, without this program's functions.
void ExecutarPorFora(const QString& banco, const char* sql) {
    // A failed ASSERT returns from this helper only, not from the scenario that called it. With no
    // transaction opened, SQLite commits the statement by itself, so the change is on disk before
    // the next sync.
    sqlite3* conexao = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(banco).constData(), &conexao), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(conexao, sql, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(conexao);
    sqlite3_close(conexao);
}

// One row of the scenario table: a change to the synced pair and the state both books must reach.
// The methods in modos are compared as an ordered list, so write them in sorted order: "Sove
// muito." comes before "Sove." because a space sorts before a full stop.
struct Cenario {
    const char* nome;
    std::function<void(Sincronizados&)> alterar;
    QStringList modos;          // every book's methods afterwards
    // One letter is one sync, read left to right. In "ABA" A sends its change, B takes it and
    // sends its own, and A takes that; "BA" is for changes that B or the folder has to bring in
    // first.
    const char* ordem = "ABA";  // the books' syncs after the change
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Cenario.
// Without it a failing case would print the parameter as raw bytes.
void PrintTo(const Cenario& cenario, std::ostream* saida) {
    *saida << cenario.nome;
}

// Joins the ready-synced fixture with GoogleTest's parameter access, so each row starts from fresh
// books and a fresh folder.
struct CenariosSincronia : Sincronizados, ::testing::WithParamInterface<Cenario> {};

// The changes take the fixture as an argument because the table exists before any fixture does. A
// row must lead to a sync without errors or warnings, since the test that runs it rejects both.
const Cenario kCenarios[] = {
    {"EditInA",
     [](Sincronizados& t) { t.Editar(t.a, QStringLiteral("Bolo"), QStringLiteral("Bata bem.")); },
     {QStringLiteral("Bata bem."), QStringLiteral("Sove.")}},
    {"EditInB",
     [](Sincronizados& t) { t.Editar(t.b, QStringLiteral("Pão"), QStringLiteral("Sove muito.")); },
     {QStringLiteral("Bata."), QStringLiteral("Sove muito.")}},
    {"BothEditTheSameRecipe",
     [](Sincronizados& t) {
         // Two recipes become three: A's version reaches the folder first, B then finds both sides
         // changed, and neither text may be dropped.
         t.Editar(t.a, QStringLiteral("Bolo"), QStringLiteral("Versão A."));
         t.Editar(t.b, QStringLiteral("Bolo"), QStringLiteral("Versão B."));
     },
     {QStringLiteral("Sove."), QStringLiteral("Versão A."), QStringLiteral("Versão B.")}},
    {"DeleteInAWhileBEditsSyncingAFirst",
     [](Sincronizados& t) {
         // An edit outlives a deletion. Here A's deletion reaches the folder first, B's edited
         // recipe must still come back to it, and A's second sync takes it again.
         t.a.livro.ExcluirReceitas({*t.Id(t.a, QStringLiteral("Bolo"))});
         t.Editar(t.b, QStringLiteral("Bolo"), QStringLiteral("Versão B."));
     },
     {QStringLiteral("Sove."), QStringLiteral("Versão B.")}},
    {"DeleteInAWhileBEditsSyncingBFirst",
     [](Sincronizados& t) {
         // The same clash in the other order: the folder already holds B's edit when A arrives
         // with its deletion, so A has to take the recipe back.
         t.a.livro.ExcluirReceitas({*t.Id(t.a, QStringLiteral("Bolo"))});
         t.Editar(t.b, QStringLiteral("Bolo"), QStringLiteral("Versão B."));
     },
     {QStringLiteral("Sove."), QStringLiteral("Versão B.")},
     "BA"},
    {"DeleteInB",
     [](Sincronizados& t) { t.b.livro.ExcluirReceitas({*t.Id(t.b, QStringLiteral("Pão"))}); },
     {QStringLiteral("Bata.")},
     "BA"},
    {"PictureChanged",
     [](Sincronizados& t) { t.Foto(t.a, QStringLiteral("Bolo"), Qt::blue); },
     {QStringLiteral("Bata."), QStringLiteral("Sove.")}},
    {"PictureAdded",
     [](Sincronizados& t) { t.Foto(t.b, QStringLiteral("Pão"), Qt::green); },
     {QStringLiteral("Bata."), QStringLiteral("Sove.")}},
    {"PictureRemoved",
     [](Sincronizados& t) {
         // The recipe is written back just as it was read, so losing the picture is the only
         // change and the expected methods are those of the start.
         t.b.livro.GravarReceita(*t.b.livro.LerReceita(*t.Id(t.b, QStringLiteral("Bolo"))),
                                 EstadoFigura::Nenhuma(), {});
     },
     {QStringLiteral("Bata."), QStringLiteral("Sove.")}},
    {"NewRecipesWithTheSameNameOnBothSides",
     [](Sincronizados& t) {
         // An equal name alone does not make two new recipes one: the methods differ, so both must
         // survive and the books end with four recipes.
         Receita torta = ReceitaTeste(QStringLiteral("Torta"));
         torta.modo = QStringLiteral("Asse.");
         Guardar(t.a.livro, torta);
         torta.modo = QStringLiteral("Gele.");
         Guardar(t.b.livro, torta);
     },
     {QStringLiteral("Asse."), QStringLiteral("Bata."), QStringLiteral("Gele."),
      QStringLiteral("Sove.")}},
    {"TheSameNewRecipeOnBothSides",
     [](Sincronizados& t) {
         Receita torta = ReceitaTeste(QStringLiteral("Torta"));
         torta.modo = QStringLiteral("Asse.");
         // "Outra" goes in first so that "Torta" is B's second new recipe but A's first; the match
         // cannot then rest on insertion order. "Torta" must end up once, which makes four recipes
         // and not five.
         Guardar(t.b.livro, ReceitaTeste(QStringLiteral("Outra")));
         Guardar(t.a.livro, torta);
         Guardar(t.b.livro, torta);
     },
     {QStringLiteral("Asse."), QStringLiteral("Bata."), QStringLiteral("Misture."),
      QStringLiteral("Sove.")}},
    {"EditedWithSqliteBehindTheProgramsBack",
     [](Sincronizados& t) {
         // Neither statement passes through the book's own code, so the sync has to find the
         // changes in the data itself. The second one touches only Ingredientes and leaves the
         // recipe's row as it was.
         ExecutarPorFora(t.a.pasta.CaminhoBanco(),
                         "Update Receitas set Modo = 'Bata às escondidas.' Where Modo = 'Bata.'");
         ExecutarPorFora(t.a.pasta.CaminhoBanco(),
                         "Update Ingredientes set Quantidade = '4' Where Ingrediente = 'ovos'");
     },
     {QStringLiteral("Bata às escondidas."), QStringLiteral("Sove.")}},
    {"FolderEditedByHandKeepingItsSizeAndTime",
     [](Sincronizados& t) {
         // The old times are read before the edit, for two uses: the change time tells how long to
         // wait, and the access and modification times are put back afterwards.
         const QString caminho = t.Caminho(QStringLiteral("Bolo/recipe.json"));
         struct stat antes {};
         ::stat(QFile::encodeName(caminho).constData(), &antes);
         // The edit lands on a later tick of the file times, as any edit after a sync does.
         timespec agora{};
         // Spins until the coarse clock has passed the file's last change time. If that time is
         // 100.004 s, a reading of 100.004 keeps waiting and 100.008 ends the loop. Without the
         // wait the new change time could equal the old one.
         do ::clock_gettime(CLOCK_REALTIME_COARSE, &agora);
         while (agora.tv_sec == antes.st_ctim.tv_sec && agora.tv_nsec <= antes.st_ctim.tv_nsec);
         QByteArray json = LerArquivoTeste(caminho);
         // Both texts are five bytes long, so the file's size stays the same.
         json.replace("Bata.", "Bate.");
         GravarArquivo(caminho, json);
         // Puts the modification time back. The change time cannot be set this way and moves on,
         // so it and the contents are the only traces of the edit.
         const timespec tempos[2] = {antes.st_atim, antes.st_mtim};
         ::utimensat(AT_FDCWD, QFile::encodeName(caminho).constData(), tempos, 0);
     },
     {QStringLiteral("Bate."), QStringLiteral("Sove.")},
     "BA"},
    {"LeftoversOfSyncServicesAreIgnored",
     [](Sincronizados& t) {
         // Every leftover gets a valid recipe, so a name that was not ignored would show up as an
         // extra recipe and not merely as an unreadable file.
         const QByteArray json = LerArquivoTeste(t.Caminho(QStringLiteral("Bolo/recipe.json")));
         for (const char* sobra :
              {"Bolo.sync-conflict-20270105-101010-ABCDEF/recipe.json", ".stfolder/recipe.json",
               ".nextcloud/recipe.json", "Bolo.part/recipe.json", ".Bolo.~1a2b/recipe.json",
               "Bolo.tmp/recipe.json", ".lixeira/Antiga/recipe.json",
               "Bolo/recipe.sync-conflict-20270105-101010-ABCDEF.json", "Bolo/.~lock.recipe.json#",
               ".~lock.Bolo#"})
             GravarArquivo(t.Caminho(QString::fromUtf8(sobra)), json);
     },
     {QStringLiteral("Bata."), QStringLiteral("Sove.")}},
};

// Applies the row's change, runs the syncs in the row's order and then one more for each book, so
// that whatever the last sync left in the folder still reaches the other side. A is compared with
// the expected methods, then B and the folder with A. The closing loop proves the state is stable:
// another sync of each book must move nothing.
TEST_P(CenariosSincronia, BothBooksAndTheFolderEndWithTheSameRecipes) {
    Sincronizados& t = *this;
    GetParam().alterar(t);
    for (const char* lado = GetParam().ordem; *lado; ++lado) {
        const ResultadoSincronia resultado = Sincronizar(*lado == 'A' ? a : b);
        EXPECT_TRUE(resultado.erros.isEmpty()) << resultado.erros.join(u'\n').toStdString();
        EXPECT_TRUE(resultado.avisos.isEmpty()) << resultado.avisos.join(u'\n').toStdString();
    }
    Sincronizar(a);
    Sincronizar(b);
    EXPECT_EQ(Modos(a), GetParam().modos);
    // A conflict leaves each side's own version under the plain name, so names may differ.
    EXPECT_EQ(Receitas(a, false), Receitas(b, false));
    EXPECT_EQ(Receitas(a, false), Pastas(false));
    // Settled: nothing goes back and forth.
    for (LivroSincronizado* lado : {&a, &b}) {
        const ResultadoSincronia resultado = Sincronizar(*lado);
        EXPECT_EQ(resultado.paraPasta + resultado.paraLivro + resultado.conflitos, 0);
    }
}

// The row's name becomes the end of the test's name, as in ".../EditInA", so it must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(SincroniaPasta, CenariosSincronia, ::testing::ValuesIn(kCenarios),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// A syncs first, so the folder's "Bolo" is A's when B arrives with its own edit. B keeps "Versão
// B." under the plain name and gets A's as the copy; the folder keeps "Versão A." and gets B's as
// the copy. After its next sync A mirrors the folder.
TEST_F(Sincronizados, AConflictKeepsEachSidesVersionAndGivesTheOtherAsADatedCopy) {
    Editar(a, QStringLiteral("Bolo"), QStringLiteral("Versão A."));
    Sincronizar(a);
    Editar(b, QStringLiteral("Bolo"), QStringLiteral("Versão B."));
    EXPECT_EQ(Sincronizar(b).conflitos, 1);
    EXPECT_EQ(b.livro.LerReceita(*Id(b, QStringLiteral("Bolo")))->modo, u"Versão B.");
    EXPECT_EQ(b.livro.LerReceita(*Id(b, kCopiaBolo))->modo, u"Versão A.");
    const PastaLida copia = LerPastaReceita(Caminho(kCopiaBolo));
    EXPECT_EQ(copia.lida.receita.nome, kCopiaBolo);
    EXPECT_EQ(copia.lida.receita.modo, u"Versão B.");
    EXPECT_EQ(LerPastaReceita(Caminho(QStringLiteral("Bolo"))).lida.receita.modo, u"Versão A.");
    Sincronizar(a);
    EXPECT_EQ(a.livro.LerReceita(*Id(a, kCopiaBolo))->modo, u"Versão B.");
}

TEST_F(Sincronizados, ARecipeWhoseFolderWasRenamedTakesTheRenamedFolder) {
    // The id is taken before the rename, as the name will no longer find the recipe. Reading the
    // same id afterwards proves that the recipe was updated in place, not deleted and inserted
    // anew.
    const qint64 bolo = *Id(a, QStringLiteral("Bolo"));
    QByteArray json = LerArquivoTeste(Caminho(QStringLiteral("Bolo/recipe.json")));
    // The quotes are part of the search, so only a JSON string that is exactly "Bolo" changes.
    json.replace("\"Bolo\"", "\"Bolo de fubá\"");
    GravarArquivo(Caminho(QStringLiteral("Bolo/recipe.json")), json);
    ASSERT_TRUE(QDir(nuvem.path()).rename(QStringLiteral("Bolo"), QStringLiteral("Bolo de fubá")));
    const ResultadoSincronia resultado = Sincronizar(a);
    EXPECT_EQ(resultado.paraLivro, 1);
    EXPECT_EQ(resultado.excluidasLivro, 0);
    const std::optional<Receita> renomeada = a.livro.LerReceita(bolo);
    ASSERT_TRUE(renomeada);
    EXPECT_EQ(renomeada->nome, u"Bolo de fubá");
    EXPECT_EQ(Sincronizar(a).iguais, 2);
}

TEST_F(Sincronizados, ADeletedRecipesFolderGoesToTheTrashWhichForgetsItAfterThirtyDays) {
    b.livro.ExcluirReceitas({*Id(b, QStringLiteral("Pão"))});
    EXPECT_EQ(Sincronizar(b).excluidasPasta, 1);
    // The folder is moved here under the time of the sync followed by its own name, so its
    // contents can still be found after the deletion.
    const QDir lixeira(Caminho(QStringLiteral(".lixeira")));
    ASSERT_EQ(lixeira.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    EXPECT_TRUE(
        QFileInfo::exists(lixeira.filePath(QStringLiteral("2100-01-05 10.00.00 Pão/recipe.json"))));
    EXPECT_EQ(Sincronizar(a).excluidasLivro, 1);
    // Later days are simulated by handing the sync another time. On day 29 the entry must still be
    // there and by day 31 it must be gone; a sync is what clears it.
    SincroniaPasta(a.livro, nuvem.path(), kAgoraSincronia.addDays(29)).Sincronizar();
    EXPECT_EQ(lixeira.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    SincroniaPasta(a.livro, nuvem.path(), kAgoraSincronia.addDays(31)).Sincronizar();
    EXPECT_TRUE(lixeira.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
}

// A recipe.json half written by a client or broken by hand is not the recipe deleted.
class ReceitaJsonIlegivel : public Sincronizados,
                            public ::testing::WithParamInterface<const char*> {};

// Only A has an edit waiting, so both cases are covered: a book with something to send and one
// without. The broken file must stay as it is, byte for byte, which also means that A's edit stays
// in A and B keeps the old method.
TEST_P(ReceitaJsonIlegivel, IsReportedAndLeftAloneAndNothingIsDeleted) {
    const QString caminho = Caminho(QStringLiteral("Bolo/recipe.json"));
    GravarArquivo(caminho, GetParam());
    Editar(a, QStringLiteral("Bolo"), QStringLiteral("Bata bem."));
    for (LivroSincronizado* lado : {&a, &b}) {
        const ResultadoSincronia resultado = Sincronizar(*lado);
        // Asserted, not merely expected, because first() on an empty list is undefined.
        ASSERT_EQ(resultado.avisos.size(), 1);
        EXPECT_TRUE(resultado.avisos.first().startsWith(u"Bolo: "))
            << resultado.avisos.first().toStdString();
        EXPECT_TRUE(resultado.erros.isEmpty());
    }
    EXPECT_EQ(LerArquivoTeste(caminho), QByteArray(GetParam()));
    EXPECT_EQ(Modos(a), (QStringList{QStringLiteral("Bata bem."), QStringLiteral("Sove.")}));
    EXPECT_EQ(Modos(b), (QStringList{QStringLiteral("Bata."), QStringLiteral("Sove.")}));
}

// An empty file, JSON cut off inside a key, and well-formed JSON that is an array where a recipe
// needs an object.
INSTANTIATE_TEST_SUITE_P(SincroniaPasta, ReceitaJsonIlegivel,
                         ::testing::Values("", "{\"name\": \"Bolo\", \"recipeIngr", "[1, 2]"));

// Tries both kinds of link: a recipe folder that is a link, and a recipe.json that is a link
// inside a real folder. Each gives one warning, hence two. The target holds a valid recipe, so
// following the first would add one to the book, and writing through the second would change the
// file outside.
TEST_F(Sincronizados, LinksInTheFolderAreNeverFollowed) {
    QTemporaryDir fora;
    const QString receitaFora = QDir(fora.path()).filePath(QStringLiteral("recipe.json"));
    GravarArquivo(receitaFora, LerArquivoTeste(Caminho(QStringLiteral("Pão/recipe.json"))));
    ASSERT_TRUE(QFile::link(fora.path(), Caminho(QStringLiteral("Fora"))));
    // The file has to go first, since QFile::link does not replace an existing one.
    QFile::remove(Caminho(QStringLiteral("Pão/recipe.json")));
    ASSERT_TRUE(QFile::link(receitaFora, Caminho(QStringLiteral("Pão/recipe.json"))));
    Editar(b, QStringLiteral("Pão"), QStringLiteral("Sove muito."));
    const ResultadoSincronia resultado = Sincronizar(b);
    EXPECT_EQ(resultado.avisos.size(), 2) << resultado.avisos.join(u'\n').toStdString();
    EXPECT_EQ(Modos(b), (QStringList{QStringLiteral("Bata."), QStringLiteral("Sove muito.")}));
    // Equal bytes show that the link still stands in the folder and was not replaced by the edited
    // recipe.
    EXPECT_EQ(LerArquivoTeste(receitaFora),
              LerArquivoTeste(Caminho(QStringLiteral("Pão/recipe.json"))));
    EXPECT_FALSE(LerArquivoTeste(receitaFora).contains("Sove muito."));
    EXPECT_EQ(QDir(fora.path()).entryList(QDir::Files), QStringList{QStringLiteral("recipe.json")});
}

TEST_F(Sincronizados, APairNamingAFolderOutsideTheSyncFolderIsNeverFollowed) {
    // Named after this run's folder, so no other run's files stand where it points.
    const QString fora =
        QStringLiteral("../") + QFileInfo(nuvem.path()).fileName() + QStringLiteral("-fora");
    // Makes the book's own record of the pair point beside the sync folder, as a damaged or
    // altered book file could.
    ExecutarPorFora(
        a.pasta.CaminhoBanco(),
        ("Update Sincronia set Pasta = '" + fora.toUtf8() + "' Where Pasta = 'Pão'").constData());
    Editar(a, QStringLiteral("Pão"), QStringLiteral("Sove muito."));
    EXPECT_TRUE(Sincronizar(a).erros.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Caminho(fora)));
    // Without a usable pair the folder "Pão" is no longer known as the edited recipe's. Its
    // "Sove." comes in as a recipe of its own next to "Sove muito.", so the book ends with three
    // and loses nothing.
    EXPECT_EQ(Modos(a), (QStringList{QStringLiteral("Bata."), QStringLiteral("Sove muito."),
                                     QStringLiteral("Sove.")}));
}

// One missing folder among others counts as a deletion, as the trash test shows. All of them
// missing at once is reported as an error instead, and the book keeps both recipes.
TEST_F(Sincronizados, AFolderEmptiedOfEveryRecipeEmptiesNoBook) {
    for (const QString& nome : {QStringLiteral("Bolo"), QStringLiteral("Pão")})
        QDir(Caminho(nome)).removeRecursively();
    const ResultadoSincronia resultado = Sincronizar(a);
    EXPECT_EQ(resultado.erros.size(), 1);
    EXPECT_EQ(Modos(a).size(), 2);
}

TEST_F(Sincronizados, ABookSyncedWithAnotherFolderStartsItsPairingAnew) {
    QTemporaryDir outra;
    EXPECT_EQ(SincroniaPasta(a.livro, outra.path(), kAgoraSincronia).Sincronizar().paraPasta, 2);
    // The folder is remembered by its canonical path, with links resolved.
    EXPECT_EQ(PastaSincroniaLembrada(a.livro), QFileInfo(outra.path()).canonicalFilePath());
    // Back to the first: every recipe is found there as it is, none doubled.
    const ResultadoSincronia resultado = Sincronizar(a);
    EXPECT_EQ(resultado.iguais, 2);
    EXPECT_EQ(resultado.paraPasta + resultado.paraLivro, 0);
}

// Uses the plain fixture, so book and folder start empty and the counts are for this one recipe.
// It goes the whole way round: read what the app wrote, change it in the book, sync it back, then
// export over the same folder.
TEST_F(DoisLivros, FoldersTheNextcloudAppWroteAreRead) {
    const QJsonObject receita{
        {u"@context"_qs, u"http://schema.org"_qs},
        {u"@type"_qs, u"Recipe"_qs},
        {u"id"_qs, u"1234"_qs},
        {u"name"_qs, u"Feijoada"_qs},
        {u"description"_qs, u"A de sábado."_qs},
        {u"url"_qs, u""_qs},
        {u"image"_qs, u"https://example.org/feijoada.jpg"_qs},
        {u"imageUrl"_qs, u"/apps/cookbook/webapp/recipes/1234/image?size=full"_qs},
        {u"prepTime"_qs, u"PT0H30M0S"_qs},
        {u"cookTime"_qs, u"PT2H0M0S"_qs},
        {u"totalTime"_qs, QJsonValue()},
        {u"recipeCategory"_qs, u"Prato principal"_qs},
        {u"keywords"_qs, u"feijão,porco"_qs},
        {u"recipeYield"_qs, 8},
        {u"tool"_qs, QJsonArray{u"panela de pressão"_qs}},
        {u"recipeIngredient"_qs, QJsonArray{u"1 kg de feijão preto"_qs, u"500 g de costela"_qs}},
        {u"recipeInstructions"_qs, QJsonArray{u"Deixe o feijão de molho."_qs, u"Cozinhe."_qs}},
        {u"nutrition"_qs, QJsonObject{{u"@type"_qs, u"NutritionInformation"_qs}}},
        {u"dateCreated"_qs, u"2026-11-02T18:20:11+0000"_qs},
        {u"dateModified"_qs, u"2026-11-03T09:01:54+0000"_qs},
        {u"printImage"_qs, true},
    };
    GravarArquivo(Caminho(QStringLiteral("Feijoada/recipe.json")),
                  QJsonDocument(receita).toJson(QJsonDocument::Compact));
    // The bytes are kept to prove that the book takes full.jpg unaltered, and neither a thumbnail
    // nor the address in "image".
    const QByteArray foto = JpegTeste(Qt::darkRed);
    GravarArquivo(Caminho(QStringLiteral("Feijoada/full.jpg")), foto);
    GravarArquivo(Caminho(QStringLiteral("Feijoada/thumb.jpg")), JpegTeste(Qt::darkRed));
    GravarArquivo(Caminho(QStringLiteral("Feijoada/thumb16.jpg")), JpegTeste(Qt::darkRed));
    // The app's own folder for its index, which is no recipe.
    GravarArquivo(Caminho(QStringLiteral(".cookbook/index.json")), "{}");

    const ResultadoSincronia resultado = Sincronizar(a);
    ASSERT_EQ(resultado.paraLivro, 1) << resultado.avisos.join(u'\n').toStdString();
    const Receita lida = *a.livro.LerReceita(*Id(a, QStringLiteral("Feijoada")));
    EXPECT_EQ(lida.classificacao, u"Prato principal");
    EXPECT_EQ(lida.porcoes, 8);
    // The total is null in the file, so the time is the sum of 30 minutes of preparation and 2
    // hours of cooking.
    EXPECT_EQ(lida.preparo, u"2 horas e 30 minutos");
    // The separate steps become one text, joined by CRLF.
    EXPECT_EQ(lida.modo, u"Deixe o feijão de molho.\r\nCozinhe.");
    ASSERT_EQ(lida.ingredientes.size(), 2u);
    EXPECT_EQ(lida.ingredientes[1].nome, u"costela");
    EXPECT_EQ(LerArquivoTeste(a.livro.CaminhoFigura(lida.figura)), foto);

    // Changed in the book, the folder keeps its name and the app makes its thumbnails again.
    Editar(a, QStringLiteral("Feijoada"), QStringLiteral("Cozinhe devagar."));
    Foto(a, QStringLiteral("Feijoada"), Qt::black);
    EXPECT_EQ(Sincronizar(a).paraPasta, 1);
    EXPECT_FALSE(QFileInfo::exists(Caminho(QStringLiteral("Feijoada/thumb.jpg"))));
    EXPECT_EQ(LerPastaReceita(Caminho(QStringLiteral("Feijoada"))).lida.receita.modo,
              u"Cozinhe devagar.");
    // What only the app keeps stays; what the book holds is the book's.
    const QJsonObject escrito =
        QJsonDocument::fromJson(LerArquivoTeste(Caminho(QStringLiteral("Feijoada/recipe.json"))))
            .object();
    for (const char16_t* campo : {u"id", u"keywords", u"tool", u"imageUrl", u"printImage"})
        EXPECT_EQ(escrito.value(QString::fromUtf16(campo)),
                  receita.value(QString::fromUtf16(campo)))
            << QString::fromUtf16(campo).toStdString();
    // The book holds a single time, so the two partial times go and their sum is written as the
    // total: PT0H30M0S and PT2H0M0S become PT2H30M. The empty address is dropped too.
    for (const char16_t* campo : {u"prepTime", u"cookTime", u"url"})
        EXPECT_FALSE(escrito.contains(QString::fromUtf16(campo)))
            << QString::fromUtf16(campo).toStdString();
    EXPECT_EQ(escrito.value(u"totalTime"_qs), u"PT2H30M"_qs);
    const ResultadoSincronia depois = Sincronizar(a);
    EXPECT_EQ(depois.paraPasta + depois.paraLivro, 0) << "the kept fields are no change";

    // An export into the same folder must also keep the app's own fields, and a second export must
    // find the recipe unchanged.
    ExportarPasta(a.livro, nuvem.path(), {}, QDateTime::currentDateTime());
    const QJsonObject exportado =
        QJsonDocument::fromJson(LerArquivoTeste(Caminho(QStringLiteral("Feijoada/recipe.json"))))
            .object();
    EXPECT_EQ(exportado.value(u"keywords"_qs), receita.value(u"keywords"_qs));
    EXPECT_EQ(ExportarPasta(a.livro, nuvem.path(), {}, QDateTime::currentDateTime()).iguais, 1);
}

}  // namespace
}  // namespace panelora::teste
