/*
 * Tests RealizarBackup by unpacking the file it wrote and comparing the entries with the book and
 * its picture folder. The backup goes to a temporary directory apart from the book's, so leftovers
 * on either side can be seen. The fixture's `progresso` records the texts and steps reported,
 * which the tests check against the amount of data packed.
 */
#include "LivroBackupTeste.h"
#include "backup/BackupLivro.h"
#include "livro/LivroBackup.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

QStringList Nomes(const std::vector<std::pair<QString, QByteArray>>& entradas) {
    QStringList nomes;
    for (const auto& entrada : entradas) nomes << entrada.first;
    return nomes;
}

TEST(RealizarBackup, StoresASnapshotOfTheBookThenEachNamedPictureOnce) {
    LivroComFiguras t;
    QTemporaryDir destino;
    const QString arquivo = destino.filePath(QStringLiteral("BackupPanelora.bck"));
    ASSERT_TRUE(RealizarBackup(t.livro, arquivo, t.progresso));

    const auto entradas = Entradas(ConteudoBackup(arquivo));
    ASSERT_TRUE(entradas);
    const QStringList nomes = Nomes(*entradas);
    // The book has to be the first entry. No order is required of the pictures, so they are sorted
    // before the comparison.
    EXPECT_EQ(nomes.first(), u"dadosr.lst");
    QStringList figuras = nomes.mid(1);
    figuras.sort();
    EXPECT_EQ(figuras,
              QStringList({QStringLiteral("F0000001.img"), QStringLiteral("F0000003.img")}))
        << "shared once; empty and missing left out";
    for (const auto& [nome, dados] : *entradas) {
        if (nome != u"dadosr.lst") {
            EXPECT_EQ(dados, BytesArquivo(t.Foto(nome))) << nome.toStdString();
        }
    }

    // The book entry is a whole book with the same recipes.
    const QString copia = destino.filePath(QStringLiteral("copia.lst"));
    // Written out to a file because the integrity check and BancoDados both take a path.
    GravarBytes(copia, entradas->front().second);
    ASSERT_TRUE(LivroIntegro(copia));
    BancoDados banco(copia);
    EXPECT_EQ(banco.AbrirRecordset(QStringLiteral("Select Nome From Receitas")).RecordCount(), 5);

    // A step for the book's copy and one per block packed: a small book makes one of each.
    EXPECT_EQ(t.progresso.textos, QStringList{QStringLiteral("Realizando Backup do Sistema...")});
    EXPECT_EQ(t.progresso.total, 2);
    EXPECT_EQ(t.progresso.feitos, 2);
    // The working folder beside the book must not outlive a successful backup.
    EXPECT_FALSE(QFileInfo::exists(t.Arquivo(QStringLiteral("Backup"))));
}

TEST(RealizarBackup, ABookWithoutPicturesGivesOneEntry) {
    ContextoTeste t;
    Guardar(t.livro, ReceitaTeste(QStringLiteral("Bolo"), {QStringLiteral("ovo")}));
    QTemporaryDir destino;
    const QString arquivo = destino.filePath(QStringLiteral("b.bck"));
    ASSERT_TRUE(RealizarBackup(t.livro, arquivo, t.progresso));
    const auto entradas = Entradas(ConteudoBackup(arquivo));
    ASSERT_TRUE(entradas);
    EXPECT_EQ(Nomes(*entradas), QStringList{QStringLiteral("dadosr.lst")});
    // Without pictures there are still two steps, one for the copy of the book and one for the
    // single block packed.
    EXPECT_EQ(t.progresso.total, 2);
}

TEST(RealizarBackup, TheBarStepsWithTheBytesPackedSoOneBigFileMovesItManyTimes) {
    LivroComFiguras t;
    // 3 << 20 is 3,145,728, about 3 MB in one picture.
    GravarBytes(t.Foto(QStringLiteral("F0000003.img")), BytesFigura(3 << 20, 3));
    QTemporaryDir destino;
    ASSERT_TRUE(RealizarBackup(t.livro, destino.filePath(QStringLiteral("b.bck")), t.progresso));
    // A small book takes 2 steps, so steps counted per file could not reach 7 here. Ending with
    // `feitos` equal to `total` means the bar finishes full.
    EXPECT_GE(t.progresso.total, 7);
    EXPECT_EQ(t.progresso.feitos, t.progresso.total);
}

TEST(RealizarBackup, ReplacesAnExistingFileAndLeavesNothingWhenTheFolderIsGone) {
    LivroComFiguras t;
    QTemporaryDir destino;
    const QString arquivo = destino.filePath(QStringLiteral("b.bck"));
    // If any of these old bytes stayed behind the new ones, the trailer would no longer end the
    // file and the backup would not unpack.
    GravarBytes(arquivo, QByteArray(300000, 'x'));
    ASSERT_TRUE(RealizarBackup(t.livro, arquivo, t.progresso));
    EXPECT_TRUE(Entradas(ConteudoBackup(arquivo)));

    // The folder "sumiu" is never made, so the target cannot be created. The listing that follows
    // shows that neither it nor a partial file appears and that the earlier backup stays.
    EXPECT_FALSE(
        RealizarBackup(t.livro, destino.filePath(QStringLiteral("sumiu/b.bck")), t.progresso));
    EXPECT_EQ(QDir(destino.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("b.bck")});
    // The working folder is cleared after the failure too.
    EXPECT_FALSE(QFileInfo::exists(t.Arquivo(QStringLiteral("Backup"))));
}

}  // namespace
}  // namespace panelora
