/*
 * Restores backups over a live book and compares files byte for byte. The fixture keeps one book
 * with pictures open while RestauracaoBackup, which is given only the folder, replaces the files
 * beneath it, so several tests also ask the open book for its lists afterwards. Backups come from
 * RealizarBackup or are put together by hand from entries when a test needs content a real backup
 * would not have. Preparar judges the backup and Aplicar runs only after it answers Pronto;
 * DesfazerRestauracao then exchanges the restored files with the ones kept.
 */
#include "LivroBackupTeste.h"
#include "backup/BackupLivro.h"
#include "backup/RestauracaoBackup.h"
#include "livro/ConexaoSqlite.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

// The book file as another copy of the program would hand it over.
QByteArray LivroDe(const QStringList& classificacoes) {
    // A separate book with one recipe for each category given, so its category list is known
    // beforehand: {"Antigas"} gives a book whose only category is Antigas.
    ContextoTeste outro;
    for (const QString& classificacao : classificacoes) {
        Receita receita =
            ReceitaTeste(QStringLiteral("R ") + classificacao, {QStringLiteral("sal")});
        receita.classificacao = classificacao;
        Guardar(outro.livro, receita);
    }
    return BytesArquivo(outro.pasta.CaminhoBanco());
}

// The book with pictures plus a place for its backup. The file lies in a folder of its own, so it
// does not turn up when a test lists or compares the book folder.
struct Restauracao : LivroComFiguras {
    Restauracao() { arquivo = destino.filePath(QStringLiteral("BackupPanelora.bck")); }

    bool Restaurar(const QString& backup) {
        RestauracaoBackup restauracao(pasta.Caminho());
        // The && keeps the order: a backup that is not Pronto never reaches Aplicar, and the
        // result is false in either case.
        return restauracao.Preparar(backup) == Preparo::Pronto && restauracao.Aplicar(progresso);
    }

    QTemporaryDir destino;
    QString arquivo;
};

TEST(RestauracaoBackup, PutsBackTheBackedUpFilesByteForByteAndKeepsTheReplacedBook) {
    Restauracao t;
    const auto original = ArquivosDaPasta(PastaFotos(t.pasta.Caminho()));
    ASSERT_TRUE(RealizarBackup(t.livro, t.arquivo, t.progresso));
    const auto entradas = Entradas(ConteudoBackup(t.arquivo));
    ASSERT_TRUE(entradas && !entradas->empty());
    // Taken from the backup itself, because the live book is about to change and the restored file
    // must equal what the backup holds.
    const QByteArray livroNoBackup = entradas->front().second;

    // The book moves on: a new category, a larger picture of the same name, another picture.
    Receita nova = ReceitaTeste(QStringLiteral("Nova"), {QStringLiteral("sal")});
    nova.classificacao = QStringLiteral("Novidades");
    Guardar(t.livro, nova);
    // The open book has now seen the new category, so its absence after the restore shows that the
    // lists were read again from the replaced file.
    ASSERT_TRUE(t.livro.Listas().classificacoes.contains(QStringLiteral("Novidades")));
    // Larger than the 5000 bytes in the backup: a restore that wrote over the old file without
    // cutting it would leave 4000 stale bytes at its end.
    GravarBytes(t.Foto(QStringLiteral("F0000001.img")), BytesFigura(9000, 9));
    GravarBytes(t.Foto(QStringLiteral("outra.img")), "fica");
    const QByteArray livroAntes = BytesArquivo(t.pasta.CaminhoBanco());

    ASSERT_TRUE(t.Restaurar(t.arquivo));
    EXPECT_EQ(BytesArquivo(t.pasta.CaminhoBanco()), livroNoBackup);
    EXPECT_EQ(BytesArquivo(t.Arquivo(QStringLiteral("dadosr.lst.anterior"))), livroAntes);
    auto depois = ArquivosDaPasta(PastaFotos(t.pasta.Caminho()));
    EXPECT_EQ(depois[QStringLiteral("outra.img")], "fica") << "not in the backup, so kept";
    // The picture was added after the original was recorded, so it must be taken out before the
    // two are compared.
    depois.erase(QStringLiteral("outra.img"));
    EXPECT_EQ(depois, original) << "the larger picture replaced entirely";
    EXPECT_FALSE(t.livro.Listas().classificacoes.contains(QStringLiteral("Novidades")));
    EXPECT_EQ(QDir(t.pasta.Caminho()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("dadosr.lst"), QStringLiteral("dadosr.lst.anterior"),
                           QStringLiteral("Fotos"), QStringLiteral("Fotos.anterior")}))
        << "no working file left";
    EXPECT_EQ(
        BytesArquivo(PastaFotosAnteriores(t.pasta.Caminho()) + QStringLiteral("F0000001.img")),
        BytesFigura(9000, 9))
        << "the picture it replaced kept beside the book it replaced";
    EXPECT_EQ(t.progresso.textos.last(), u"Realizando Restauração do Sistema...");
    EXPECT_LE(t.progresso.total, 32000);
    EXPECT_LE(t.progresso.feitos, t.progresso.total);
}

TEST(RestauracaoBackup, TheBarOfALargeBackupIsScaledDownToItsCap) {
    Restauracao t;
    // A megabyte that does not compress: ten times the bytes the bar's cap counts in tens.
    QByteArray foto(1 << 20, Qt::Uninitialized);
    for (qsizetype i = 0; i < foto.size(); ++i) foto[i] = static_cast<char>((i * 7919) >> 3);
    GravarBytes(t.Foto(QStringLiteral("F0000001.img")), foto);
    ASSERT_TRUE(RealizarBackup(t.livro, t.arquivo, t.progresso));
    const qint64 bytes = ConteudoBackup(t.arquivo).size();
    // This picture alone has 1048576 bytes, which is 104857 steps of ten and well over 32000. In
    // steps of a hundred it is 10485, which leaves room for the rest of the content.
    ASSERT_GT(bytes / 10, 32000) << "the fixture reaches the cap";
    ASSERT_TRUE(t.Restaurar(t.arquivo));
    EXPECT_EQ(t.progresso.total, bytes / 100) << "one step per hundred bytes";
    EXPECT_LE(t.progresso.feitos, t.progresso.total);
    // The upper bound alone would also pass for a bar that never moved, so at least nine tenths of
    // the steps must be made.
    EXPECT_GT(t.progresso.feitos, t.progresso.total * 9 / 10) << "and the bar runs near its end";
}

TEST(RestauracaoBackup, ABookWithTheLiveBooksChangeCounterStillReplacesItsLists) {
    Restauracao t;
    // Has the lists read before the restore. If the book then judged by the change counter alone,
    // it would see the same number and go on showing Caldos.
    ASSERT_TRUE(t.livro.Listas().classificacoes.contains(QStringLiteral("Caldos")));
    QByteArray outro = LivroDe({QStringLiteral("Antigas")});
    const QByteArray vivo = BytesArquivo(t.pasta.CaminhoBanco());
    // The same counter, and the number that tells the engine the header's size is current.
    outro.replace(24, 4, vivo.mid(24, 4));
    outro.replace(92, 4, vivo.mid(24, 4));
    // Guards the fixture: with different counters the test would pass without trying the case it
    // is for.
    ASSERT_EQ(ContadorLivro(outro), ContadorLivro(vivo));
    GravarBackup(t.arquivo, Entrada(QStringLiteral("dadosr.lst"), outro));

    ASSERT_TRUE(t.Restaurar(t.arquivo));
    EXPECT_EQ(t.livro.Listas().classificacoes, QStringList{QStringLiteral("Antigas")});
}

TEST(RestauracaoBackup, ABackupOfTheBookAloneWritesNoPicture) {
    Restauracao t;
    const auto fotos = ArquivosDaPasta(PastaFotos(t.pasta.Caminho()));
    GravarBackup(t.arquivo, Entrada(QStringLiteral("dadosr.lst"), LivroDe({QStringLiteral("X")})));
    ASSERT_TRUE(t.Restaurar(t.arquivo));
    // Pictures that the backup does not hold are left alone, not cleared away.
    EXPECT_EQ(ArquivosDaPasta(PastaFotos(t.pasta.Caminho())), fotos);
}

TEST(RestauracaoBackup, UndoingPutsBackTheReplacedBookAndEveryPictureAsTheyWere) {
    Restauracao t;
    ASSERT_TRUE(RealizarBackup(t.livro, t.arquivo, t.progresso));
    const auto restaurado = ArquivosDaPasta(PastaFotos(t.pasta.Caminho()));
    // Before the first restore nothing has been kept, and this is told apart from an undo that was
    // done.
    EXPECT_EQ(DesfazerRestauracao(t.pasta.Caminho()), Desfeita::NadaADesfazer);

    // Before the restore: one picture of the backup changed, one missing, one of its own.
    Guardar(t.livro, ReceitaTeste(QStringLiteral("Nova"), {QStringLiteral("sal")}));
    GravarBytes(t.Foto(QStringLiteral("F0000001.img")), BytesFigura(9000, 9));
    // The restore brings this picture back, so the undo has to remove it again and not merely put
    // old contents back.
    ASSERT_TRUE(QFile::remove(t.Foto(QStringLiteral("F0000003.img"))));
    GravarBytes(t.Foto(QStringLiteral("outra.img")), "fica");
    const auto antes = ArquivosDaPasta(PastaFotos(t.pasta.Caminho()));
    const QByteArray livroAntes = BytesArquivo(t.pasta.CaminhoBanco());
    ASSERT_TRUE(t.Restaurar(t.arquivo));
    const QByteArray livroRestaurado = BytesArquivo(t.pasta.CaminhoBanco());

    ASSERT_EQ(DesfazerRestauracao(t.pasta.Caminho()), Desfeita::Desfeita);
    EXPECT_EQ(BytesArquivo(t.pasta.CaminhoBanco()), livroAntes);
    EXPECT_EQ(ArquivosDaPasta(PastaFotos(t.pasta.Caminho())), antes);
    // The five recipes of the fixture and Nova, read through the book that stayed open while its
    // file was exchanged twice.
    EXPECT_EQ(t.livro.LinhasLista({}, u',').Tamanho(), 6u);

    // Undoing the undo is the restore again.
    ASSERT_EQ(DesfazerRestauracao(t.pasta.Caminho()), Desfeita::Desfeita);
    // The second undo exchanges the same two sets of files again, so the restored book returns
    // byte for byte.
    EXPECT_EQ(BytesArquivo(t.pasta.CaminhoBanco()), livroRestaurado);
    auto depois = ArquivosDaPasta(PastaFotos(t.pasta.Caminho()));
    // Not in the backup, so it stayed in Fotos throughout, while the pictures compared here were
    // recorded before it was added.
    depois.erase(QStringLiteral("outra.img"));
    EXPECT_EQ(depois, restaurado);
}

// Needs a file system that tells letter case apart; on another the two names would be one file. A
// backup that gathered names without regard to case would lose one of the two pictures.
TEST(RestauracaoBackup, BacksUpAndRestoresPicturesWhoseNamesDifferOnlyInLetterCase) {
    Restauracao t;
    for (const char* figura : {"F0000001.img", "f0000001.img"}) {
        const qint64 id = Guardar(t.livro, ReceitaTeste(QString::fromLatin1(figura), {}));
        t.banco.ExecutarSQL(QStringLiteral("Update Receitas set Figura = ? Where id_receitas = ?"),
                            {QString::fromLatin1(figura), id});
    }
    GravarBytes(t.Foto(QStringLiteral("f0000001.img")), "minusculas");
    ASSERT_TRUE(RealizarBackup(t.livro, t.arquivo, t.progresso));
    // With the whole folder gone, both pictures can come only from the backup, and the restore has
    // to make the folder anew.
    ASSERT_TRUE(QDir(PastaFotos(t.pasta.Caminho())).removeRecursively());
    ASSERT_TRUE(t.Restaurar(t.arquivo));
    EXPECT_EQ(BytesArquivo(t.Foto(QStringLiteral("F0000001.img"))), BytesFigura(5000, 1));
    EXPECT_EQ(BytesArquivo(t.Foto(QStringLiteral("f0000001.img"))), "minusculas");
}

// Sets the two header bytes that give the file's write and read versions; 2 in both marks a SQLite
// file in write-ahead log mode. The parameter is a copy, so the caller's book stays as it was.
QByteArray ComRegistroAntecipado(QByteArray livro) {
    livro[18] = 2;
    livro[19] = 2;
    return livro;
}

// A sound SQLite file that lacks the recipe tables, so only a look at its tables can tell that it
// is not a book. The inner block closes the connection before the file is read.
QByteArray LivroSemTabelas() {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("x.db"));
    {
        const ConexaoSqlite conexao = AbrirConexao(caminho, true);
        ExecutarNaConexao(conexao.get(), QStringLiteral("Create Table Outra (a)"), {});
    }
    return BytesArquivo(caminho);
}

TEST(RestauracaoBackup, RefusesAHostileBackupAndChangesNothing) {
    const QByteArray livro = LivroDe({QStringLiteral("X")});
    const QByteArray bom = Entrada(QStringLiteral("dadosr.lst"), livro);
    QByteArray cortado = Container(bom + Entrada(QStringLiteral("a.img"), BytesFigura(9000, 2)));
    // Cuts 200 bytes from just before the last 17, so the container ends as before but its stream
    // is short.
    cortado.remove(cortado.size() - 17 - 200, 200);
    QByteArray bomba = Container(bom);
    // Overwrites ten digits and leaves the last two bytes in place, so the claim of 2000000000
    // bytes is well formed and only its size is wrong.
    bomba.replace(bomba.size() - 12, 10, "2000000000");
    QByteArray comprimentoLonge = bom + Entrada(QStringLiteral("a.img"), "abcd");
    comprimentoLonge.chop(1);
    QByteArray naoNumero = bom + Entrada(QStringLiteral("a.img"), "abcd");
    // The sixth digit of the length: "000000004" becomes "00000k004".
    naoNumero[bom.size() + 205] = 'k';
    // The first 4096 bytes stay good, so a check of the file's header alone would accept this
    // book.
    QByteArray danificado = livro;
    // The second page, a table's root, loses its page header.
    danificado.replace(4096, 12, QByteArray(12, '\xFF'));
    // The cases with a bad picture name put a good picture ahead of it: a restore that wrote
    // entries as it read them would already have changed something when it met the bad one.
    const struct {
        const char* caso;
        QByteArray arquivo;
    } casos[] = {
        {"an empty file", {}},
        {"not a container", BytesFigura(4000, 5)},
        {"a truncated stream", cortado},
        {"a trailer claiming more than the stream holds", bomba},
        {"another first name", Container(Entrada(QStringLiteral("dados.lst"), livro))},
        {"the book's name in other letters",
         Container(Entrada(QStringLiteral("Dadosr.lst"), livro))},
        {"a length past the end", Container(comprimentoLonge)},
        {"a length that is not a number", Container(naoNumero)},
        {"a book entry that is not a book file",
         Container(Entrada(QStringLiteral("dadosr.lst"), BytesFigura(8192, 7)))},
        {"a book file without the recipe tables",
         Container(Entrada(QStringLiteral("dadosr.lst"), LivroSemTabelas()))},
        {"a damaged book file", Container(Entrada(QStringLiteral("dadosr.lst"), danificado))},
        {"a later picture with a folder part",
         Container(bom + Entrada(QStringLiteral("a.img"), "bem") +
                   Entrada(QStringLiteral("../fora.img"), "mal"))},
        {"a later picture named like the pending folder",
         Container(bom + Entrada(QStringLiteral("a.img"), "bem") +
                   Entrada(QStringLiteral(".pendentes"), "mal"))},
        {"a later picture name no file system takes",
         Container(bom + Entrada(QStringLiteral("a.img"), "bem") +
                   Entrada(QString(200, QChar(0x20AC)), "mal"))},
        {"a book asking for a write-ahead log",
         Container(Entrada(QStringLiteral("dadosr.lst"), ComRegistroAntecipado(livro)))},
    };
    for (const auto& caso : casos) {
        Restauracao t;
        GravarBytes(t.arquivo, caso.arquivo);
        const auto antes = ArquivosDaPasta(t.pasta.Caminho());
        {
            // The block ends the object's life before the folder is compared, so working files
            // left after that would count as a change. Aplicar is not called: Preparar alone must
            // refuse.
            RestauracaoBackup restauracao(t.pasta.Caminho());
            EXPECT_EQ(restauracao.Preparar(t.arquivo), Preparo::Invalido) << caso.caso;
        }
        EXPECT_EQ(ArquivosDaPasta(t.pasta.Caminho()), antes) << caso.caso;
    }
}

}  // namespace
}  // namespace panelora
