/*
 * Puts symbolic links where a backup or restore is about to write and checks that the folder they
 * point to stays as it was. The first test takes one link per round: it builds a fresh book,
 * plants the link, runs the job through CopiaSeguranca with scripted dialog answers, tidies the
 * folder with AcertarPastaLivro and then compares. The second runs AcertarPastaLivro alone,
 * against a link posing as a restore that was already confirmed.
 */
#include "LivroBackupTeste.h"
#include "backup/AcertoPastaLivro.h"
#include "backup/BackupLivro.h"
#include "backup/CopiaSeguranca.h"
#include "livro/ArquivoTrabalho.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace panelora {
namespace {

using namespace teste;

// A link planted in the book folder, pointing at a file or folder outside it.
struct Plantio {
    const char* caso;
    const char* caminho;   // below the book folder
    bool pasta;            // whether it points at a folder
    bool backup;           // the job it waits for: a backup, else a restore
    const char* mensagem;  // the job stops with it; null: it goes on and replaces the link
};

// The order of the members matters: arquivo is built from destino, so destino must be declared
// first. The backup lies outside the book folder.
struct Livro : LivroComFiguras {
    CopiaSeguranca copia{contexto};
    QTemporaryDir destino;
    QString arquivo = destino.filePath(QStringLiteral("BackupPanelora.bck"));
};

TEST(LigacoesPlantadas, NoLinkInTheBookFolderLetsABackupOrARestoreWriteOutsideIt) {
    // The book folder is new in each round, so %1 holds its place here and arg fills it in at the
    // comparison.
    const QString inseguraRestore = TextoPastaInsegura(QStringLiteral("%1Restore"));
    const QString inseguraFotos = TextoPastaInsegura(QStringLiteral("%1Fotos"));
    const Plantio casos[] = {
        {"a picture the restore writes", "Fotos/F0000001.img", false, false, nullptr},
        {"the restore's working file", "Restore/~temp.rst", false, false, nullptr},
        {"the book kept for undoing", "dadosr.lst.anterior", false, false, nullptr},
        {"the pictures kept for undoing", "Fotos.anterior", true, false, nullptr},
        {"the restore's folder", "Restore", true, false, "Restore"},
        {"the pictures' folder", "Fotos", true, false, "Fotos"},
        {"the backup's working file", "Backup/~temp.bck", false, true, nullptr},
        {"the backup's folder", "Backup", true, true, "Unidade/Diretório Indisponível no Momento!"},
    };
    for (const Plantio& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Livro t;
        if (!caso.backup) {
            // A restore needs a backup made before the link is planted. The live picture is then
            // changed to 900 bytes, so it can be told from the 5000 bytes in the backup.
            ASSERT_TRUE(RealizarBackup(t.livro, t.arquivo, t.progresso));
            GravarBytes(t.Foto(QStringLiteral("F0000001.img")), BytesFigura(900, 8));
        }
        QTemporaryDir fora;
        const QString alvo = fora.filePath(QStringLiteral("alvo"));
        if (caso.pasta) {
            ASSERT_TRUE(QDir().mkdir(alvo));
            // Named like a picture in the backup, so a restore that followed the link would
            // overwrite it and the comparison would show it.
            GravarBytes(alvo + QStringLiteral("/F0000001.img"), "de fora");
        } else {
            GravarBytes(alvo, "de fora");
        }
        const QString link = t.Arquivo(QString::fromLatin1(caso.caminho));
        QDir().mkpath(QFileInfo(link).path());
        // QFile::link does not replace what already exists, so the file or folder at that place
        // has to go first.
        caso.pasta ? QDir(link).removeRecursively() : QFile::remove(link);
        ASSERT_TRUE(QFile::link(alvo, link));
        const auto antes = ArquivosDaPasta(fora.path());

        t.dialogos.arquivosEscolhidos = {t.arquivo};
        t.dialogos.respostas = {true};
        caso.backup ? t.copia.imgBackup_Click() : t.copia.imgRestore_Click();
        // Run within the same round, so that tidying the folder after the job is held to the same
        // rule as the job.
        AcertarPastaLivro(t.pasta.Caminho());

        EXPECT_EQ(ArquivosDaPasta(fora.path()), antes) << "nothing outside changed";
        ASSERT_FALSE(t.dialogos.caixas.empty());
        const QString mostrada = t.dialogos.caixas.back().texto;
        if (caso.mensagem) {
            // "Restore" and "Fotos" in the table are keys for the texts that name the folder;
            // another value is the message itself.
            const QString esperada = QString::fromUtf8(caso.mensagem) == u"Restore"
                                         ? inseguraRestore.arg(t.pasta.Caminho())
                                     : QString::fromUtf8(caso.mensagem) == u"Fotos"
                                         ? inseguraFotos.arg(t.pasta.Caminho())
                                         : QString::fromUtf8(caso.mensagem);
            EXPECT_EQ(mostrada, esperada);
            EXPECT_TRUE(QFileInfo(link).isSymLink()) << "left for the user to see";
        } else {
            EXPECT_TRUE(mostrada.contains(u"Sucesso")) << mostrada.toStdString();
            // The string_view makes this compare characters; two plain char pointers would compare
            // addresses.
            if (caso.caminho == std::string_view("Fotos/F0000001.img")) {
                EXPECT_FALSE(QFileInfo(link).isSymLink());
                EXPECT_EQ(BytesArquivo(link), BytesFigura(5000, 1));
            }
        }
    }
}

// Only a restore's own rename makes Restore/confirmada; a link there is not followed.
TEST(LigacoesPlantadas, ALinkWhereAConfirmedRestoreWouldWaitIsRemovedAtTheNextStart) {
    LivroComFiguras t;
    QTemporaryDir fora;
    // A list and the picture it names give a start that followed the link something to bring into
    // Fotos.
    GravarBytes(fora.filePath(QStringLiteral(".nomes")), "+F0000001.img\n");
    GravarBytes(fora.filePath(QStringLiteral("F0000001.img")), "de fora");
    const auto antes = ArquivosDaPasta(fora.path());
    const auto fotos = ArquivosDaPasta(PastaFotos(t.pasta.Caminho()));
    ASSERT_TRUE(QDir(t.pasta.Caminho()).mkdir(QStringLiteral("Restore")));
    ASSERT_TRUE(QFile::link(fora.path(), t.Arquivo(QStringLiteral("Restore/confirmada"))));
    AcertarPastaLivro(t.pasta.Caminho());
    EXPECT_EQ(ArquivosDaPasta(fora.path()), antes);
    EXPECT_EQ(ArquivosDaPasta(PastaFotos(t.pasta.Caminho())), fotos);
    EXPECT_FALSE(QFileInfo::exists(t.Arquivo(QStringLiteral("Restore"))));
}

}  // namespace
}  // namespace panelora
