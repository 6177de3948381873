/*
 * Drives a backup and then a restore through the real window, with the file choices and answers
 * queued beforehand. The restore replaces the book, so the screens opened on the old one must be
 * hidden and the history emptied.
 */
#include "BackupTeste.h"
#include "support/JanelaTeste.h"
#include "support/LivroTeste.h"

#include <QTest>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

TEST(CopiaSegurancaJanela, TheToolBarBacksUpAndARestoreLeavesNoScreenToGoBackTo) {
    JanelaTeste t;
    t.janela->show();
    Guardar(t.janela->Livro(), ReceitaTeste(QStringLiteral("Bolo"), {QStringLiteral("ovo")}));
    const QString arquivo = t.pasta.Caminho() + QStringLiteral("copia.bck");
    // One path for each click: where to save, then what to restore.
    t.dialogos.arquivosEscolhidos = {arquivo, arquivo};
    // Kept in the book folder after the warning; then the restore confirmed.
    t.dialogos.respostas = {true, true};
    QTest::mouseClick(t.Controle(QStringLiteral("imgBackup")), Qt::LeftButton);
    ASSERT_TRUE(Entradas(ConteudoBackup(arquivo)));

    t.janela->imgLstRcta_Click();
    t.janela->imgPesRcta_Click();
    // Without screens in the history, the zero expected after the restore would prove nothing.
    ASSERT_GT(t.janela->Historico().intTelas(), 0);
    QTest::mouseClick(t.Controle(QStringLiteral("imgRestore")), Qt::LeftButton);
    // The folder warning, the backup's outcome, the restore's question and its outcome.
    ASSERT_EQ(t.dialogos.caixas.size(), 4u);
    EXPECT_TRUE(t.dialogos.caixas.back().texto.startsWith(
        u"Restauração da Cópia de Segurança Realizada com Sucesso!"));
    for (const char* painel : {"picLstReceitas", "picPesReceita", "picTitulo", "picMsg"})
        EXPECT_TRUE(t.Controle(QString::fromLatin1(painel))->isHidden()) << painel;
    EXPECT_EQ(t.janela->Historico().intTelas(), 0);
    EXPECT_FALSE(t.janela->Historico().TipoAtual());
}

}  // namespace
}  // namespace panelora
