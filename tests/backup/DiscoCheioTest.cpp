/*
 * Runs a backup onto a drive too small for it and checks that the failure is reported, that the
 * earlier backup keeps its bytes, and that no partial file remains on the drive or in the book
 * folder.
 */
#include "ContainersTeste.h"
#include "LivroBackupTeste.h"
#include "backup/CopiaSeguranca.h"
#include "support/UnidadePequena.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

TEST(DiscoCheio, ABackupThatDoesNotFitKeepsTheEarlierFileAndLeavesNoPartOfItself) {
    UnidadePequena unidade;
    // Skipped rather than failed, since without the small drive the disk would not fill up.
    if (!unidade.Montada())
        GTEST_SKIP() << "mounting a small tmpfs needs root; not run as root here";
    LivroComFiguras t;
    // Pictures of random bytes do not compress: far more than the drive holds.
    GravarBytes(t.Foto(QStringLiteral("F0000003.img")), Aleatorios(400 * 1024));
    const QString arquivo = unidade.Caminho(QStringLiteral("BackupPanelora.bck"));
    // Random bytes, so that any overwritten part would show in the comparison below.
    const QByteArray anterior = Aleatorios(20 * 1024);
    GravarBytes(arquivo, anterior);

    CopiaSeguranca copia(t.contexto);
    t.dialogos.arquivosEscolhidos = {arquivo};
    copia.imgBackup_Click();
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(t.dialogos.caixas[0].texto, u"Unidade/Diretório Indisponível no Momento!");
    EXPECT_EQ(t.dialogos.caixas[0].icone, IconeMensagem::Critico);
    EXPECT_EQ(BytesArquivo(arquivo), anterior);
    // The earlier file must be the only one there, so a leftover temporary file fails the test
    // too.
    EXPECT_EQ(unidade.Arquivos(), QStringList{QStringLiteral("BackupPanelora.bck")});
    EXPECT_FALSE(QFileInfo::exists(t.Arquivo(QStringLiteral("Backup"))));
}

}  // namespace
}  // namespace panelora
