/*
 * Checks what the user is asked and told around a backup or a restore, and what is on disk
 * afterwards. Each test queues file choices and answers in the scripted dialogs, calls the click
 * handlers directly, and reads back the titles, filters, folders and message boxes recorded.
 * Refused or cancelled actions are checked by comparing the whole book folder with a copy of its
 * contents taken before.
 */
#include "LivroBackupTeste.h"
#include "backup/CopiaSeguranca.h"
#include "core/PastasUsuario.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

const QString kInvalida = QStringLiteral("Arquivo de Cópia de Segurança Inválida!");

// The book with pictures, plus the object under test and a folder outside the book's. The order of
// the members matters: the spy needs copia built first, and arquivo takes its path from destino.
struct Tela : LivroComFiguras {
    CopiaSeguranca copia{contexto};
    QSignalSpy restaurado{&copia, &CopiaSeguranca::LivroRestaurado};
    QTemporaryDir destino;
    QString arquivo = destino.filePath(QStringLiteral("BackupPanelora.bck"));
};

TEST(CopiaSeguranca, BackupAsksWhereWithTheProposedNameAndTellsTheOutcome) {
    Tela t;
    // The second path lies in a folder that was not created, so the second backup has nowhere to
    // write.
    t.dialogos.arquivosEscolhidos = {t.arquivo, t.destino.filePath(QStringLiteral("sumiu/b.bck"))};
    t.copia.imgBackup_Click();
    // Checked after the first click only, while each list still holds a single entry.
    EXPECT_EQ(t.dialogos.titulosArquivo,
              QStringList{QStringLiteral("Salvar Arquivo de Backup do Panelora 2005")});
    EXPECT_EQ(t.dialogos.filtrosArquivo, QStringList{QStringLiteral("Arquivos de Backups|*.bck")});
    EXPECT_EQ(t.dialogos.pastasArquivo,
              QStringList{PastaDocumentos() + QStringLiteral("Panelora-2005-06-01.bck")})
        << "dated by the context's clock, in the user's documents";
    EXPECT_TRUE(Entradas(ConteudoBackup(t.arquivo)));

    t.copia.imgBackup_Click();
    ASSERT_EQ(t.dialogos.caixas.size(), 2u);
    EXPECT_EQ(t.dialogos.caixas[0].texto, u"Cópia de Segurança Realizada com Sucesso!");
    EXPECT_EQ(t.dialogos.caixas[0].icone, IconeMensagem::Nenhum);
    EXPECT_EQ(t.dialogos.caixas[1].texto, u"Unidade/Diretório Indisponível no Momento!");
    EXPECT_EQ(t.dialogos.caixas[1].icone, IconeMensagem::Critico);
    // One for the backup that worked and one for the one that failed.
    EXPECT_EQ(t.progresso.concluidos, 2) << "the panel is put away either way";
    EXPECT_FALSE(t.processamento.blnProcessando());
}

TEST(CopiaSeguranca, ABackupInsideTheBookFolderIsWarnedAgainst) {
    for (bool aiMesmo : {false, true}) {
        Tela t;
        const QString dentro = t.pasta.Caminho() + QStringLiteral("Backup/dentro.bck");
        // The second path is taken only when the warning is answered with No; with Yes the first
        // one is used and t.arquivo must not appear.
        t.dialogos.arquivosEscolhidos = {dentro, t.arquivo};
        t.dialogos.respostas = {aiMesmo};
        t.copia.imgBackup_Click();
        ASSERT_FALSE(t.dialogos.caixas.empty());
        const CaixaMostrada& aviso = t.dialogos.caixas.front();
        EXPECT_EQ(aviso.texto,
                  QStringLiteral("A cópia de segurança ficaria dentro da pasta do livro de "
                                 "receitas:\n") +
                      t.pasta.Caminho() +
                      QStringLiteral("\n\nSe o livro se perder, a cópia se perde com ele. "
                                     "Deseja salvá-la aí mesmo assim?"));
        EXPECT_TRUE(aviso.pergunta);
        // Enter pressed without reading must not choose the risky folder.
        EXPECT_FALSE(aviso.simPadrao);
        EXPECT_EQ(QFile::exists(dentro), aiMesmo);
        EXPECT_EQ(QFile::exists(t.arquivo), !aiMesmo) << "No asks for another place";
        EXPECT_EQ(t.dialogos.caixas.back().texto, u"Cópia de Segurança Realizada com Sucesso!");
    }
}

TEST(CopiaSeguranca, ACancelledDialogOrANameWithoutAFolderDoesNothing) {
    // An empty name is what a cancelled dialog gives; the other is a bare file name with no folder
    // before it.
    for (const QString& escolha : {QString(), QStringLiteral("BackupPanelora.bck")}) {
        Tela t;
        const auto antes = ArquivosDaPasta(t.pasta.Caminho());
        t.dialogos.arquivosEscolhidos = {escolha};
        t.copia.imgBackup_Click();
        // The choice is queued again so that the restore meets the same name as the backup did.
        t.dialogos.arquivosEscolhidos = {escolha};
        t.copia.imgRestore_Click();
        EXPECT_TRUE(t.dialogos.caixas.empty());
        // No progress text means the work was not even begun.
        EXPECT_TRUE(t.progresso.textos.empty());
        EXPECT_EQ(ArquivosDaPasta(t.pasta.Caminho()), antes);
    }
}

TEST(CopiaSeguranca, RestoreAsksForTheFileAndConfirmsWithNoAsTheDefault) {
    Tela t;
    t.dialogos.arquivosEscolhidos = {t.arquivo};
    t.copia.imgBackup_Click();
    // Saved after the backup, so the book now has six recipes and the copy five. This tells the
    // two apart, both in the question and after the restore.
    Guardar(t.livro, ReceitaTeste(QStringLiteral("Depois"), {QStringLiteral("sal")}));
    // The backup's own records are dropped, so the counts and lists below speak of the restore
    // alone.
    t.dialogos.caixas.clear();
    t.dialogos.titulosArquivo.clear();
    t.dialogos.filtrosArquivo.clear();
    t.dialogos.pastasArquivo.clear();
    const auto antes = ArquivosDaPasta(t.pasta.Caminho());

    // No, and the unanswered question that defaults to it: nothing changes, nothing is said.
    t.dialogos.arquivosEscolhidos = {t.arquivo};
    t.dialogos.respostas = {false};
    t.copia.imgRestore_Click();
    EXPECT_EQ(t.dialogos.titulosArquivo,
              QStringList{QStringLiteral("Selecione o Arquivo de Backup do Panelora 2005")});
    EXPECT_EQ(t.dialogos.filtrosArquivo, QStringList{QStringLiteral("Arquivos de Backups|*.bck")});
    EXPECT_EQ(t.dialogos.pastasArquivo, QStringList{PastaDocumentos()});
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    // The date shown is the file's own modification time, not that of the fixed clock that dates
    // the proposed name.
    const QString data = QFileInfo(t.arquivo).lastModified().toString(u"dd/MM/yyyy 'às' HH:mm");
    // Five recipes, not six: the count comes from the copy and not from the open book.
    EXPECT_EQ(t.dialogos.caixas[0].texto,
              QStringLiteral("Você Confirma Restauração da Cópia de Segurança?\n\nCópia de ") +
                  data + QStringLiteral(", com 5 receitas."));
    EXPECT_TRUE(t.dialogos.caixas[0].pergunta);
    EXPECT_FALSE(t.dialogos.caixas[0].simPadrao);
    EXPECT_EQ(ArquivosDaPasta(t.pasta.Caminho()), antes);
    EXPECT_EQ(t.restaurado.count(), 0);

    t.dialogos.arquivosEscolhidos = {t.arquivo};
    t.dialogos.respostas = {true};
    t.copia.imgRestore_Click();
    // The box from the refused attempt is still in the list at index 0, so the confirmed one adds
    // its question at 1 and its outcome at 2.
    ASSERT_EQ(t.dialogos.caixas.size(), 3u);
    EXPECT_EQ(t.dialogos.caixas[2].texto,
              u"Restauração da Cópia de Segurança Realizada com Sucesso!\n\n"
              u"O livro substituído e suas figuras foram guardados. Para voltar a eles, feche o "
              u"Panelora e execute: panelora-cli restaurar --desfazer");
    EXPECT_EQ(t.dialogos.caixas[2].icone, IconeMensagem::Nenhum);
    // Still 0 after the No above, so the signal comes once and only for a restore that was carried
    // out.
    EXPECT_EQ(t.restaurado.count(), 1);
    EXPECT_EQ(t.livro.LinhasLista({}, u',').Tamanho(), 5u) << "the recipe saved later is gone";
    EXPECT_EQ(t.progresso.textos.last(), u"Realizando Restauração do Sistema...");
}

TEST(CopiaSeguranca, RestoreTellsAMissingOrInvalidFileBeforeAnyQuestion) {
    Tela t;
    const auto antes = ArquivosDaPasta(t.pasta.Caminho());
    GravarBytes(t.arquivo, "isto nao e um backup");
    // First a path where no file exists, then a file that exists but is not a backup.
    t.dialogos.arquivosEscolhidos = {t.destino.filePath(QStringLiteral("nao.bck")), t.arquivo};
    t.copia.imgRestore_Click();
    t.copia.imgRestore_Click();
    // Two clicks and two boxes, both of them errors, so neither click got as far as the
    // confirmation.
    ASSERT_EQ(t.dialogos.caixas.size(), 2u);
    EXPECT_EQ(t.dialogos.caixas[0].texto, u"Arquivo de Cópia de Segurança Não Localizado!");
    EXPECT_EQ(t.dialogos.caixas[0].icone, IconeMensagem::Critico);
    EXPECT_EQ(t.dialogos.caixas[1].texto, kInvalida);
    EXPECT_EQ(t.dialogos.caixas[1].icone, IconeMensagem::Critico);
    EXPECT_EQ(ArquivosDaPasta(t.pasta.Caminho()), antes);
    EXPECT_EQ(t.restaurado.count(), 0);
}

TEST(CopiaSeguranca, AClickWhileAnotherActionRunsIsTurnedAway) {
    Tela t;
    // A named object, so the busy mark lasts until the end of the test and covers both clicks.
    const MarcaOcupado ocupado(t.processamento);
    t.dialogos.arquivosEscolhidos = {t.arquivo, t.arquivo};
    t.copia.imgBackup_Click();
    t.copia.imgRestore_Click();
    // No title recorded means the clicks were refused before the file dialog, not after a choice
    // was made.
    EXPECT_TRUE(t.dialogos.titulosArquivo.empty());
}

}  // namespace
}  // namespace panelora
