#include "core/ArquivoFigura.h"
#include "support/JanelaTeste.h"
#include "support/LivroTeste.h"

#include <QFileInfo>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

void Clicar(JanelaTeste& t, const char* botao) {
    QTest::mouseClick(t.Controle(QString::fromLatin1(botao)), Qt::LeftButton);
}

TEST(PacoteJanela, TheButtonWantsTheListThenPacksItsSelection) {
    JanelaTeste t;
    t.janela->show();
    Guardar(t.janela->Livro(), ReceitaTeste(QStringLiteral("Bolo"), {QStringLiteral("sal")}));
    Guardar(t.janela->Livro(), ReceitaTeste(QStringLiteral("Pão"), {QStringLiteral("sal")}));
    const QString pacote = t.pasta.Caminho() + QStringLiteral("PacoteReceita.pn$");

    Clicar(t, "imgTransmit");
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(t.dialogos.caixas[0].icone, IconeMensagem::Critico);
    EXPECT_EQ(t.janela->Historico().TipoAtual(), TipoTela::Listagem) << "the list came up";
    EXPECT_FALSE(QFileInfo::exists(pacote));

    t.Controle<QTreeView>(QStringLiteral("lstVwReceitas"))->selectAll();
    Clicar(t, "imgTransmit");
    EXPECT_EQ(t.dialogos.caixas.size(), 1u) << "no message when the package is made";
    EXPECT_TRUE(QFileInfo(pacote).size() > 0);
}

}  // namespace
}  // namespace panelora
