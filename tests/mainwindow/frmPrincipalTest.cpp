/*
 * Checks the main window's own behaviour: its start state, its outline, the tip, the button
 * highlights, switching between screens and leaving. Each test builds a fresh JanelaTeste and
 * works on the real widgets, found by name, with simulated mouse events. Message boxes, opened
 * addresses and the program's end are recorded or thrown by the test support, so nothing leaves
 * the process.
 */
#include "core/PainelTela.h"
#include "support/JanelaTeste.h"

#include <QLabel>
#include <QMouseEvent>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::JanelaTeste;

// Compares pixels, since two labels can show the same picture through different pixmap objects.
bool MesmaImagem(const QLabel* a, const QLabel* b) {
    return a->pixmap().toImage() == b->pixmap().toImage();
}

TEST(frmPrincipal, StartsWithNoScreenOpen) {
    JanelaTeste t;
    t.janela->show();
    EXPECT_EQ(t.janela->size(), QSize(751, 520));
    EXPECT_EQ(t.janela->windowTitle(), QStringLiteral("Panelora"));
    EXPECT_TRUE(t.janela->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(t.Controle<QLabel>(QStringLiteral("lblEntrada"))->text(),
              QStringLiteral("Panelora 2005"));
    // isHidden looks at the widget's own state and not at its parents', so each name is judged by
    // itself.
    for (const char* nome : {"picTitulo", "picMsg"})
        EXPECT_TRUE(t.Controle(QString::fromLatin1(nome))->isHidden()) << nome;
    for (const char* nome : {"picFundo", "picToolBar", "lblDica", "lblCreditos", "imgBrasil"})
        EXPECT_FALSE(t.Controle(QString::fromLatin1(nome))->isHidden()) << nome;
    EXPECT_EQ(t.Controle(QStringLiteral("lblCreditos"))->geometry(), QRect(334, 489, 360, 13));
}

TEST(frmPrincipal, BuildsEachScreenOnItsFirstOpening) {
    JanelaTeste t;
    t.janela->show();
    const struct {
        const char* chave;
        const char* painel;
    } telas[] = {{"ListaReceitas", "picLstReceitas"},
                 {"PesquisaReceitas", "picPesReceita"},
                 {"DetalheReceitas", "picDetReceita"}};
    // Goes through findChild because a missing panel is the expected result here and comes back as
    // null.
    for (const auto& tela : telas)
        EXPECT_FALSE(t.janela->findChild<QWidget*>(QString::fromLatin1(tela.painel)))
            << tela.painel << " waits for its opening";
    for (const auto& tela : telas) {
        t.janela->MostrarTela(QString::fromLatin1(tela.chave));
        EXPECT_TRUE(t.Controle(QString::fromLatin1(tela.painel))->isVisible()) << tela.painel;
        // At 96 dots per inch a pixel is 15 twips, so 135 / 15 = 9.
        EXPECT_EQ(t.Controle(QString::fromLatin1(tela.painel))->x(), 9) << "at 135 twips";
    }
}

TEST(frmPrincipal, OutlineIsTheBackgroundPicture) {
    JanelaTeste t;
    t.janela->show();
    EXPECT_EQ(t.janela->mask(), QRegion(3, 3, 745, 516));

    // A small outline that the window would never compute itself, so any recalculation while
    // minimised would show up as a changed mask.
    t.janela->setMask(QRegion(0, 0, 10, 10));
    t.janela->showMinimized();
    t.janela->AjustarRegiaoJanela();
    EXPECT_EQ(t.janela->mask(), QRegion(0, 0, 10, 10)) << "a minimised window keeps its outline";
}

TEST(frmPrincipal, ShowsATipThatChangesFromStartToStartAndNamesItsSite) {
    QSet<QString> vistas;
    // Fixed seeds make every run see the same tips. The set keeps only distinct ones, so 40 starts
    // must give at least 8 different texts.
    for (unsigned semente = 1; semente <= 40; ++semente) {
        JanelaTeste t(semente);
        const QString dica = t.Controle<QLabel>(QStringLiteral("lblDica"))->text();
        EXPECT_FALSE(dica.isEmpty());
        vistas.insert(dica);
    }
    EXPECT_GE(vistas.size(), 8) << "another start, most often another tip";
    EXPECT_TRUE(std::any_of(vistas.begin(), vistas.end(), [](const QString& dica) {
        return dica.contains(QStringLiteral("http://exemplo.com.br"));
    })) << "the window's site address reaches the tip that names it";
}

TEST(frmPrincipal, HighlightsOnlyTheButtonUnderTheMouse) {
    JanelaTeste t;
    t.janela->show();
    auto* lista = t.Controle<QLabel>(QStringLiteral("imgLstRcta"));
    auto* novo = t.Controle<QLabel>(QStringLiteral("imgDetRcta"));
    // The Norm and Over pictures are held by labels of their own, and a button's state is told by
    // which of the two it currently matches.
    auto imagem = [&](const char* nome) { return t.Controle<QLabel>(QString::fromLatin1(nome)); };

    QTest::mouseMove(lista, QPoint(10, 10));
    EXPECT_TRUE(MesmaImagem(lista, imagem("imgLstRctaOver")));
    QTest::mouseMove(novo, QPoint(10, 10));
    EXPECT_TRUE(MesmaImagem(novo, imagem("imgDetRctaOver")));
    EXPECT_TRUE(MesmaImagem(lista, imagem("imgLstRctaNorm")));
    // Moving onto the background has to restore the last button, with no other button taking the
    // highlight.
    QTest::mouseMove(t.Controle(QStringLiteral("picFundo")), QPoint(300, 120));
    EXPECT_TRUE(MesmaImagem(novo, imagem("imgDetRctaNorm")));
    // Guards the checks above: if both pictures were equal, they would pass without any
    // highlighting.
    EXPECT_FALSE(MesmaImagem(imagem("imgDetRctaNorm"), imagem("imgDetRctaOver")))
        << "the two pictures of a button differ";
}

// Opening the search over the list leaves the list open but shrinks it to 3780 twips. The first
// close removes the search and gives the list its 6540 twips back; the second closes the list, and
// with no screen left the title strip goes too.
TEST(frmPrincipal, ScreenSwitchShowsTheTitleStripAndVoltarClosesIt) {
    JanelaTeste t;
    t.janela->show();
    t.janela->MostrarTela(QStringLiteral("ListaReceitas"));
    t.janela->MostrarTela(QStringLiteral("PesquisaReceitas"));
    EXPECT_TRUE(t.Controle(QStringLiteral("picPesReceita"))->isVisible());
    EXPECT_EQ(t.Controle<PainelTela>(QStringLiteral("picLstReceitas"))->AlturaTwips(), 3780);
    EXPECT_EQ(t.Controle<QLabel>(QStringLiteral("lblTitulo"))->text(),
              QStringLiteral(" Pesquisa de Receitas "));
    EXPECT_TRUE(t.Controle(QStringLiteral("picTitulo"))->isVisible());

    QTest::mouseClick(t.Controle(QStringLiteral("lblFechar")), Qt::LeftButton);
    EXPECT_TRUE(t.Controle(QStringLiteral("picPesReceita"))->isHidden());
    EXPECT_TRUE(t.Controle(QStringLiteral("picLstReceitas"))->isVisible());
    EXPECT_EQ(t.Controle<PainelTela>(QStringLiteral("picLstReceitas"))->AlturaTwips(), 6540);
    QTest::mouseClick(t.Controle(QStringLiteral("lblFechar")), Qt::LeftButton);
    EXPECT_TRUE(t.Controle(QStringLiteral("picTitulo"))->isHidden());
}

TEST(frmPrincipal, ExitEndsAtOnceAndCreditsOpenTheSite) {
    JanelaTeste t;
    t.janela->show();
    // More than one label is called lblUrl, so the one wanted is picked by its position, here the
    // second.
    QTest::mouseClick(t.janela->findChildren<QLabel*>(QStringLiteral("lblUrl")).at(1),
                      Qt::LeftButton);
    QTest::mouseClick(t.Controle(QStringLiteral("picVortanel")), Qt::LeftButton);
    // One entry for each of the two clicks, both with the same address.
    EXPECT_EQ(t.dialogos.abertosNoSistema, QStringList(2, QStringLiteral("http://exemplo.com.br")));
    // The test support throws in place of ending the process, so the exit can be observed and the
    // test can go on.
    EXPECT_THROW(QTest::mouseClick(t.Controle(QStringLiteral("imgSaida")), Qt::LeftButton),
                 teste::ProgramaEncerrado);
    EXPECT_TRUE(t.dialogos.caixas.empty()) << "no question before leaving";
}

}  // namespace
}  // namespace panelora
