/*
 * Exercises the full-text index of the book, mostly by searching for words and comparing the ids
 * found. Some tests save, rewrite, delete and import through livro, which must keep the index in
 * step. Others change the book with plain SQL through banco, or replace its file, and expect the
 * index to be put right by PrepararIndice, the next import or the next search. Since a search can
 * itself repair the index, checks of what an earlier step left must come before any search.
 */
#include "livro/IndiceTexto.h"
#include "livro/LivroPacotes.h"
#include "livro/LivroReceitas.h"
#include "livro/Progresso.h"
#include "support/LivroTeste.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::PastaTeste;

class IndiceTextoTest : public ::testing::Test {
  protected:
    // The ids the text criterion finds, in the order given.
    std::vector<qint64> Achadas(const QString& texto) {
        // Only the text criterion is set; the other criteria keep their defaults.
        const TabelaReceitas linhas = livro.LinhasLista({.texto = texto}, u',');
        std::vector<qint64> ids;
        for (size_t linha = 0; linha < linhas.Tamanho(); ++linha) ids.push_back(linhas.Id(linha));
        return ids;
    }

    // Inside the fixture this name hides teste::Guardar, so calls to that one must be written with
    // its namespace.
    qint64 Guardar(const QString& nome, const QString& modo, const QStringList& ingredientes = {}) {
        Receita receita = teste::ReceitaTeste(nome, ingredientes);
        receita.modo = modo;
        return teste::Guardar(livro, receita);
    }

    // SQLite answers a single row "ok" for a sound file; otherwise the first row describes a
    // problem.
    QString Integridade() {
        return banco.AbrirRecordset(QStringLiteral("PRAGMA integrity_check")).Campo(0).toString();
    }

    // The order matters: banco is built from the path of pasta, and livro from both.
    PastaTeste pasta;
    BancoDados banco{pasta.CaminhoBanco()};
    LivroReceitas livro{banco, pasta.Caminho()};
};

using Ids = std::vector<qint64>;

TEST_F(IndiceTextoTest, FollowsEverySaveRewriteDeleteAndImport) {
    const qint64 feijoada = Guardar(QStringLiteral("Feijoada"), QStringLiteral("Cozinhe."),
                                    {QStringLiteral("Feijão preto")});
    // The word is found in the ingredient "Feijão preto", without its accent and capital; the name
    // Feijoada does not contain it.
    EXPECT_EQ(Achadas(QStringLiteral("feijao")), Ids{feijoada});

    // Starts from the stored recipe, so the save rewrites that one instead of adding another.
    Receita reescrita = *livro.LerReceita(feijoada);
    reescrita.nome = QStringLiteral("Moqueca");
    reescrita.ingredientes = {NovaLinhaIngrediente({}, {}, QStringLiteral("Peixe"))};
    teste::Guardar(livro, reescrita, EstadoFigura::Guardada());
    EXPECT_EQ(Achadas(QStringLiteral("feijoada")), Ids{}) << "the old name is gone";
    EXPECT_EQ(Achadas(QStringLiteral("feijao")), Ids{}) << "and the old line";
    // One word is in the name and the other in an ingredient, so a search for several words looks
    // at the recipe as a whole.
    EXPECT_EQ(Achadas(QStringLiteral("moqueca peixe")), Ids{feijoada});

    const std::vector<qint64> novas = InserirReceitas(
        livro,
        {{teste::ReceitaTeste(QStringLiteral("Moqueca baiana"), {QStringLiteral("Dendê")}), {}},
         {teste::ReceitaTeste(QStringLiteral("Vatapá")), {}}},
        QDate(2005, 6, 1));
    // The ids come back in the order the recipes were given: novas[0] is Moqueca baiana and
    // novas[1] is Vatapá.
    EXPECT_EQ(Achadas(QStringLiteral("dende")), Ids{novas[0]});
    EXPECT_EQ(Achadas(QStringLiteral("vatapa")), Ids{novas[1]});

    livro.ExcluirReceitas({feijoada, novas[1]});
    // Both Moqueca recipes matched before; the rewritten one, still under the id feijoada, was
    // just deleted.
    EXPECT_EQ(Achadas(QStringLiteral("moqueca")), Ids{novas[0]});
    EXPECT_EQ(Achadas(QStringLiteral("vatapa")), Ids{});
    EXPECT_TRUE(IndiceTextoConfere(banco));
    EXPECT_EQ(Integridade(), QStringLiteral("ok"));
}

TEST_F(IndiceTextoTest, RanksANameAboveAMention) {
    const qint64 mencao = Guardar(QStringLiteral("Arroz"), QStringLiteral("Sirva com couve."));
    const qint64 nome = Guardar(QStringLiteral("Couve refogada"), QStringLiteral("Refogue."));
    // The mention was saved first and its name, Arroz, also sorts first, so neither id nor name
    // order would give this result.
    EXPECT_EQ(Achadas(QStringLiteral("couve")), (Ids{nome, mencao}));
}

class Passos : public Progresso {
  public:
    void Iniciar(const QString&, int) override {}
    // Only the steps are counted; a count of zero means that no advance was reported.
    void Avancar() override { ++avancos; }
    void Concluir() override {}

    int avancos = 0;
};

TEST_F(IndiceTextoTest, ABookWithoutItOrChangedBehindItGetsItOnOpening) {
    const qint64 id = Guardar(QStringLiteral("Cuscuz paulista"), QStringLiteral("Cozinhe."));
    const struct {
        const char* caso;
        const char16_t* sql;
    } casos[] = {
        {"a book written before the index", u"Drop Table IndiceTexto"},
        {"a recipe another program added",
         u"Insert Into Receitas (Nome, Data, Modo, Porcoes, Calorias) "
         u"Values ('Quindim', '2005-06-01', 'Asse.', 0, 0)"},
    };
    // The cases build on each other: the second starts from the book whose index the first had
    // made again.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        banco.ExecutarSQL(QString::fromUtf16(c.sql));
        // A new object stands for a fresh opening of the book, free of anything livro may remember
        // about the index.
        LivroReceitas aberto(banco, pasta.Caminho());
        Passos progresso;
        aberto.PrepararIndice(&progresso);
        EXPECT_TRUE(IndiceTextoConfere(banco));
        EXPECT_EQ(progresso.avancos, 0) << "a small book is done before a panel could be read";
        EXPECT_EQ(aberto.LinhasLista({.texto = QStringLiteral("cuscuz")}, u',').Id(0), id);
    }
    // The row added by plain SQL in the second case is now found through livro as well.
    EXPECT_EQ(Achadas(QStringLiteral("quindim")).size(), 1u);
    EXPECT_EQ(Integridade(), QStringLiteral("ok"));
}

// An import's own commit spares the next import the check; another program's write between
// two imports does not.
TEST_F(IndiceTextoTest, AnotherProgramsWriteBetweenImportsIsIndexedByTheNext) {
    const QDate hoje(2005, 6, 1);
    const qint64 vatapa =
        InserirReceitas(livro, {{teste::ReceitaTeste(u"Vatapá"_qs), {}}}, hoje)[0];
    const qint64 cocada =
        InserirReceitas(livro, {{teste::ReceitaTeste(u"Cocada"_qs), {}}}, hoje)[0];
    banco.ExecutarSQL(
        u"Insert Into Receitas (Nome, Data, Modo, Porcoes, Calorias) "
        u"Values ('Quindim', '2005-06-01', 'Asse.', 0, 0)"_qs);
    // This import must notice the Quindim row that came in after the previous one. Indexing just
    // its own recipe would leave Quindim out.
    const qint64 pacoca =
        InserirReceitas(livro, {{teste::ReceitaTeste(u"Paçoca"_qs), {}}}, hoje)[0];
    // Before any search, which would check it again.
    EXPECT_TRUE(IndiceTextoConfere(banco));
    EXPECT_EQ(Achadas(u"vatapa"_qs), Ids{vatapa});
    EXPECT_EQ(Achadas(u"cocada"_qs), Ids{cocada});
    EXPECT_EQ(Achadas(u"pacoca"_qs), Ids{pacoca});
    EXPECT_EQ(Achadas(u"quindim"_qs).size(), 1u);
}

TEST_F(IndiceTextoTest, AnIndexWithDamagedPagesIsMadeAgain) {
    const qint64 id = Guardar(QStringLiteral("Tapioca"), QStringLiteral("Espalhe a goma."));
    for (int i = 0; i < 30; ++i) Guardar(QStringLiteral("Bolo %1").arg(i), QStringLiteral("Asse."));
    // Its pages lost, as a program that knows nothing of the index could leave it.
    banco.ExecutarSQL(QStringLiteral("Delete From IndiceTexto_data Where id > 10"));
    // In FTS5 the rows of the data table with ids 1 and 10 hold the totals and the structure
    // record. Keeping them leaves an index that still seems present while the pages with its words
    // are gone.
    LivroReceitas aberto(banco, pasta.Caminho());
    // Progress is optional here; the index is made again without a panel to report to.
    aberto.PrepararIndice(nullptr);
    const TabelaReceitas achadas = aberto.LinhasLista({.texto = QStringLiteral("tapioca")}, u',');
    ASSERT_EQ(achadas.Tamanho(), 1u);
    EXPECT_EQ(achadas.Id(0), id);
    // A save after the repair shows that the new index also takes further recipes.
    const qint64 outra = Guardar(QStringLiteral("Cocada"), QStringLiteral("Mexa."));
    EXPECT_EQ(Achadas(QStringLiteral("cocada")), Ids{outra});
}

TEST_F(IndiceTextoTest, ARestoredBookGetsItsIndexAndStaysReadableByTheStockTool) {
    Guardar(QStringLiteral("Brigadeiro"), QStringLiteral("Enrole."));
    // What a restore puts in place: a book saved before the index, renamed over the live one.
    PastaTeste antiga;
    {
        // The inner scope ends the use of the old book before its file is copied.
        BancoDados outro(antiga.CaminhoBanco());
        LivroReceitas livroAntigo(outro, antiga.Caminho());
        Receita beijinho = teste::ReceitaTeste(QStringLiteral("Beijinho de coco"));
        teste::Guardar(livroAntigo, beijinho);
        outro.ExecutarSQL(QStringLiteral("Drop Table IndiceTexto"));
    }
    // QFile::copy does not overwrite an existing file, so the live book has to be removed first.
    ASSERT_TRUE(QFile::remove(pasta.CaminhoBanco()));
    ASSERT_TRUE(QFile::copy(antiga.CaminhoBanco(), pasta.CaminhoBanco()));
    // PrepararIndice is not called here: the search itself must notice that the file was replaced
    // and has no index. Brigadeiro was in the book that is gone.
    EXPECT_EQ(Achadas(QStringLiteral("brigadeiro")), Ids{});
    EXPECT_EQ(Achadas(QStringLiteral("beijinho")).size(), 1u);

    // The command-line tool has none of the functions or collations a program registers on its own
    // connections. The check and the Match therefore succeed only if the index relies on what
    // SQLite itself brings. The tool must be on the path for this test to run.
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {pasta.CaminhoBanco(), QStringLiteral("PRAGMA integrity_check; Select Nome From "
                                                       "Receitas Where id_receitas In (Select "
                                                       "rowid From IndiceTexto Where IndiceTexto "
                                                       "Match 'coco');")});
    ASSERT_TRUE(sqlite.waitForFinished(10000));
    // "ok" is the answer of the integrity check; the name comes from the search.
    EXPECT_EQ(QString::fromUtf8(sqlite.readAllStandardOutput()),
              QStringLiteral("ok\nBeijinho de coco\n"));
}

}  // namespace
}  // namespace panelora
