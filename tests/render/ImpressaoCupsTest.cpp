// Run by impressao_cups.sh, which starts the print server and names its queue.
#include "render/JanelaImpressao.h"
#include "support/JanelaTeste.h"
#include "support/LivroTeste.h"

#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace panelora {
namespace {

TEST(ImpressaoCups, ARecipeFromTheListPrintsOnTheChosenQueue) {
    // The queue name comes from the environment; when it is unset or empty, the test stops at the
    // next line, before any window is shown.
    const QString fila = qEnvironmentVariable("PANELORA_FILA_CUPS");
    ASSERT_FALSE(fila.isEmpty());
    teste::JanelaTeste t;
    t.janela->show();
    teste::Guardar(t.janela->Livro(),
                   teste::ReceitaTeste(u"Bolo de Fubá da Fila"_qs, {u"fubá"_qs}));
    QTest::mouseClick(t.Controle(u"imgLstRcta"_qs), Qt::LeftButton);
    t.Controle<QTreeView>(u"lstVwReceitas"_qs)->selectAll();
    QStringList vistas;
    // The responder is queued before the click, because it has to run inside the modal loop that
    // the click starts. It writes into vistas by reference, which is read once the click has
    // returned.
    teste::AoAbrirImpressao([&](frmImpressao& janela) {
        auto* lista = janela.findChild<QComboBox*>(u"cmbImpressora"_qs);
        for (int i = 0; i < lista->count(); ++i) vistas << lista->itemText(i);
        lista->setCurrentIndex(lista->findText(fila));
        janela.cmdImprimir_Click();
    });
    QTest::mouseClick(t.Controle(u"imgImpressao"_qs), Qt::LeftButton);

    EXPECT_TRUE(vistas.contains(fila));
    EXPECT_EQ(vistas.last(), u"Arquivo PDF"_qs);
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(t.dialogos.caixas[0].texto, u"Documento Impresso com Sucesso"_qs);
    // The queue entry prints without asking for a file name, unlike the PDF entry at the end of
    // the list.
    EXPECT_TRUE(t.dialogos.titulosArquivo.isEmpty());
}

}  // namespace
}  // namespace panelora
