/*
 * Puts a book folder into the state an interrupted run leaves, runs the start-up repair on it and
 * compares what remains. Three tests go through AcertarPastaLivro, covering leftovers, a locked
 * working file and pending pictures; the last calls CriarBancoSeAusente on an empty book. Folder
 * listings are compared whole, so a file too many fails a test as much as one missing.
 */
#include "LivroBackupTeste.h"
#include "backup/AcertoPastaLivro.h"
#include "backup/PastaTrabalho.h"
#include "livro/AlteracaoFiguras.h"
#include "livro/ArquivoFigura.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

QStringList Conteudo(const QString& pasta) {
    // Hidden entries count too, or a leftover such as ".pendentes" would go unnoticed.
    return QDir(pasta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                 QDir::NoDotAndDotDot);
}

TEST(AcertoPastaLivro, RemovesWhatKilledBackupsRestoresAndImportsLeftAndNothingElse) {
    PastaTeste pasta;
    const QString raiz = pasta.Caminho();
    ASSERT_TRUE(QDir(raiz).mkpath(QStringLiteral("Restore/preparando.Ab12Cd/")));
    ASSERT_TRUE(QDir(raiz).mkpath(QStringLiteral("Backup")));
    ASSERT_TRUE(QDir(raiz).mkpath(QStringLiteral("Fotos")));
    for (const char* sobra : {"dadosr.lst.x7Yz09", "dadosr.lst.x7Yz09-wal", "dadosr.lst.x7Yz09-shm",
                              "dadosr.lst.anterior~", "PacoteReceita.pnl", "Restore/~temp.rst",
                              "Restore/~temp.rst.Qw3rTy", "Restore/preparando.Ab12Cd/.livro",
                              "Backup/~temp.bck", "Backup/~temp.bck.Zx9Cv8"})
        GravarBytes(raiz + QString::fromLatin1(sobra), "sobra");
    // What the user keeps there, an undo, and names only near a working file's.
    const QStringList guardados{u"dadosr.lst.anterior"_qs, u"dadosr.lst.ab-cd1"_qs,
                                u"dadosr.lst.x7Yz0"_qs, u"dadosr.lst.x7Yz09-wal.bak"_qs,
                                u"minhas notas.txt"_qs};
    // Each near miss differs in one point: "ab-cd1" has a hyphen among its six characters, "x7Yz0"
    // is one character short, and "-wal.bak" runs on past the suffix.
    for (const QString& guardado : guardados) GravarBytes(raiz + guardado, "guardado");
    GravarBytes(raiz + u"Fotos/F0000001.img"_qs, "guardado");

    AcertarPastaLivro(raiz);
    QStringList esperado = guardados + QStringList{u"dadosr.lst"_qs, u"Fotos"_qs};
    // QDir lists names sorted without regard to case by default, so the expected list needs the
    // same order. Restore and Backup are absent from it: the emptied folders must go as well.
    esperado.sort(Qt::CaseInsensitive);
    EXPECT_EQ(Conteudo(raiz), esperado);
    EXPECT_EQ(Conteudo(PastaFotos(raiz)), QStringList{QStringLiteral("F0000001.img")});
}

TEST(AcertoPastaLivro, LeavesTheWorkingFilesOfARunThatIsStillGoing) {
    PastaTeste pasta;
    ASSERT_TRUE(QDir(pasta.Caminho()).mkdir(QStringLiteral("Restore")));
    const QString trabalho = pasta.Caminho() + QStringLiteral("Restore/~temp.rst.Qw3rTy");
    GravarBytes(trabalho, "em uso");
    const int descritor = ::open(QFile::encodeName(trabalho).constData(), O_RDONLY);
    // The lock marks the file as in use and lasts while the descriptor is open. After the close
    // below, the same call on the same file must remove it.
    ASSERT_TRUE(TravarTrabalho(descritor));
    AcertarPastaLivro(pasta.Caminho());
    EXPECT_TRUE(QFileInfo::exists(trabalho));
    ::close(descritor);
    AcertarPastaLivro(pasta.Caminho());
    EXPECT_FALSE(QFileInfo::exists(trabalho));
}

TEST(AcertoPastaLivro, FinishesAPictureChangeCommittedBeforeACrash) {
    PastaTeste pasta;
    BancoDados banco(pasta.CaminhoBanco());
    // The number in a pending picture's name is compared with this one: "F0000001.img.3.novo"
    // belongs to a committed change and becomes F0000001.img, while the 4 of the second was never
    // reached, so that file is dropped.
    banco.ExecutarSQL(QStringLiteral("PRAGMA user_version = 3"));
    const QString pendentes = PastaFotos(pasta.Caminho()) + QStringLiteral(".pendentes/");
    ASSERT_TRUE(QDir().mkpath(pendentes));
    GravarBytes(pendentes + QStringLiteral("F0000001.img.3.novo"), "confirmada");
    GravarBytes(pendentes + QStringLiteral("F0000002.img.4.novo"), "desfeita");
    AcertarPastaLivro(pasta.Caminho());
    EXPECT_EQ(Conteudo(PastaFotos(pasta.Caminho())), QStringList{QStringLiteral("F0000001.img")});
    EXPECT_EQ(BytesArquivo(PastaFotos(pasta.Caminho()) + QStringLiteral("F0000001.img")),
              "confirmada");
}

// A journal beside a book file of no bytes would be rolled back into the new book made there.
TEST(AcertoPastaLivro, ABookOfNoBytesIsMadeAgainWithoutTheJournalBesideIt) {
    QTemporaryDir pasta;
    const QString livro = pasta.filePath(QStringLiteral("dadosr.lst"));
    GravarBytes(livro, {});
    GravarBytes(livro + QStringLiteral("-journal"), BytesFigura(4096, 3));
    CriarBancoSeAusente(livro);
    // Checked before the book is opened, because SQLite may itself roll back and delete a journal
    // on the first read.
    EXPECT_FALSE(QFileInfo::exists(livro + QStringLiteral("-journal")));
    BancoDados banco(livro);
    EXPECT_EQ(
        banco.AbrirRecordset(QStringLiteral("Select count(*) From Receitas")).Campo(0).toInt(), 0);
}

}  // namespace
}  // namespace panelora
