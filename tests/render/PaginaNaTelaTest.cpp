#include "core/Twips.h"
#include "editor/PainelDetalheReceita.h"
#include "render/PaginaReceita.h"
#include "render/VisaoPaginaReceita.h"
#include "support/JanelaTeste.h"
#include "support/LivroTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Guardar;
using teste::ReceitaTeste;

class PaginaNaTelaTest : public ::testing::Test {
  protected:
    PaginaNaTelaTest() { t.janela->show(); }

    // Lists the book and double-clicks the recipe's row, as the user does.
    void AbrirPelaLista(int linha = 0) {
        QTest::mouseClick(t.Controle(u"imgLstRcta"_qs), Qt::LeftButton);
        auto* lista = t.Controle<QTreeView>(u"lstVwReceitas"_qs);
        const QPoint ponto = lista->visualRect(lista->model()->index(linha, 0)).center();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, ponto);
    }

    CanvasPagina* Canvas() const { return t.Controle<CanvasPagina>(u"picViewDados"_qs); }
    QScrollBar* Barra() const { return t.Controle<QScrollBar>(u"vScrlPic"_qs); }
    QPushButton* Botao() const { return t.Controle<QPushButton>(u"cmdAlterarReceita"_qs); }

    teste::JanelaTeste t;
};

TEST_F(PaginaNaTelaTest, ADoubleClickShowsAShortRecipeAsAPageWithItsEditButton) {
    Guardar(t.janela->Livro(), ReceitaTeste(u"Bolo"_qs, {u"farinha"_qs}));
    AbrirPelaLista();

    EXPECT_FALSE(t.Controle(u"picView"_qs)->isHidden());
    EXPECT_FALSE(t.Controle(u"picDetReceita"_qs)->isHidden());
    EXPECT_TRUE(Canvas()->isVisible());
    // A short page: all of it in view, nothing to scroll.
    EXPECT_LT(Canvas()->height() * 15, kAlturaVisivelPagina);
    EXPECT_FALSE(Barra()->isEnabled());
    EXPECT_EQ(Barra()->maximum(), 0);
    EXPECT_TRUE(Botao()->isVisible());
    EXPECT_EQ(Botao()->parentWidget(), Canvas());
    EXPECT_EQ(Botao()->x(), Px(5800));
    // The button lies between the closing rule and the canvas's end, 450 twips apart.
    EXPECT_NEAR(Canvas()->height() - Botao()->y(), 450.0 / 15, 1);
    // Drawn at the screen's pixel ratio, then only shown.
    EXPECT_EQ(Canvas()->Imagem().devicePixelRatio(), Canvas()->devicePixelRatioF());
    EXPECT_NEAR(Canvas()->Imagem().height() / Canvas()->Imagem().devicePixelRatio(),
                Canvas()->height(), 1);

    // The page covers the editor's fields, their labels and option buttons too.
    QWidget* painel = t.Controle(u"picDetReceita"_qs);
    QWidget* visao = t.Controle(u"picView"_qs);
    for (const char* nome : {"lblNome", "lblTipo", "optIngredientes", "txtNome"}) {
        QWidget* campo = t.Controle(QString::fromLatin1(nome));
        QWidget* acima = painel->childAt(campo->mapTo(painel, campo->rect().center()));
        EXPECT_TRUE(acima == visao || visao->isAncestorOf(acima)) << nome;
    }

    // The editor's button opens the loaded recipe for changing.
    QTest::mouseClick(Botao(), Qt::LeftButton);
    EXPECT_TRUE(t.Controle(u"picView"_qs)->isHidden());
    EXPECT_EQ(t.Controle<QLineEdit>(u"txtNome"_qs)->text(), u"Bolo"_qs);
}

TEST_F(PaginaNaTelaTest, ALongRecipeScrollsByTheBarAndTheWheel) {
    Receita receita = ReceitaTeste(u"Sopa"_qs);
    QStringList linhas;
    for (int i = 0; i < 400; ++i) linhas << u"Mexa a panela sem parar, linha %1."_qs.arg(i);
    receita.modo = linhas.join(u"\r\n"_qs);
    receita.tipo = 1;  // came in a package: read only
    Guardar(t.janela->Livro(), receita);
    AbrirPelaLista();

    EXPECT_FALSE(Botao()->isVisible());
    EXPECT_TRUE(Barra()->isEnabled());
    // Taller than the bar's 16-bit values describe: capped.
    EXPECT_EQ(Barra()->maximum(), 32767);
    EXPECT_EQ(Barra()->value(), 0);
    Barra()->setValue(3000);
    EXPECT_EQ(Canvas()->y(), -200);
    EXPECT_TRUE(Canvas()->hasFocus());

    // One notch down moves a few lines, not a twentieth of the page.
    const QPointF ponto(100, 100);
    QWheelEvent roda(ponto, Canvas()->mapToGlobal(ponto), {}, {0, -120}, Qt::NoButton, {},
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(Canvas(), &roda);
    EXPECT_EQ(Barra()->value(), 3720);
    EXPECT_EQ(Canvas()->y(), -248);
}

}  // namespace
}  // namespace panelora
