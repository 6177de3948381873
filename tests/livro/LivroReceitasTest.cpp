/*
 * Runs LivroReceitas against a real database file and picture folder, and checks what saving,
 * reading, deleting and searching leave behind in both. Each test gets a fresh folder from the
 * fixture, saves recipes through GravarReceita, then looks at the rows with plain SQL, so that a
 * mistake shared by the writer and the reader can't hide. Several tests plant a trigger that
 * refuses a row, to prove that rows and picture files change together or not at all. The last ones
 * follow the cached lists and search results as the book changes, through this object or another
 * connection.
 */
#include "livro/ArquivoFigura.h"
#include "livro/ErroBanco.h"
#include "livro/LivroReceitas.h"
#include "support/ArquivosTeste.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::PastaTeste;

// GoogleTest builds a new fixture for each test, so each one starts with an empty book whose first
// recipe gets id 1. Some tests rely on those numbers.
class LivroReceitasTest : public ::testing::Test {
  protected:
    LivroReceitasTest() : banco(pasta.CaminhoBanco()) {}

    // The blanks around the name and the trailing line break are there to be trimmed on saving,
    // and the salt line has neither quantity nor unit so that it exercises the NULL columns. Tests
    // that expect "Pão d'Água" rely on this.
    static Receita Exemplo() {
        Receita r;
        r.nome = QStringLiteral("  Pão d'Água ");
        r.modo = QStringLiteral("Misture.\r\nAsse.\r\n");
        r.ingredientes = {NovaLinhaIngrediente(QStringLiteral("2"), QStringLiteral("xícaras"),
                                               QStringLiteral("farinha")),
                          NovaLinhaIngrediente({}, {}, QStringLiteral("sal"))};
        return r;
    }

    // Writes the same small image to the same path at each call, so a later call can serve as the
    // reference for a copy made from an earlier one.
    QString Foto() const {
        QString caminho = pasta.Caminho() + QStringLiteral("foto.jpg");
        QImage imagem(8, 6, QImage::Format_RGB32);
        imagem.fill(Qt::blue);
        imagem.save(caminho, "JPEG");
        return caminho;
    }

    Recordset Linha(qint64 id) {
        return banco.AbrirRecordset(QStringLiteral("Select * from Receitas Where id_receitas = ?"),
                                    {id});
    }

    // Turns each row into "quantity|unit|name", with a NULL column written as the word NULL. A row
    // that held an empty string would show as "||sal" and fail against "NULL|NULL|sal". Ordering
    // by id gives the order of insertion.
    QStringList Ingredientes(qint64 id) {
        QStringList linhas;
        for (Recordset rs = banco.AbrirRecordset(
                 QStringLiteral("Select * from Ingredientes Where id_receitas = ? "
                                "Order By id_ingredientes"),
                 {id});
             !rs.Eof(); rs.MoveNext())
            linhas << (rs.Campo(QStringLiteral("Quantidade")).isNull()
                           ? QStringLiteral("NULL")
                           : rs.Campo(QStringLiteral("Quantidade")).toString()) +
                          u'|' +
                          (rs.Campo(QStringLiteral("Unidade")).isNull()
                               ? QStringLiteral("NULL")
                               : rs.Campo(QStringLiteral("Unidade")).toString()) +
                          u'|' + rs.Campo(QStringLiteral("Ingrediente")).toString();
        return linhas;
    }

    QString Fotos(const QString& nome) const {
        return pasta.Caminho() + QStringLiteral("Fotos/") + nome;
    }

    // The declaration order matters: the folder must exist before the database is opened in it,
    // and the database before livro receives it. Destruction runs the other way round.
    PastaTeste pasta;
    BancoDados banco;
    LivroReceitas livro{banco, pasta.Caminho()};
    // A fixed day keeps the expected texts independent of the clock.
    const QDate hoje{2005, 6, 1};
};

TEST_F(LivroReceitasTest, ANewRecipeStoresTrimmedValuesNullsAndTheDate) {
    Receita r = Exemplo();
    EstadoFigura figura = EstadoFigura::Nenhuma();
    r.classificacao = QStringLiteral(" Pães ");
    // Only blanks, so trimming leaves nothing and the column has to be NULL, not an empty string.
    r.preparo = QStringLiteral("   ");
    r.porcoes = 4;
    r.calorias = 250.5;
    r.tipoCalorias = QStringLiteral("P");
    const qint64 id = livro.GravarReceita(r, figura, hoje);

    Recordset rs = Linha(id);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Campo(QStringLiteral("Nome")).toString(), QStringLiteral("Pão d'Água"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Data")).toString(), QStringLiteral("2005-06-01"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Classificacao")).toString(), QStringLiteral("Pães"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Modo")).toString(), QStringLiteral("Misture.\r\nAsse."));
    EXPECT_EQ(rs.Campo(QStringLiteral("Porcoes")), QVariant(qlonglong(4)));
    EXPECT_EQ(rs.Campo(QStringLiteral("Calorias")), QVariant(250.5));
    EXPECT_EQ(rs.Campo(QStringLiteral("Tipo_Calorias")).toString(), QStringLiteral("P"));
    for (const char* nula : {"Preparo", "Observacao", "Figura", "Origem"})
        EXPECT_TRUE(rs.Campo(QString::fromLatin1(nula)).isNull()) << nula;
    EXPECT_EQ(rs.Campo(QStringLiteral("Tipo")), QVariant(qlonglong(0)));
    EXPECT_EQ(Ingredientes(id),
              (QStringList{QStringLiteral("2|xícaras|farinha"), QStringLiteral("NULL|NULL|sal")}));
}

// A long list is stored in pieces of many lines a statement: whole and in its order.
TEST_F(LivroReceitasTest, ALongIngredientListIsStoredWholeInItsOrder) {
    Receita r = Exemplo();
    r.ingredientes.clear();
    QStringList esperadas;
    for (int i = 0; i < 600; ++i) {
        // Indices 0, 3, 6 and so on have no unit, so lines with and without NULL alternate within
        // the same statement. A value bound one place off would show up in the comparison.
        r.ingredientes.push_back(
            NovaLinhaIngrediente(QString::number(i), i % 3 ? u"g"_qs : QString(), u"item"_qs));
        esperadas << QString::number(i) + (i % 3 ? u"|g|item"_qs : u"|NULL|item"_qs);
    }
    const qint64 id = livro.GravarReceita(r, EstadoFigura::Nenhuma(), hoje);
    EXPECT_EQ(Ingredientes(id), esperadas);
    // Reading back has to turn the NULL units into empty strings again for the lists to be equal.
    EXPECT_EQ(livro.LerReceita(id)->ingredientes, r.ingredientes);
}

TEST_F(LivroReceitasTest, TheDateIsStoredAsAnIsoDateWhateverTheLocale) {
    // Two-digit years in the short format: written that way, 2030 read back as 1930.
    const QLocale anterior;
    // The default locale is global to the process, so the previous one is put back right after the
    // save, before later tests run.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const qint64 id = livro.GravarReceita(Exemplo(), EstadoFigura::Nenhuma(), QDate(2030, 1, 1));
    QLocale::setDefault(anterior);
    EXPECT_EQ(Linha(id).Campo(QStringLiteral("Data")).toString(), QStringLiteral("2030-01-01"));
}

TEST_F(LivroReceitasTest, EmptyNumbersAndNoCalorieOptionStoreZeroAndNull) {
    // Exemplo sets neither servings nor calories: the numbers are stored as 0, whereas the empty
    // texts and the calorie option become NULL.
    Recordset rs = Linha(livro.GravarReceita(Exemplo(), EstadoFigura::Nenhuma(), hoje));
    EXPECT_EQ(rs.Campo(QStringLiteral("Porcoes")), QVariant(qlonglong(0)));
    EXPECT_EQ(rs.Campo(QStringLiteral("Calorias")), QVariant(qlonglong(0)));
    for (const char* nula : {"Classificacao", "Preparo", "Observacao", "Tipo_Calorias"})
        EXPECT_TRUE(rs.Campo(QString::fromLatin1(nula)).isNull()) << nula;
}

TEST_F(LivroReceitasTest, AChosenPictureIsCopiedUnderTheRecipesName) {
    // Eleven recipes use up ids 1 to 11, so the next one gets a two-digit id. The expected name
    // shows the padding: 12 becomes F, then 0000012 in seven digits, then .img.
    for (int i = 0; i < 11; ++i) livro.GravarReceita(Exemplo(), EstadoFigura::Nenhuma(), hoje);
    Receita r = Exemplo();
    EstadoFigura figura = EstadoFigura::Arquivo(Foto());
    const qint64 id = livro.GravarReceita(r, figura, hoje);
    // The file names checked below are built from this id, so the test stops here if it differs.
    ASSERT_EQ(id, 12);
    EXPECT_EQ(Linha(id).Campo(QStringLiteral("Figura")).toString(), QStringLiteral("F0000012.img"));
    // Comparing bytes shows that the JPEG is copied as it is, not encoded again, despite the .img
    // ending.
    EXPECT_EQ(teste::BytesArquivo(Fotos(QStringLiteral("F0000012.img"))),
              teste::BytesArquivo(figura.Caminho()));
}

TEST_F(LivroReceitasTest, APictureThatCannotBeCopiedIsNotNamed) {
    Receita r = Exemplo();
    // No such file was ever written. The save must still go through, with Figura left NULL, since
    // a name without a file would point to nothing.
    EstadoFigura figura = EstadoFigura::Arquivo(pasta.Caminho() + QStringLiteral("sumiu.jpg"));
    const qint64 id = livro.GravarReceita(r, figura, hoje);
    EXPECT_TRUE(Linha(id).Campo(QStringLiteral("Figura")).isNull());

    // With an id set, GravarReceita rewrites that recipe; without one it adds a new recipe.
    r.id = id;
    figura = EstadoFigura::Arquivo(Foto());
    livro.GravarReceita(r, figura, hoje);
    figura = EstadoFigura::Arquivo(pasta.Caminho() + QStringLiteral("sumiu.jpg"));
    livro.GravarReceita(r, figura, hoje);
    EXPECT_EQ(Linha(id).Campo(QStringLiteral("Figura")).toString(), NomeArquivoFigura(id))
        << "the stored picture, still there, stays";
    EXPECT_EQ(teste::BytesArquivo(Fotos(NomeArquivoFigura(id))), teste::BytesArquivo(Foto()));
}

TEST_F(LivroReceitasTest, ARewriteKeepsDateOriginAndTypeAndReplacesTheLines) {
    Receita r = Exemplo();
    EstadoFigura figura = EstadoFigura::Arquivo(Foto());
    r.id = livro.GravarReceita(r, figura, hoje);
    // Set by SQL because r doesn't carry these values: after the rewrite they can only still be
    // there if GravarReceita leaves the columns alone.
    banco.ExecutarSQL(
        QStringLiteral(
            "Update Receitas set Origem = 'Pacote da Ana', Tipo = 1 Where id_receitas = ?"),
        {*r.id});
    r.nome = QStringLiteral("Pão");
    // Guardada means "leave the picture as it is", unlike Nenhuma, which removes it further down.
    figura = EstadoFigura::Guardada();
    r.ingredientes = {NovaLinhaIngrediente({}, {}, QStringLiteral("fermento")),
                      NovaLinhaIngrediente(QStringLiteral("1"), {}, QStringLiteral("ovo"))};
    // The different date is passed on purpose. A rewrite has to ignore it and keep the first day,
    // 2005-06-01, and it returns the id it was given.
    EXPECT_EQ(livro.GravarReceita(r, figura, QDate(2020, 1, 1)), r.id);

    Recordset rs = Linha(*r.id);
    EXPECT_EQ(rs.Campo(QStringLiteral("Nome")).toString(), QStringLiteral("Pão"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Data")).toString(), QStringLiteral("2005-06-01"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Origem")).toString(), QStringLiteral("Pacote da Ana"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Tipo")), QVariant(qlonglong(1)));
    EXPECT_EQ(rs.Campo(QStringLiteral("Figura")).toString(), NomeArquivoFigura(*r.id))
        << "OLD keeps the picture";
    EXPECT_TRUE(QFile::exists(Fotos(NomeArquivoFigura(*r.id))));
    EXPECT_EQ(Ingredientes(*r.id),
              (QStringList{QStringLiteral("NULL|NULL|fermento"), QStringLiteral("1|NULL|ovo")}));

    figura = EstadoFigura::Nenhuma();
    livro.GravarReceita(r, figura, hoje);
    EXPECT_TRUE(Linha(*r.id).Campo(QStringLiteral("Figura")).isNull());
    EXPECT_FALSE(QFile::exists(Fotos(NomeArquivoFigura(*r.id)))) << "a cleared picture's file goes";
}

TEST_F(LivroReceitasTest, AFailureLeavesTheStoredRecipeWhole) {
    Receita r = Exemplo();
    EstadoFigura figura = EstadoFigura::Arquivo(Foto());
    r.id = livro.GravarReceita(r, figura, hoje);
    // The book refuses one line, as a full disk or a locked file would refuse any.
    banco.ExecutarSQL(QStringLiteral(
        "Create Trigger recusar Before Insert On Ingredientes When new.Ingrediente = 'falha' "
        "Begin Select raise(abort, 'recusado'); End"));
    // Name, picture and lines all change at once, so each has an old state to lose. The refused
    // line comes last, after two good ones. In SQLite, raise(abort) undoes only the statement that
    // hit it, so what earlier statements changed comes back only if the whole transaction is
    // rolled back.
    r.nome = QStringLiteral("Outro nome");
    figura = EstadoFigura::Nenhuma();
    r.ingredientes.push_back(NovaLinhaIngrediente({}, {}, QStringLiteral("falha")));
    EXPECT_THROW(livro.GravarReceita(r, figura, hoje), ErroBanco);

    EXPECT_EQ(Linha(*r.id).Campo(QStringLiteral("Nome")).toString(), QStringLiteral("Pão d'Água"));
    EXPECT_EQ(Ingredientes(*r.id),
              (QStringList{QStringLiteral("2|xícaras|farinha"), QStringLiteral("NULL|NULL|sal")}))
        << "the old lines were not lost";
    EXPECT_TRUE(QFile::exists(Fotos(NomeArquivoFigura(*r.id))))
        << "the picture is kept until the rows are in";
}

TEST_F(LivroReceitasTest, ARecipeIsReadBackWholeAndDeletedWithItsPicture) {
    Receita r = Exemplo();
    r.classificacao = QStringLiteral("Pães");
    // A fraction, to show that servings are not cut to a whole number on the way in or out.
    r.porcoes = 1.5;
    r.observacao = QStringLiteral("Quente.");
    const qint64 id = livro.GravarReceita(r, EstadoFigura::Arquivo(Foto()), hoje);

    const std::optional<Receita> lida = livro.LerReceita(id);
    // The checks below dereference lida, so the test can't go on without it.
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->id, id);
    EXPECT_EQ(lida->nome, QStringLiteral("Pão d'Água"));
    EXPECT_EQ(lida->data, hoje);
    EXPECT_EQ(lida->classificacao, QStringLiteral("Pães"));
    EXPECT_EQ(lida->modo, QStringLiteral("Misture.\r\nAsse."));
    EXPECT_EQ(lida->tipo, 0.0);
    EXPECT_TRUE(lida->origem.isEmpty());
    EXPECT_EQ(lida->porcoes, 1.5);
    EXPECT_EQ(lida->calorias, 0.0);
    EXPECT_EQ(lida->observacao, QStringLiteral("Quente."));
    EXPECT_EQ(lida->figura, NomeArquivoFigura(id));
    // The salt line was stored with NULL quantity and unit, and must compare equal to the empty
    // strings it was built from.
    EXPECT_EQ(lida->ingredientes, r.ingredientes);
    EXPECT_FALSE(livro.LerReceita(id + 1)) << "no such recipe";

    const qint64 outra = livro.GravarReceita(Exemplo(), EstadoFigura::Nenhuma(), hoje);
    // One call deletes a recipe with a picture and one without, so a missing picture must not stop
    // the deletion. The ingredient rows and the file have to go along with the recipe.
    livro.ExcluirReceitas({id, outra});
    EXPECT_FALSE(livro.LerReceita(id));
    EXPECT_FALSE(livro.LerReceita(outra));
    EXPECT_TRUE(Ingredientes(id).isEmpty());
    EXPECT_FALSE(QFile::exists(Fotos(NomeArquivoFigura(id))));
}

TEST_F(LivroReceitasTest, APictureNameThatLeavesFotosSteersNoFileAction) {
    // Packages from other people fill Figura; a name must never reach outside Fotos.
    const QString fora = pasta.Caminho() + QStringLiteral("fora.txt");
    QFile arquivo(fora);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("importante");
    arquivo.close();
    // Four ways out of the folder: a parent path with either kind of slash, a full path, and the
    // bare parent folder. The backslash form counts even where the system doesn't treat it as a
    // separator.
    for (const QString& nome : {QStringLiteral("../fora.txt"), QStringLiteral("..\\fora.txt"), fora,
                                QStringLiteral("..")}) {
        SCOPED_TRACE(nome.toStdString());
        EXPECT_TRUE(livro.CaminhoFigura(nome).isEmpty());
        const qint64 id = livro.GravarReceita(Exemplo(), EstadoFigura::Nenhuma(), hoje);
        // The name goes in by SQL, as GravarReceita would store one that it builds from the id.
        banco.ExecutarSQL(QStringLiteral("Update Receitas Set Figura = ? Where id_receitas = ?"),
                          {nome, id});
        Receita r = Exemplo();
        r.id = id;
        // Replacing a picture and deleting a recipe are the two actions that could remove the file
        // named in the old row. Both run with the planted name in place, and the outside file has
        // to survive each round.
        livro.GravarReceita(r, EstadoFigura::Arquivo(Foto()), hoje);
        livro.ExcluirReceitas({id});
        EXPECT_TRUE(QFile::exists(fora));
    }
}

TEST_F(LivroReceitasTest, AFailedDeleteOfSeveralRecipesDeletesNone) {
    const qint64 primeira = livro.GravarReceita(Exemplo(), EstadoFigura::Arquivo(Foto()), hoje);
    const qint64 segunda = livro.GravarReceita(Exemplo(), EstadoFigura::Nenhuma(), hoje);
    // SQLite allows no bound parameters inside a trigger, so the id is put into the text in place
    // of the question mark.
    banco.ExecutarSQL(QStringLiteral("Create Trigger recusar Before Delete On Receitas "
                                     "When old.id_receitas = ? Begin Select raise(abort, 'x'); End")
                          .replace(u'?', QString::number(segunda)));
    // The recipe with the picture comes first and the refused one second, so work already done for
    // the first has to be undone when the second fails.
    EXPECT_THROW(livro.ExcluirReceitas({primeira, segunda}), ErroBanco);
    EXPECT_TRUE(livro.LerReceita(primeira));
    EXPECT_TRUE(QFile::exists(Fotos(NomeArquivoFigura(primeira)))) << "its picture is back";
}

TEST_F(LivroReceitasTest, TheListsHoldEachValueOnceInOrderAndFollowEveryChange) {
    const auto receita = [](const char16_t* tipo, std::vector<LinhaIngrediente> linhas) {
        Receita r = Exemplo();
        r.classificacao = QString::fromUtf16(tipo);
        r.ingredientes = std::move(linhas);
        return r;
    };
    const LinhaIngrediente acucar{{}, QStringLiteral("xícara"), QStringLiteral("Açúcar")};
    const LinhaIngrediente ovo{QStringLiteral("2"), {}, QStringLiteral("ovo")};
    livro.GravarReceita(receita(u"Doces", {acucar, ovo}), EstadoFigura::Nenhuma(), hoje);
    const qint64 id =
        livro.GravarReceita(receita(u"doces", {acucar}), EstadoFigura::Nenhuma(), hoje);
    // "Doces" and "doces" count as one value, shown in the spelling saved first.
    EXPECT_EQ(livro.Listas().classificacoes, QStringList{QStringLiteral("Doces")});
    EXPECT_EQ(livro.Listas().ingredientes,
              (QStringList{QStringLiteral("Açúcar"), QStringLiteral("ovo")}));
    // The egg has no unit, and an empty value is not listed.
    EXPECT_EQ(livro.Listas().unidades, QStringList{QStringLiteral("xícara")});

    Receita mudada = receita(u"Bolos", {ovo});
    mudada.id = id;
    livro.GravarReceita(mudada, EstadoFigura::Guardada(), hoje);
    // The rewritten recipe no longer uses "doces", but the first one still holds "Doces", so the
    // entry loses one use and stays.
    EXPECT_EQ(livro.Listas().classificacoes,
              (QStringList{QStringLiteral("Bolos"), QStringLiteral("Doces")}));
    // Id 1 is the first recipe saved above and by now the only one with sugar, so its type, its
    // ingredient and the unit "xícara" all disappear with it.
    livro.ExcluirReceitas({1});
    EXPECT_EQ(livro.Listas().classificacoes, QStringList{QStringLiteral("Bolos")});
    EXPECT_EQ(livro.Listas().ingredientes, QStringList{QStringLiteral("ovo")});
    EXPECT_TRUE(livro.Listas().unidades.isEmpty());

    // A change made by another program is seen too.
    BancoDados(pasta.CaminhoBanco())
        .ExecutarSQL(QStringLiteral("Update Receitas Set Origem = 'Pacote da Vó'"));
    // Another connection made this change, so lists kept in livro from the calls above would miss
    // it unless they are checked against the file.
    EXPECT_EQ(livro.Listas().origens, QStringList{QStringLiteral("Pacote da Vó")});
}

TEST_F(LivroReceitasTest, ListsReadFromTheBookMergeCaseVariantsAndKeepEveryLineCounted) {
    const auto receita = [](std::initializer_list<const char16_t*> nomes) {
        Receita r = Exemplo();
        r.ingredientes.clear();
        for (const char16_t* nome : nomes)
            r.ingredientes.push_back(NovaLinhaIngrediente({}, {}, QString::fromUtf16(nome)));
        return r;
    };
    std::vector<qint64> ids;
    for (const Receita& r : {receita({u"leite", u"açúcar"}), receita({u"Leite", u"Água"}),
                             receita({u"Leite", u"AÇÚCAR"})})
        ids.push_back(livro.GravarReceita(r, EstadoFigura::Nenhuma(), hoje));
    // This is the first request for the lists, so they are built from the rows and not kept up by
    // the saves. "Água" sorts between "açúcar" and "leite"; by plain character codes its accented
    // capital would come last.
    EXPECT_EQ(
        livro.Listas().ingredientes,
        (QStringList{QStringLiteral("açúcar"), QStringLiteral("Água"), QStringLiteral("leite")}))
        << "one each, as first seen, in the book's order";

    // Three lines were read as milk: two deleted leave it listed, the third takes it away.
    livro.ExcluirReceitas({ids[0], ids[1]});
    // The remaining recipe spells them "Leite" and "AÇÚCAR", yet the entries keep the spelling
    // first seen. Only "Água" goes, as its single use was in a deleted recipe.
    EXPECT_EQ(livro.Listas().ingredientes,
              (QStringList{QStringLiteral("açúcar"), QStringLiteral("leite")}));
    livro.ExcluirReceitas({ids[2]});
    EXPECT_TRUE(livro.Listas().ingredientes.isEmpty());
}

TEST_F(LivroReceitasTest, TheRowsASearchFoundAreShownOnlyWhileTheBookStands) {
    Receita bolo = Exemplo();
    bolo.nome = QStringLiteral("Bolo de fubá");
    livro.GravarReceita(bolo, EstadoFigura::Nenhuma(), hoje);
    // The same criteria go to ExisteReceita and then to LinhasLista. Rows found by the first may
    // be reused by the second only if neither the book nor the criteria changed in between, and
    // each step below breaks or keeps one of those conditions.
    const CriteriosPesquisa bolos{.nome = QStringLiteral("bolo")};
    const auto nomes = [](const TabelaReceitas& tabela) {
        QStringList lidos;
        for (size_t i = 0; i < tabela.Tamanho(); ++i) lidos << tabela.Texto(i, 0).toString();
        return lidos;
    };

    ASSERT_TRUE(livro.ExisteReceita(bolos, u','));
    EXPECT_EQ(nomes(livro.LinhasLista(bolos, u',')), QStringList{QStringLiteral("Bolo de fubá")});

    ASSERT_TRUE(livro.ExisteReceita(bolos, u','));
    bolo.nome = QStringLiteral("Bolo de milho");
    // bolo has no id, so this adds a second recipe between the search and the listing. Reusing the
    // rows found before it would show only "Bolo de fubá".
    livro.GravarReceita(bolo, EstadoFigura::Nenhuma(), hoje);
    EXPECT_EQ(nomes(livro.LinhasLista(bolos, u',')),
              (QStringList{QStringLiteral("Bolo de fubá"), QStringLiteral("Bolo de milho")}))
        << "a recipe saved after the search is listed too";

    ASSERT_TRUE(livro.ExisteReceita(bolos, u','));
    EXPECT_TRUE(nomes(livro.LinhasLista({.nome = QStringLiteral("milho")}, u','))
                    .contains(QStringLiteral("Bolo de milho")))
        << "other criteria read their own rows";
}

TEST_F(LivroReceitasTest, ListsOfHundredsOfNamesKeepEachOneAndItsCount) {
    // More names than the counting table first holds, each in two spellings.
    const auto receita = [](bool maiusculas) {
        Receita r = Exemplo();
        r.ingredientes.clear();
        for (int i = 0; i < 300; ++i) {
            // Padding to three digits, so 7 becomes "007", makes text order match number order.
            // The first and last entries can then be named in advance: 000 and 299.
            const QString nome = QStringLiteral("ingrediente %1").arg(i, 3, 10, QLatin1Char('0'));
            r.ingredientes.push_back(
                NovaLinhaIngrediente({}, {}, maiusculas ? nome.toUpper() : nome));
        }
        return r;
    };
    // The upper-case recipe is saved first, so its spelling is the one the merged entries must
    // show.
    const qint64 primeira = livro.GravarReceita(receita(true), EstadoFigura::Nenhuma(), hoje);
    const qint64 segunda = livro.GravarReceita(receita(false), EstadoFigura::Nenhuma(), hoje);
    // Read from the book, not kept up by the writes above.
    LivroReceitas lido(banco, pasta.Caminho());
    const QStringList nomes = lido.Listas().ingredientes;
    ASSERT_EQ(nomes.size(), 300) << "each name once";
    EXPECT_EQ(nomes.front(), QStringLiteral("INGREDIENTE 000")) << "as first seen";
    EXPECT_EQ(nomes.back(), QStringLiteral("INGREDIENTE 299"));

    // Each name was counted twice: one recipe deleted leaves them all.
    lido.ExcluirReceitas({primeira});
    // Each count falls from 2 to 1 here, and to 0 with the second deletion. A name counted only
    // once would vanish already at this point.
    EXPECT_EQ(lido.Listas().ingredientes.size(), 300);
    lido.ExcluirReceitas({segunda});
    EXPECT_TRUE(lido.Listas().ingredientes.isEmpty());
}

}  // namespace
}  // namespace panelora
