/*
 * Shows stored recipes as a page and changes the servings in its combo box. A choice other than
 * the recipe's own redraws the page and reveals a button that saves the scaled recipe as a new
 * one, leaving the stored recipe alone. The recipe goes from the book to the panel, and the new id
 * comes back through the ReceitaGravada signal.
 */
#include "EditorTeste.h"
#include "editor/PorcoesPagina.h"
#include "render/VisaoPaginaReceita.h"
#include "support/LivroTeste.h"

#include <QPushButton>
#include <QSignalSpy>

namespace panelora {
namespace {

struct PorcoesPaginaTest : ::testing::Test {
    // The panel must be shown first, since a hidden widget cannot take the focus the key presses
    // need.
    PorcoesPaginaTest() { t.painel->show(); }

    qint64 GuardarBolo(std::optional<double> porcoes) {
        Receita bolo =
            teste::ReceitaTeste(u"Bolo"_qs, {u"2 xícaras (chá) de farinha"_qs, u"3 ovos"_qs});
        bolo.porcoes = porcoes;
        return teste::Guardar(t.livro, bolo);
    }
    void Mostrar(qint64 id) { t.painel->MostrarPagina(t.livro.LerReceita(id)); }
    QComboBox* Porcoes() const { return t.Controle<QComboBox>(u"cmbPorcoes"_qs); }
    QPushButton* Salvar() const { return t.Controle<QPushButton>(u"cmdSalvarNovaReceita"_qs); }
    // The cast is unchecked and relies on picViewDados being a CanvasPagina.
    QImage Pagina() const {
        return static_cast<CanvasPagina*>(t.Controle(u"picViewDados"_qs))->Imagem();
    }

    teste::EditorSozinho t;
};

TEST_F(PorcoesPaginaTest, OtherServingsRedrawThePageAndSaveAsANewRecipe) {
    const qint64 id = GuardarBolo(8);
    Mostrar(id);
    EXPECT_EQ(Porcoes()->currentText(), u"8 porções"_qs);
    EXPECT_TRUE(Salvar()->isHidden());
    const QImage antes = Pagina();

    Porcoes()->setFocus();
    // Going from 8 to 12 servings is a factor of 1.5, so 2 cups become 3 and 3 eggs become 4 1/2.
    for (int i = 0; i < 4; ++i) QTest::keyClick(Porcoes(), Qt::Key_Down);
    ASSERT_EQ(Porcoes()->currentText(), u"12 porções"_qs);
    EXPECT_NE(Pagina(), antes);
    ASSERT_FALSE(Salvar()->isHidden());

    // The spy must exist before the click; the signal's first argument is the id of the new
    // recipe.
    QSignalSpy gravada(t.painel.get(), &PainelDetalheReceita::ReceitaGravada);
    QTest::mouseClick(Salvar(), Qt::LeftButton);
    ASSERT_EQ(gravada.size(), 1);
    const std::optional<Receita> copia = t.livro.LerReceita(gravada[0][0].toLongLong());
    ASSERT_TRUE(copia);
    EXPECT_EQ(copia->nome, u"Bolo (12 porções)"_qs);
    EXPECT_EQ(copia->porcoes, 12);
    EXPECT_EQ(TextoLinha(copia->ingredientes[0]), u"3 xícaras (chá) de farinha"_qs);
    EXPECT_EQ(TextoLinha(copia->ingredientes[1]), u"4 1/2 ovos"_qs);
    // The stored recipe keeps its own servings and quantities.
    const std::optional<Receita> guardada = t.livro.LerReceita(id);
    EXPECT_EQ(guardada->porcoes, 8);
    EXPECT_EQ(TextoLinha(guardada->ingredientes[1]), u"3 ovos"_qs);
}

TEST_F(PorcoesPaginaTest, ARecipeWithoutServingsOffersFactorsAndOpensAtItsOwn) {
    const qint64 id = GuardarBolo(std::nullopt);
    Mostrar(id);
    QStringList textos;
    for (int i = 0; i < Porcoes()->count(); ++i) textos << Porcoes()->itemText(i);
    // With no servings to count from, the box offers plain factors, and ×1 is the recipe as
    // stored.
    EXPECT_EQ(textos, (QStringList{u"×½"_qs, u"×1"_qs, u"×2"_qs, u"×3"_qs, u"×4"_qs}));
    EXPECT_EQ(Porcoes()->currentText(), u"×1"_qs);

    // Another recipe opens at its own servings, whatever the last one was shown at.
    QTest::keyClick(Porcoes(), Qt::Key_Down);
    // The key press above moved the box off ×1, so this shows that the choice is not carried over.
    // A fractional 2.5 is written with a decimal comma.
    Mostrar(GuardarBolo(2.5));
    EXPECT_EQ(Porcoes()->currentText(), u"2,5 porções"_qs);
    EXPECT_TRUE(Salvar()->isHidden());
}

}  // namespace
}  // namespace panelora
