/*
 * Tests which presses drag the frameless-style main window by its surface and when such a drag
 * ends. The fixture shows a window, turns a control's point into window coordinates and sends
 * press, move and release to the native window; JanelaSegue then tells by the window's position
 * whether it followed. The tests cover the Voltar label, the surfaces that drag and those that
 * don't, and a drag whose release went to another widget.
 */
#include "mainwindow/FaixaTitulo.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

// Readable failures for window positions.
inline void PrintTo(const QPoint& ponto, std::ostream* saida) {
    *saida << ponto.x() << ',' << ponto.y();
}

namespace panelora {
namespace {

// Presses, moves and releases reach the window as the window system delivers them, so the
// press grabs the mouse for the widget under it and unhandled presses travel up to picFundo.
class ArrastoJanelaTest : public ::testing::Test {
  protected:
    // windowHandle() is null until the widget has a native window, and showing it creates one, so
    // the helpers below depend on this order.
    ArrastoJanelaTest() {
        t.janela->show();
        t.janela->move(100, 100);
    }
    ~ArrastoJanelaTest() override {
        if (pressionado_) Soltar(*pressionado_);  // the next test starts with no button held
    }

    // A point of the control `nome`, in the window's coordinates.
    QPoint Ponto(const char* nome, QPoint local) const {
        // Taking the point relative to the control keeps the tests free of where that control sits
        // in the window.
        return t.Controle(QString::fromLatin1(nome))->mapTo(t.janela.get(), local);
    }
    void Pressionar(QPoint ponto) {
        QTest::mousePress(t.janela->windowHandle(), Qt::LeftButton, {}, ponto);
        // Kept so that the destructor can release the button where it went down if a test leaves
        // it held.
        pressionado_ = ponto;
    }
    void Soltar(QPoint ponto) {
        QTest::mouseRelease(t.janela->windowHandle(), Qt::LeftButton, {}, ponto);
        pressionado_.reset();
    }
    void Mover(QPoint ponto) { QTest::mouseMove(t.janela->windowHandle(), ponto); }
    // Whether the mouse, moved about with the button held or not, takes the window along.
    bool JanelaSegue(QPoint de) {
        // Only a change between here and the return counts, so earlier moves of the window don't
        // matter.
        const QPoint antes = t.janela->pos();
        // Two steps cover a quarter of the way to the centre. A starting point at the centre
        // itself would give a zero step and the answer false whatever the drag does.
        const QPoint passo = (t.janela->rect().center() - de) / 8;  // staying in the window
        Mover(de + passo);
        Mover(de + 2 * passo);
        return t.janela->pos() != antes;
    }

    teste::JanelaTeste t;
    // Where Pressionar put the button down, empty while it is up. Presses sent straight through
    // QTest are not recorded here.
    std::optional<QPoint> pressionado_;
};

TEST_F(ArrastoJanelaTest, VoltarActsOnceOnAReleaseInsideItAndStartsNoDrag) {
    t.janela->MostrarTela(QStringLiteral("ListaReceitas"));
    // The spy has to be connected before the press, since it counts only signals emitted after its
    // creation.
    QSignalSpy voltar(t.Controle<FaixaTitulo>(QStringLiteral("picTitulo")), &FaixaTitulo::Voltar);
    const QPoint fechar = Ponto("lblFechar", QPoint(50, 8));

    Pressionar(fechar);
    EXPECT_FALSE(JanelaSegue(fechar)) << "the press on Voltar dragged the window";
    Soltar(fechar);
    EXPECT_EQ(voltar.count(), 1);
    // The list was the only screen open, so going back leaves no title to show and the bar hides.
    EXPECT_TRUE(t.Controle(QStringLiteral("picTitulo"))->isHidden());
    EXPECT_FALSE(JanelaSegue(fechar)) << "the window follows the mouse after Voltar";
}

TEST_F(ArrastoJanelaTest, VoltarReleasedOutsideItDoesNothing) {
    t.janela->MostrarTela(QStringLiteral("ListaReceitas"));
    QSignalSpy voltar(t.Controle<FaixaTitulo>(QStringLiteral("picTitulo")), &FaixaTitulo::Voltar);
    const QPoint fechar = Ponto("lblFechar", QPoint(50, 8));
    // Far enough to leave the label, which still gets the release because the press grabbed the
    // mouse; it has to check the position itself.
    const QPoint fora = fechar + QPoint(-200, 150);

    Pressionar(fechar);
    Mover(fora);
    Soltar(fora);
    EXPECT_EQ(voltar.count(), 0);
    EXPECT_TRUE(t.Controle(QStringLiteral("picTitulo"))->isVisible());
    EXPECT_FALSE(JanelaSegue(fora));
}

// Points are local to the control named in the row and must hit that control itself, not a child
// lying over it.
TEST_F(ArrastoJanelaTest, OnlyTheBackgroundTheBigTitleAndTheBarThemselvesDragTheWindow) {
    const struct {
        const char* controle;
        QPoint local;
        bool arrasta;
    } casos[] = {
        {"picFundo", QPoint(300, 120), true}, {"lblEntrada", QPoint(370, 30), true},
        {"picToolBar", QPoint(65, 20), true},  // between the first two buttons
        {"lblDica", QPoint(270, 10), false},  {"picVortanel", QPoint(40, 20), false},
    };
    for (const auto& caso : casos) {
        const QPoint ponto = Ponto(caso.controle, caso.local);
        const QPoint antes = t.janela->pos();
        Pressionar(ponto);
        EXPECT_EQ(JanelaSegue(ponto), caso.arrasta) << caso.controle;
        Soltar(ponto);
        // Read again after the release because a row that drags has already moved the window; from
        // here on it must stay put.
        const QPoint solta = t.janela->pos();
        EXPECT_FALSE(JanelaSegue(ponto)) << caso.controle << ": the release ended no drag";
        EXPECT_EQ(t.janela->pos(), solta);
        if (!caso.arrasta) {
            // Compared with the position before the press, so for these rows nothing in the whole
            // sequence moved the window.
            EXPECT_EQ(t.janela->pos(), antes) << caso.controle;
        }
    }
}

TEST_F(ArrastoJanelaTest, ADragWhoseReleaseWentElsewhereEndsAtTheNextMove) {
    QWidget* fundo = t.Controle(QStringLiteral("picFundo"));
    const QPoint ponto(300, 120);
    // Sent to the widgets directly: picFundo gets the press but the window gets the release, so
    // picFundo still believes the button is down.
    QTest::mousePress(fundo, Qt::LeftButton, {}, ponto);
    QTest::mouseRelease(t.janela.get(), Qt::LeftButton, {}, fundo->mapTo(t.janela.get(), ponto));
    const QPoint antes = t.janela->pos();
    // Built by hand to state that no button is held, the one sign from which picFundo can tell
    // that its drag is over.
    QMouseEvent semBotao(QEvent::MouseMove, ponto + QPoint(40, 30),
                         fundo->mapToGlobal(ponto + QPoint(40, 30)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QApplication::sendEvent(fundo, &semBotao);
    EXPECT_EQ(t.janela->pos(), antes);
}

}  // namespace
}  // namespace panelora
