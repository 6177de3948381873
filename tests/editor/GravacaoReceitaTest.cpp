/*
 * Calls GravarReceita directly, with no screen, on a database and a Fotos folder that both live in
 * a test folder. Each test builds a ReceitaEditada, saves it, then reads the rows and picture
 * files back to compare them. An edited recipe without an id becomes a new row; putting the
 * returned id into it turns the next call into a rewrite of that row. Text clean-up, nulls, dates,
 * picture handling and the behaviour after a refused insert are covered.
 */
#include "core/ArquivoFigura.h"
#include "core/ErroBanco.h"
#include "editor/GravacaoReceita.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::PastaTeste;

class GravarReceitaTest : public ::testing::Test {
  protected:
    GravarReceitaTest() : banco(pasta.CaminhoBanco()) {}

    // The base recipe carries awkward values on purpose: blanks around the name and an apostrophe
    // inside it, a line break at the end of the method, and a second ingredient with neither
    // quantity nor unit. kFiguraNada means no picture and is stored as null.
    ReceitaEditada Receita() const {
        ReceitaEditada r;
        r.nome = QStringLiteral("  Pão d'Água ");
        r.modo = QStringLiteral("Misture.\r\nAsse.\r\n");
        r.figura = QString::fromUtf16(kFiguraNada);
        r.ingredientes = {NovaLinhaIngrediente(QStringLiteral("2"), QStringLiteral("xícaras"),
                                               QStringLiteral("farinha")),
                          NovaLinhaIngrediente({}, {}, QStringLiteral("sal"))};
        return r;
    }

    // Writes a small real JPEG and returns its path. A second call rewrites the same file with the
    // same pixels, so a test can compare a stored copy with a fresh call.
    QString Foto() const {
        const QString caminho = pasta.Caminho() + QStringLiteral("foto.jpg");
        QImage imagem(8, 6, QImage::Format_RGB32);
        imagem.fill(Qt::blue);
        imagem.save(caminho, "JPEG");
        return caminho;
    }

    Recordset Linha(qint64 id) {
        return banco.AbrirRecordset(QStringLiteral("Select * from Receitas Where id_receitas = ?"),
                                    {id});
    }

    // Gives one "quantity|unit|name" string per row in id order, which is also the order the lines
    // were stored in. A null quantity or unit is spelled NULL so that it can be told from an empty
    // string: salt alone gives "NULL|NULL|sal".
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

    // A file that cannot be opened reads as an empty array.
    static QByteArray Bytes(const QString& caminho) {
        QFile arquivo(caminho);
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }

    // The folder must stay declared before the database: members are built in declaration order
    // and banco takes its path from pasta. Destruction runs the other way, so the database goes
    // first.
    PastaTeste pasta;
    BancoDados banco;
    const QDate hoje{2005, 6, 1};
};

TEST_F(GravarReceitaTest, ANewRecipeStoresTrimmedValuesNullsAndTheDate) {
    ReceitaEditada r = Receita();
    r.classificacao = QStringLiteral(" Pães ");
    // Blanks alone trim down to nothing, which must be stored as null and not as an empty string.
    r.preparo = QStringLiteral("   ");
    r.porcoes = 4;
    r.calorias = 250.5;
    r.tipoCalorias = QStringLiteral("P");
    const qint64 id = GravarReceita(banco, pasta.Caminho(), r, hoje);

    Recordset rs = Linha(id);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.Campo(QStringLiteral("Nome")).toString(), QStringLiteral("Pão d'Água"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Data")).toString(), QStringLiteral("2005-06-01"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Classificacao")).toString(), QStringLiteral("Pães"));
    // Only the line break at the end is trimmed; the one between the two steps stays.
    EXPECT_EQ(rs.Campo(QStringLiteral("Modo")).toString(), QStringLiteral("Misture.\r\nAsse."));
    EXPECT_EQ(rs.Campo(QStringLiteral("Porcoes")), QVariant(qlonglong(4)));
    EXPECT_EQ(rs.Campo(QStringLiteral("Calorias")), QVariant(250.5));
    EXPECT_EQ(rs.Campo(QStringLiteral("Tipo_Calorias")).toString(), QStringLiteral("P"));
    // Preparo was blanks only and Figura the no-picture mark, while Observacao and Origem were not
    // given at all; the four end up null alike.
    for (const char* nula : {"Preparo", "Observacao", "Figura", "Origem"})
        EXPECT_TRUE(rs.Campo(QString::fromLatin1(nula)).isNull()) << nula;
    EXPECT_EQ(rs.Campo(QStringLiteral("Tipo")), QVariant(qlonglong(0)));
    EXPECT_EQ(Ingredientes(id),
              (QStringList{QStringLiteral("2|xícaras|farinha"), QStringLiteral("NULL|NULL|sal")}));
}

TEST_F(GravarReceitaTest, TheDateIsStoredAsAnIsoDateWhateverTheLocale) {
    // Two-digit years in the short format: written that way, 2030 read back as 1930.
    const QLocale anterior;
    // The default locale belongs to the whole process, so the previous one, captured by the
    // default constructor, is put back before the check.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const qint64 id = GravarReceita(banco, pasta.Caminho(), Receita(), QDate(2030, 1, 1));
    QLocale::setDefault(anterior);
    EXPECT_EQ(Linha(id).Campo(QStringLiteral("Data")).toString(), QStringLiteral("2030-01-01"));
}

TEST_F(GravarReceitaTest, EmptyNumbersAndNoCalorieOptionStoreZeroAndNull) {
    Recordset rs = Linha(GravarReceita(banco, pasta.Caminho(), Receita(), hoje));
    // Numbers left empty become 0, whereas a missing calorie option stays null.
    EXPECT_EQ(rs.Campo(QStringLiteral("Porcoes")), QVariant(qlonglong(0)));
    EXPECT_EQ(rs.Campo(QStringLiteral("Calorias")), QVariant(qlonglong(0)));
    for (const char* nula : {"Classificacao", "Preparo", "Observacao", "Tipo_Calorias"})
        EXPECT_TRUE(rs.Campo(QString::fromLatin1(nula)).isNull()) << nula;
}

TEST_F(GravarReceitaTest, AChosenPictureIsCopiedUnderTheRecipesName) {
    // None of these eleven recipes has an id, so each adds a row and the next one gets 12. The
    // file name pads that id to seven digits: 12 gives F0000012.img.
    for (int i = 0; i < 11; ++i) GravarReceita(banco, pasta.Caminho(), Receita(), hoje);
    ReceitaEditada r = Receita();
    r.figura = Foto();
    const qint64 id = GravarReceita(banco, pasta.Caminho(), r, hoje);
    ASSERT_EQ(id, 12);
    EXPECT_EQ(Linha(id).Campo(QStringLiteral("Figura")).toString(), QStringLiteral("F0000012.img"));
    // Comparing bytes shows that the picture is copied as it is, not decoded and saved again.
    EXPECT_EQ(Bytes(Fotos(QStringLiteral("F0000012.img"))), Bytes(r.figura));
}

TEST_F(GravarReceitaTest, APictureThatCannotBeCopiedIsNotNamed) {
    ReceitaEditada r = Receita();
    // No such file was created. The copy fails, yet the recipe itself is saved, with a null
    // picture name.
    r.figura = pasta.Caminho() + QStringLiteral("sumiu.jpg");
    const qint64 id = GravarReceita(banco, pasta.Caminho(), r, hoje);
    EXPECT_TRUE(Linha(id).Campo(QStringLiteral("Figura")).isNull());

    r.id = id;
    r.figura = Foto();
    GravarReceita(banco, pasta.Caminho(), r, hoje);
    // The same failure on a recipe that already has a picture: the second save stored one, and the
    // third must leave both its name and its file alone.
    r.figura = pasta.Caminho() + QStringLiteral("sumiu.jpg");
    GravarReceita(banco, pasta.Caminho(), r, hoje);
    EXPECT_EQ(Linha(id).Campo(QStringLiteral("Figura")).toString(), NomeArquivoFigura(id))
        << "the stored picture, still there, stays";
    EXPECT_EQ(Bytes(Fotos(NomeArquivoFigura(id))), Bytes(Foto()));
}

TEST_F(GravarReceitaTest, ARewriteKeepsDateOriginAndTypeAndReplacesTheLines) {
    ReceitaEditada r = Receita();
    r.figura = Foto();
    r.id = GravarReceita(banco, pasta.Caminho(), r, hoje);
    // The edited recipe does not carry these two values here, so they are set by SQL; a rewrite
    // that touched every column would wipe them.
    banco.ExecutarSQL(
        QStringLiteral(
            "Update Receitas set Origem = 'Pacote da Ana', Tipo = 1 Where id_receitas = ?"),
        {r.id});
    r.nome = QStringLiteral("Pão");
    // kFiguraOld stands for the picture already stored, so no path is given and nothing is copied.
    r.figura = QString::fromUtf16(kFiguraOld);
    r.ingredientes = {NovaLinhaIngrediente({}, {}, QStringLiteral("fermento")),
                      NovaLinhaIngrediente(QStringLiteral("1"), {}, QStringLiteral("ovo"))};
    // The date passed here is ignored because the row exists: it keeps 2005-06-01, the day of the
    // first save.
    EXPECT_EQ(GravarReceita(banco, pasta.Caminho(), r, QDate(2020, 1, 1)), r.id);

    Recordset rs = Linha(r.id);
    EXPECT_EQ(rs.Campo(QStringLiteral("Nome")).toString(), QStringLiteral("Pão"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Data")).toString(), QStringLiteral("2005-06-01"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Origem")).toString(), QStringLiteral("Pacote da Ana"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Tipo")), QVariant(qlonglong(1)));
    EXPECT_EQ(rs.Campo(QStringLiteral("Figura")).toString(), NomeArquivoFigura(r.id))
        << "OLD keeps the picture";
    EXPECT_TRUE(QFile::exists(Fotos(NomeArquivoFigura(r.id))));
    // Two lines replace two others. Finding exactly the new pair shows that the old rows were
    // removed and not added to.
    EXPECT_EQ(Ingredientes(r.id),
              (QStringList{QStringLiteral("NULL|NULL|fermento"), QStringLiteral("1|NULL|ovo")}));

    r.figura = QString::fromUtf16(kFiguraNada);
    GravarReceita(banco, pasta.Caminho(), r, hoje);
    EXPECT_TRUE(Linha(r.id).Campo(QStringLiteral("Figura")).isNull());
    EXPECT_FALSE(QFile::exists(Fotos(NomeArquivoFigura(r.id)))) << "a cleared picture's file goes";
}

TEST_F(GravarReceitaTest, AFailureLeavesTheStoredRecipeWhole) {
    ReceitaEditada r = Receita();
    r.figura = Foto();
    r.id = GravarReceita(banco, pasta.Caminho(), r, hoje);
    // The book refuses one line, as a full disk or a locked file would refuse any.
    banco.ExecutarSQL(QStringLiteral(
        "Create Trigger recusar Before Insert On Ingredientes When new.Ingrediente = 'falha' "
        "Begin Select raise(abort, 'recusado'); End"));
    r.nome = QStringLiteral("Outro nome");
    r.figura = QString::fromUtf16(kFiguraNada);
    // The refused line goes last, after two acceptable ones, so the save can fail when part of the
    // work is already done.
    r.ingredientes.push_back(NovaLinhaIngrediente({}, {}, QStringLiteral("falha")));
    // The error must reach the caller, and the name, the lines and the picture must all be as they
    // were before the call.
    EXPECT_THROW(GravarReceita(banco, pasta.Caminho(), r, hoje), ErroBanco);

    EXPECT_EQ(Linha(r.id).Campo(QStringLiteral("Nome")).toString(), QStringLiteral("Pão d'Água"));
    EXPECT_EQ(Ingredientes(r.id),
              (QStringList{QStringLiteral("2|xícaras|farinha"), QStringLiteral("NULL|NULL|sal")}))
        << "the old lines were not lost";
    // A rollback restores rows but not a deleted file, so the picture may only be removed once the
    // database work has succeeded.
    EXPECT_TRUE(QFile::exists(Fotos(NomeArquivoFigura(r.id))))
        << "the picture is kept until the rows are in";
}

}  // namespace
}  // namespace panelora
