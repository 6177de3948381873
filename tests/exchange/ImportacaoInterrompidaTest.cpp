/*
 * Checks that an import cut off by a kill leaves the whole package in the book or nothing of it. A
 * child process does the import and ends itself with SIGKILL, so no destructor or rollback code
 * runs in it. The test then opens the same folder, settles the pending pictures and compares rows
 * with picture files. The last test goes on importing into the folder before that settling, to see
 * that leftover pictures don't end up with new recipes.
 */
#include "PacoteTeste.h"
#include "exchange/Base64Class.h"
#include "exchange/ImportacaoPacote.h"
#include "livro/ArquivoFigura.h"
#include "livro/LivroReceitas.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

// Must be a multiple of 4, so that receitas / 4 is exactly the number of recipes with a picture.
constexpr int kReceitas = 1000;

// 1,000 recipes of one ingredient each; every fourth with a picture.
QString PacoteGrande() {
    // All the pictures come under the same file name, so the import has to give each its own;
    // VerificarLivro() expects 250 different names.
    const QString figura = QStringLiteral("<FIGURA>F0000009.img</FIGURA>\r\n<DADOS_FIGURA>") +
                           Base64Class::EncodeByteArray(FiguraPng(90)) +
                           QStringLiteral("</DADOS_FIGURA>\r\n<INGREDIENTES>");
    QString texto = CabecalhoPacote();
    for (int i = 0; i < kReceitas; ++i) {
        QString bloco = BlocoSimples(QStringLiteral("Receita %1").arg(i));
        if (i % 4 == 0) bloco.replace(QStringLiteral("<INGREDIENTES>"), figura);
        texto += bloco;
    }
    return texto;
}

// The table name goes into the SQL text as it stands, since a name can't be a bound parameter;
// pass literals only.
int Contar(BancoDados& banco, const char* tabela) {
    return banco.AbrirRecordset(QStringLiteral("Select count(*) from ") + QLatin1String(tabela))
        .Campo(0)
        .toInt();
}

// All of the package or none of it: every recipe with its line, the pictures the book names
// and no other file.
void VerificarLivro(const PastaTeste& pasta, const std::string& ponto, bool terminou) {
    SCOPED_TRACE("killed at " + ponto);
    BancoDados banco(pasta.CaminhoBanco());
    LivroReceitas livro(banco, pasta.Caminho());
    // Has to come before the checks: a child killed around its commit can leave pictures that are
    // not yet in place or belong to no recipe.
    livro.ConcluirFigurasPendentes();
    EXPECT_EQ(banco.AbrirRecordset(QStringLiteral("PRAGMA integrity_check")).Campo(0).toString(),
              QStringLiteral("ok"));
    const int receitas = Contar(banco, "Receitas");
    // After a kill both ends are accepted, 0 or 1000, but no number between them; only the child
    // that ran to its end must have brought in all.
    EXPECT_TRUE(receitas == 0 || receitas == kReceitas) << receitas << " recipes";
    if (terminou) {
        EXPECT_EQ(receitas, kReceitas);
    }
    EXPECT_EQ(Contar(banco, "Ingredientes"), receitas);
    // Being a set, it would come out smaller than the count below if two recipes shared a file.
    QSet<QString> nomeadas;
    for (Recordset rs = banco.AbrirRecordset(
             QStringLiteral("Select Figura from Receitas Where Figura is not null"));
         !rs.Eof(); rs.MoveNext())
        nomeadas.insert(rs.Campo(0).toString());
    EXPECT_EQ(nomeadas.size(), receitas / 4);
    // Hidden files are listed too, so a leftover can't go unnoticed. A folder that doesn't exist
    // lists as empty, which fits a book with no recipes.
    const QStringList guardadas =
        QDir(PastaFotos(pasta.Caminho())).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(QSet<QString>(guardadas.begin(), guardadas.end()), nomeadas);
}

TEST(ImportacaoInterrompida, AKilledImportLeavesNoneOrAllOfThePackage) {
    const QTemporaryDir pastaPacote;
    const QString pacote = pastaPacote.filePath(QStringLiteral("grande.pn$"));
    GravarPacote(pacote, PacoteGrande());
    // Rows change once per recipe, once per line and once per picture name.
    const int linhas = kReceitas * 2 + kReceitas / 4;
    for (const QString& ponto :
         {QStringLiteral("1"), QStringLiteral("2"), QString::number(linhas / 3),
          QString::number(linhas / 2 + 1), QString::number(linhas - 1), QString::number(linhas),
          QStringLiteral("commit"), QStringLiteral("0")}) {
        // A new folder for each point, so that no run starts from what the one before left.
        const PastaTeste pasta;
        QProcess filho;
        filho.start(QStringLiteral(FILHO_IMPORTACAO), {pasta.Caminho(), pacote, ponto});
        ASSERT_TRUE(filho.waitForFinished(120000));
        const bool terminou = ponto == u"0";
        // QProcess reports an end by signal as CrashExit. This also shows that the kill point was
        // really reached; a child that finished early would test nothing.
        EXPECT_EQ(filho.exitStatus() == QProcess::CrashExit, !terminou) << ponto.toStdString();
        VerificarLivro(pasta, ponto.toStdString(), terminou);
    }
}

// A package of one recipe with its own picture.
QString PacotePequeno(int tom) {
    // tom goes into both the name and the picture, so the stored bytes tell which package a
    // picture came from.
    QString bloco = BlocoSimples(QStringLiteral("Pequena %1").arg(tom));
    bloco.replace(QStringLiteral("<INGREDIENTES>"),
                  QStringLiteral("<FIGURA>F0000001.img</FIGURA>\r\n<DADOS_FIGURA>") +
                      Base64Class::EncodeByteArray(FiguraPng(tom)) +
                      QStringLiteral("</DADOS_FIGURA>\r\n<INGREDIENTES>"));
    return CabecalhoPacote() + bloco;
}

// The crashed import's staged pictures carry the number its rolled-back transaction took;
// the next transactions must not take that number while those files are still there, or
// the next start takes them for committed.
TEST(ImportacaoInterrompida, ImportsAfterACrashedOneWithoutARestartGetNoneOfItsPictures) {
    const QTemporaryDir pastaPacote;
    const QString grande = pastaPacote.filePath(QStringLiteral("grande.pn$"));
    GravarPacote(grande, PacoteGrande());
    const PastaTeste pasta;
    QProcess filho;
    filho.start(QStringLiteral(FILHO_IMPORTACAO),
                {pasta.Caminho(), grande, QStringLiteral("commit")});
    ASSERT_TRUE(filho.waitForFinished(120000));
    ASSERT_EQ(filho.exitStatus(), QProcess::CrashExit);

    // The book is opened and used without calling ConcluirFigurasPendentes(), so the crashed
    // import's pictures are still lying there during both imports.
    BancoDados banco(pasta.CaminhoBanco());
    LivroReceitas livro(banco, pasta.Caminho());
    for (int tom : {40, 200}) {
        const QString pequeno = pastaPacote.filePath(QStringLiteral("pequeno%1.pn$").arg(tom));
        GravarPacote(pequeno, PacotePequeno(tom));
        const PacoteAberto pacote(pequeno, pasta.Caminho());
        ASSERT_EQ(pacote
                      .Importar(
                          livro, {true}, [](const QString&) { return true; }, QDate(2026, 1, 1))
                      .importadas,
                  1);
    }
    // Plays the part of the next start, the moment when leftovers of the crash could be taken for
    // pictures of the two new recipes.
    livro.ConcluirFigurasPendentes();

    const QStringList guardadas =
        QDir(PastaFotos(pasta.Caminho())).entryList(QDir::Files | QDir::Hidden);
    // The rolled-back rows left no ids in use, so the new recipes get 1 and 2, the same numbers
    // the crashed import's first recipes had. Both packages call their picture F0000001.img, yet
    // the second is stored under its own id.
    EXPECT_EQ(guardadas,
              QStringList({QStringLiteral("F0000001.img"), QStringLiteral("F0000002.img")}));
    EXPECT_EQ(BytesArquivo(CaminhoFigura(pasta.Caminho(), QStringLiteral("F0000001.img"))),
              FiguraPng(40));
    EXPECT_EQ(BytesArquivo(CaminhoFigura(pasta.Caminho(), QStringLiteral("F0000002.img"))),
              FiguraPng(200));
    EXPECT_FALSE(QFileInfo::exists(PastaFotos(pasta.Caminho()) + QStringLiteral(".pendentes")));
}

}  // namespace
}  // namespace panelora
