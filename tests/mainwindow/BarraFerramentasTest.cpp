/*
 * Tests the tool bar as the user meets it: the labels that serve as buttons carry distinct tool
 * tips, and a click on the minimise button minimises the window. Both tests build their own window
 * and find the controls by name.
 */
#include "support/JanelaTeste.h"

#include <QLabel>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::JanelaTeste;

// The buttons the tool bar shows (their picture companions stay hidden).
QList<QLabel*> Botoes(const JanelaTeste& t) {
    // Direct children only, so labels nested deeper are not counted. isHidden() looks at the
    // label's own flag and does not depend on whether its parents are on screen.
    QList<QLabel*> botoes;
    for (QLabel* rotulo : t.Controle(QStringLiteral("picToolBar"))
                              ->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (!rotulo->isHidden()) botoes << rotulo;
    return botoes;
}

TEST(BarraFerramentas, EveryButtonSaysWhatItDoesInItsOwnWords) {
    JanelaTeste t;
    t.janela->show();
    const QList<QLabel*> botoes = Botoes(t);
    ASSERT_EQ(botoes.size(), 11);
    QSet<QString> dicas;
    for (const QLabel* botao : botoes) {
        EXPECT_FALSE(botao->toolTip().trimmed().isEmpty()) << botao->objectName().toStdString();
        dicas << botao->toolTip();
    }
    // The set drops repeated texts, so a shared tool tip makes it smaller than the number of
    // buttons.
    EXPECT_EQ(dicas.size(), 11) << "two buttons share a tool tip";
}

TEST(BarraFerramentas, MinimiseButtonMinimisesTheWindow) {
    JanelaTeste t;
    t.janela->show();
    QWidget* botao = t.Controle(QStringLiteral("imgMinimize"));
    // Clicks at the button's centre through the native window, so anything lying over the button
    // would take the click instead.
    QTest::mouseClick(t.janela->windowHandle(), Qt::LeftButton, {},
                      botao->mapTo(t.janela.get(), botao->rect().center()));
    // windowState() is a set of flags, so the one bit is tested rather than the whole value.
    EXPECT_TRUE(t.janela->windowState() & Qt::WindowMinimized);
}

}  // namespace
}  // namespace panelora
