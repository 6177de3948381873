/*
 * Checks that backing up, restoring and undoing a restore keep the book intact, mostly by running
 * commands on a book in a test folder and then comparing database bytes, recipe counts and
 * messages. Each run hands back its status, output and errors in a Saida. Between runs the tests
 * change or read the same book through t.livro and t.banco, so the order of save, backup, change
 * and restore decides what each check means. One test only parses arguments and touches no book.
 */
#include "LivroCli.h"
#include "cli/ArgumentosCli.h"
#include "livro/LivroReceitas.h"
#include "support/ArquivosTeste.h"
#include "support/LivroTeste.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::BytesArquivo;
using teste::LivroCli;
using teste::PastaTeste;
using teste::Saida;

// Gives only the path and creates nothing, so the file exists once a test has written it. The name
// is appended directly, which relies on Caminho() ending in a separator.
QString Backup(const LivroCli& t) {
    return t.pasta.Caminho() + QStringLiteral("copia.bck");
}

TEST(BackupCli, BacksUpAndRestoresOnlyWhenTheQuestionIsAnsweredYes) {
    LivroCli t;
    teste::Guardar(t.livro, teste::ReceitaTeste(QStringLiteral("Bolo"), {QStringLiteral("ovo")}));
    const Saida backup = t.Rodar({QStringLiteral("backup"), Backup(t)});
    EXPECT_EQ(backup.status, 0) << backup.erros.toStdString();
    EXPECT_EQ(backup.saida, u"Cópia de Segurança Realizada com Sucesso!\n");
    EXPECT_EQ(backup.erros, u"") << "no progress when standard error is not a terminal";

    // Saved after the backup, so the book holds two recipes and the copy one; the counts below
    // tell them apart.
    teste::Guardar(t.livro, teste::ReceitaTeste(QStringLiteral("Torta"), {QStringLiteral("ovo")}));
    // Taken with both recipes stored and used twice: a refused restore must leave these exact
    // bytes, and an accepted one must keep them in the .anterior file.
    const QByteArray depois = BytesArquivo(t.pasta.CaminhoBanco());
    // An explicit no, an input that ends without an answer and a bare Enter all mean no, in line
    // with the capital N in [s/N].
    for (const QByteArray& resposta : {QByteArray("n\n"), QByteArray(), QByteArray("\n")}) {
        const Saida nao = t.Rodar({QStringLiteral("restaurar"), Backup(t)}, resposta);
        EXPECT_EQ(nao.status, 1) << resposta.toStdString();
        EXPECT_TRUE(nao.erros.startsWith(u"Você Confirma Restauração da Cópia de Segurança?"));
        // The question counts the recipes in the copy, 1, not the 2 in the current book.
        EXPECT_TRUE(nao.erros.contains(u", com 1 receita. [s/N] ")) << nao.erros.toStdString();
        EXPECT_EQ(BytesArquivo(t.pasta.CaminhoBanco()), depois) << resposta.toStdString();
    }

    const Saida sim = t.Rodar({QStringLiteral("restaurar"), Backup(t)}, "s\n");
    EXPECT_EQ(sim.status, 0) << sim.erros.toStdString();
    EXPECT_EQ(sim.saida,
              u"Restauração da Cópia de Segurança Realizada com Sucesso!\n\n"
              u"O livro substituído e suas figuras foram guardados. Para voltar a "
              u"eles, feche o Panelora e execute: panelora-cli restaurar --desfazer\n");
    // One recipe is left, read through the book object that already existed before the restore.
    EXPECT_EQ(t.livro.LinhasLista({}, u',').Tamanho(), 1u);
    EXPECT_EQ(BytesArquivo(t.pasta.CaminhoBanco() + QStringLiteral(".anterior")), depois);
}

// Undoing swaps the current and the replaced book, so the recipe count goes 2 before the restore,
// 1 after it, 2 after the first undo and 1 again after the second.
TEST(BackupCli, UndoingARestoreBringsTheReplacedBookBackAndUndoingAgainRedoesIt) {
    LivroCli t;
    const Saida nada = t.Rodar({QStringLiteral("restaurar"), QStringLiteral("--desfazer")});
    EXPECT_EQ(nada.status, 1);
    EXPECT_EQ(nada.erros, u"Não há restauração a desfazer.\n");

    teste::Guardar(t.livro, teste::ReceitaTeste(QStringLiteral("Bolo"), {QStringLiteral("ovo")}));
    ASSERT_EQ(t.Rodar({QStringLiteral("backup"), Backup(t)}).status, 0);
    teste::Guardar(t.livro, teste::ReceitaTeste(QStringLiteral("Torta"), {QStringLiteral("ovo")}));
    ASSERT_EQ(t.Rodar({QStringLiteral("restaurar"), Backup(t), QStringLiteral("--sim")}).status, 0);
    ASSERT_EQ(t.livro.LinhasLista({}, u',').Tamanho(), 1u);

    const Saida desfeita = t.Rodar({QStringLiteral("restaurar"), QStringLiteral("--desfazer")});
    EXPECT_EQ(desfeita.status, 0) << desfeita.erros.toStdString();
    EXPECT_TRUE(desfeita.saida.startsWith(u"Restauração desfeita")) << desfeita.saida.toStdString();
    EXPECT_EQ(t.livro.LinhasLista({}, u',').Tamanho(), 2u);
    ASSERT_EQ(t.Rodar({QStringLiteral("restaurar"), QStringLiteral("--desfazer")}).status, 0);
    EXPECT_EQ(t.livro.LinhasLista({}, u',').Tamanho(), 1u);
}

TEST(BackupCli, ABadBackupFailsWithThePartsTextAndReplacesNothing) {
    LivroCli t;
    const QByteArray livro = BytesArquivo(t.pasta.CaminhoBanco());
    QFile lixo(Backup(t));
    ASSERT_TRUE(lixo.open(QIODevice::WriteOnly));
    lixo.write("lixo");
    // Closing writes out what QFile still buffers before the command reads the file.
    lixo.close();
    const struct {
        QString arquivo;
        const char16_t* erro;
    } casos[] = {{Backup(t), u"Arquivo de Cópia de Segurança Inválida!\n"},
                 {t.pasta.Caminho() + QStringLiteral("nao.bck"),
                  u"Arquivo de Cópia de Segurança Não Localizado!\n"}};
    for (const auto& caso : casos) {
        const Saida saida =
            t.Rodar({QStringLiteral("restaurar"), caso.arquivo, QStringLiteral("--sim")});
        EXPECT_EQ(saida.status, 1);
        EXPECT_EQ(saida.erros, caso.erro);
        EXPECT_EQ(BytesArquivo(t.pasta.CaminhoBanco()), livro);
    }
    // The folder sumiu was never created, so the backup cannot be written there.
    const Saida backup =
        t.Rodar({QStringLiteral("backup"), t.pasta.Caminho() + QStringLiteral("sumiu/b.bck")});
    EXPECT_EQ(backup.status, 1);
    EXPECT_TRUE(backup.erros.startsWith(u"Unidade/Diretório Indisponível no Momento!"));
}

TEST(BackupCli, ReadsTheFileAndOnlyRestoreTakesSim) {
    const ArgumentosCli restaurar = LerArgumentosCli(
        {QStringLiteral("restaurar"), QStringLiteral("a.bck"), QStringLiteral("--sim")});
    EXPECT_EQ(restaurar.comando, ComandoCli::Restaurar);
    EXPECT_EQ(restaurar.arquivo, u"a.bck");
    EXPECT_TRUE(restaurar.sim);
    EXPECT_FALSE(LerArgumentosCli({QStringLiteral("restaurar"), QStringLiteral("a.bck")}).sim);
    // The first argument that does not fit is the one named: backup takes no --sim, so it is
    // surplus there, while restaurar accepts it and stops at b.
    const std::pair<QStringList, const char16_t*> erros[] = {
        {{QStringLiteral("backup")}, u"Falta o arquivo de backup."},
        {{QStringLiteral("restaurar")}, u"Falta o arquivo de backup."},
        {{QStringLiteral("backup"), QStringLiteral("a.bck"), QStringLiteral("--sim")},
         u"Argumento a mais: --sim"},
        {{QStringLiteral("restaurar"), QStringLiteral("a.bck"), QStringLiteral("--sim"),
          QStringLiteral("b")},
         u"Argumento a mais: b"},
    };
    for (const auto& [argumentos, erro] : erros)
        EXPECT_EQ(LerArgumentosCli(argumentos).erroUso, erro)
            << argumentos.join(u' ').toStdString();
}

// A save killed after its commit left its picture pending; a backup must not go without it.
TEST(BackupCli, EveryVerbFirstFinishesThePictureChangesACrashLeftPending) {
    LivroCli t;
    const qint64 id = teste::Guardar(
        t.livro, teste::ReceitaTeste(QStringLiteral("Bolo"), {QStringLiteral("ovo")}));
    // Writes the picture's name straight into the row, without the save that would also put the
    // file in place; this is the state after a commit whose file step never ran.
    t.banco.ExecutarSQL(QStringLiteral("Update Receitas set Figura = 'F0000001.img' Where "
                                       "id_receitas = ?"),
                        {id});
    // The 7 matches the 7 in the staged file's name, which is what lets the next run take the
    // change as committed and finish it.
    t.banco.ExecutarSQL(QStringLiteral("PRAGMA user_version = 7"));
    const QString fotos = t.pasta.Caminho() + QStringLiteral("Fotos/");
    ASSERT_TRUE(QDir().mkpath(fotos + QStringLiteral(".pendentes")));
    QFile pendente(fotos + QStringLiteral(".pendentes/F0000001.img.7.novo"));
    ASSERT_TRUE(pendente.open(QIODevice::WriteOnly));
    pendente.write("figura");
    pendente.close();

    const Saida backup = t.Rodar({QStringLiteral("backup"), Backup(t)});
    ASSERT_EQ(backup.status, 0) << backup.erros.toStdString();
    EXPECT_EQ(BytesArquivo(fotos + QStringLiteral("F0000001.img")), "figura");
    EXPECT_FALSE(QFileInfo::exists(fotos + QStringLiteral(".pendentes")));
    // With the picture deleted from the book, only the copy inside the backup can bring it back.
    ASSERT_TRUE(QFile::remove(fotos + QStringLiteral("F0000001.img")));
    ASSERT_EQ(t.Rodar({QStringLiteral("restaurar"), Backup(t), QStringLiteral("--sim")}).status, 0);
    EXPECT_EQ(BytesArquivo(fotos + QStringLiteral("F0000001.img")), "figura") << "in the backup";
}

}  // namespace
}  // namespace panelora
