/*
 * Exercises the ingredient frame of the editor: a tree with one root and one child per ingredient,
 * plus the fields that fill it. The tests add lines, click them to bring them back into the
 * fields, save or clear them, and delete them from the tree. Three views of a line are compared:
 * its key, its visible text and the label that keeps its parts separate.
 */
#include "EditorTeste.h"

#include "editor/ListaEditor.h"
#include "editor/QuadroIngredientes.h"

#include <QPushButton>

namespace panelora {
namespace {

using teste::PainelDetalheReceitaTest;

class Ingredientes : public PainelDetalheReceitaTest {
  protected:
    QuadroIngredientes* Quadro() const { return C<QuadroIngredientes>("fraIngredientes"); }

    // Lists the keys in tree order, leaving out the root, whose own key is "R".
    QStringList Chaves() const {
        QStringList chaves;
        for (int i = 0; i < Arvore()->topLevelItem(0)->childCount(); ++i)
            chaves << QuadroIngredientes::Chave(Linha(i));
        return chaves;
    }

    QStringList Textos() const {
        QStringList textos;
        for (int i = 0; i < Arvore()->topLevelItem(0)->childCount(); ++i)
            textos << Linha(i)->text(0);
        return textos;
    }

    static std::vector<LinhaIngrediente> DuasLinhas() {
        return {NovaLinhaIngrediente(u"2"_qs, {}, u"farinha"_qs),
                NovaLinhaIngrediente(u"2"_qs, {}, u"ovos"_qs)};
    }
};

// The number comes from the last key, not from a running counter. With C1 and C2 left after a
// deletion, the next line is C3 again, so a key does not identify a line for good.
TEST_F(Ingredientes, NewLinesTakeTheNumberAfterTheLastKey) {
    EXPECT_EQ(Arvore()->topLevelItem(0)->text(0), u"Ingredientes Cadastrados"_qs);
    EXPECT_EQ(QuadroIngredientes::Chave(Arvore()->topLevelItem(0)), u"R"_qs);
    AdicionarLinha(u"2"_qs, u"xícaras"_qs, u"farinha"_qs);
    AdicionarLinha({}, {}, u"ovos"_qs);
    AdicionarLinha({}, {}, u"leite"_qs);
    EXPECT_EQ(Chaves(), (QStringList{u"C1"_qs, u"C2"_qs, u"C3"_qs}));
    EXPECT_EQ(Textos(), (QStringList{u"2 xícaras farinha"_qs, u"ovos"_qs, u"leite"_qs}));
    EXPECT_TRUE(Linha(2)->parent()->isExpanded()) << "the new line was scrolled into view";

    ApagarNo(Linha(2), true);
    AdicionarLinha({}, {}, u"sal"_qs);
    EXPECT_EQ(Chaves(), (QStringList{u"C1"_qs, u"C2"_qs, u"C3"_qs})) << "C3 again";
}

TEST_F(Ingredientes, LoadedLinesCountTheNodesBeforeThem) {
    // Loading counts the root as node 1, so the first loaded line is C2 and the second C3, unlike
    // typed lines, which start at C1. A line typed afterwards follows the last key and becomes C4.
    Quadro()->MostrarIngredientes(DuasLinhas());
    EXPECT_EQ(Chaves(), (QStringList{u"C2"_qs, u"C3"_qs}));
    EXPECT_EQ(Textos(), (QStringList{u"2 farinha"_qs, u"2 ovos"_qs}));
    EXPECT_EQ(Arvore()->currentItem(), Arvore()->topLevelItem(0)) << "the root is selected";
    AdicionarLinha({}, {}, u"sal"_qs);
    EXPECT_EQ(Chaves(), (QStringList{u"C2"_qs, u"C3"_qs, u"C4"_qs}));

    // Showing a list replaces the one before it; with an empty list only the root remains.
    Quadro()->MostrarIngredientes({});
    EXPECT_EQ(Arvore()->topLevelItemCount(), 1);
    EXPECT_EQ(Arvore()->topLevelItem(0)->childCount(), 0);
}

TEST_F(Ingredientes, ALineIsBuiltFromTrimmedPartsWithoutTheSeparatorInside) {
    AdicionarLinha(u" 1 "_qs, {}, u"  sal"_qs);
    // U+00A0 separates the parts inside a label, so one typed by the user is turned into a plain
    // space. Otherwise the label would split in the wrong places.
    AdicionarLinha({}, u"pitada\u00A0boa"_qs, u"sal\u00A0grosso "_qs);
    EXPECT_EQ(Textos(), (QStringList{u"1 sal"_qs, u"pitada boa sal grosso"_qs}));
    // The label keeps the place of an empty part: quantity "1", no unit and "sal" give two
    // separators in a row. The visible text skips the gap and reads "1 sal".
    EXPECT_EQ(QuadroIngredientes::Etiqueta(Linha(0)), u"1\u00A0\u00A0sal"_qs);
    EXPECT_EQ(QuadroIngredientes::Etiqueta(Linha(1)), u"\u00A0pitada boa\u00A0sal grosso"_qs);
    // Reading the line back gives the three parts again, with the empty quantity still in first
    // place.
    EXPECT_EQ(Quadro()->Linhas().back(),
              (LinhaIngrediente{{}, u"pitada boa"_qs, u"sal grosso"_qs}));
}

TEST_F(Ingredientes, AddingClearsTheFieldsAndOffersNewNamesAndUnits) {
    AdicionarLinha(u"2"_qs, u"xícaras"_qs, u"farinha"_qs);
    // This differs from the first name only in case and has no unit, so neither list grows and the
    // first spelling stays.
    AdicionarLinha(u"1"_qs, {}, u"Farinha"_qs);
    EXPECT_EQ(ItensLista(Lista("cmbIngrediente")), QStringList{u"farinha"_qs})
        << "Farinha was already an item, ignoring case";
    EXPECT_EQ(ItensLista(Lista("cmbMedida")), QStringList{u"xícaras"_qs})
        << "an empty unit is never added";
    EXPECT_TRUE(Lista("cmbIngrediente")->currentText().isEmpty());
    EXPECT_TRUE(C<QLineEdit>("txtQtde")->text().isEmpty());
    EXPECT_TRUE(Lista("cmbMedida")->currentText().isEmpty());
    // The focus goes back to the name, ready for the next ingredient.
    EXPECT_TRUE(Lista("cmbIngrediente")->hasFocus());
}

TEST_F(Ingredientes, AnEmptyNameIsRefused) {
    // A name of blanks alone counts as empty. The line is refused before the tree or the fields
    // change.
    AdicionarLinha(u"2"_qs, u"xícaras"_qs, u"   "_qs);
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(t.dialogos.caixas[0].texto, u"Por Favor, Informe o Ingrediente!"_qs);
    EXPECT_EQ(t.dialogos.caixas[0].icone, IconeMensagem::Exclamacao);
    EXPECT_EQ(t.dialogos.caixas[0].titulo, u"Panelora 2005"_qs);
    EXPECT_EQ(Arvore()->topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(C<QLineEdit>("txtQtde")->text(), u"2"_qs) << "the fields stay for correcting";
    EXPECT_TRUE(Lista("cmbIngrediente")->hasFocus());
}

TEST_F(Ingredientes, AClickedLineIsChangedInPlace) {
    AdicionarLinha(u"2"_qs, u"xícaras"_qs, u"farinha"_qs);
    AdicionarLinha({}, {}, u"ovos"_qs);
    ClicarNo(Linha(0));
    // The index counts the root as 1, so the first line is 2 even though its key is C1. Zero means
    // that no line is being changed, and the next save adds one.
    EXPECT_EQ(Quadro()->IndiceIngredienteAlterado(), 2);
    EXPECT_EQ(Lista("cmbIngrediente")->currentText(), u"farinha"_qs);
    EXPECT_EQ(C<QLineEdit>("txtQtde")->text(), u"2"_qs);
    EXPECT_EQ(Lista("cmbMedida")->currentText(), u"xícaras"_qs);
    EXPECT_TRUE(C("cmdLimparDados")->isVisible());

    C<QLineEdit>("txtQtde")->setText(u"3"_qs);
    Clicar("cmdSalvarIngredientes");
    EXPECT_EQ(Textos(), (QStringList{u"3 xícaras farinha"_qs, u"ovos"_qs}));
    // The changed line keeps both its place and its key.
    EXPECT_EQ(Chaves(), (QStringList{u"C1"_qs, u"C2"_qs}));
    EXPECT_EQ(Quadro()->IndiceIngredienteAlterado(), 0);
    EXPECT_TRUE(C("cmdLimparDados")->isHidden());
}

TEST_F(Ingredientes, TakingALineShowsItsNameUncompleted) {
    // The longer name is added first so that it is the first item beginning with "sal". Completing
    // while the fields are filled would turn the clicked line into another ingredient.
    AdicionarLinha({}, {}, u"sal grosso"_qs);
    AdicionarLinha({}, {}, u"sal"_qs);
    ClicarNo(Linha(1));
    EXPECT_EQ(Lista("cmbIngrediente")->currentText(), u"sal"_qs)
        << "not completed to the item sal grosso";
    // The typed keys make "sal g", which only the longer item begins with.
    Digitar("cmbIngrediente", u" g"_qs);
    EXPECT_EQ(Lista("cmbIngrediente")->currentText(), u"sal grosso"_qs) << "typing still completes";
}

TEST_F(Ingredientes, LimparLeavesTheLineAndEmptiesTheFields) {
    AdicionarLinha(u"2"_qs, {}, u"farinha"_qs);
    ClicarNo(Linha(0));
    // An edit that was not saved is dropped by the clear button, and the line keeps its 2.
    C<QLineEdit>("txtQtde")->setText(u"9"_qs);
    Clicar("cmdLimparDados");
    EXPECT_EQ(Textos(), QStringList{u"2 farinha"_qs});
    EXPECT_TRUE(C<QLineEdit>("txtQtde")->text().isEmpty());
    EXPECT_EQ(Quadro()->IndiceIngredienteAlterado(), 0);
    EXPECT_TRUE(C("cmdLimparDados")->isHidden());

    ClicarNo(Linha(0));
    ClicarNo(Arvore()->topLevelItem(0));
    EXPECT_TRUE(Lista("cmbIngrediente")->currentText().isEmpty()) << "a click on the root clears";
    EXPECT_EQ(Quadro()->IndiceIngredienteAlterado(), 0);
}

TEST_F(Ingredientes, DeleteAsksBeforeRemovingALineOrAllOfThem) {
    AdicionarLinha({}, {}, u"farinha"_qs);
    AdicionarLinha({}, {}, u"ovos"_qs);
    // The second argument is the answer to the question; with false the tree must stay as it is.
    ApagarNo(Linha(0), false);
    EXPECT_EQ(Textos(), (QStringList{u"farinha"_qs, u"ovos"_qs}));
    EXPECT_TRUE(Arvore()->hasFocus()) << "No gives the focus back to the tree";
    ApagarNo(Arvore()->topLevelItem(0), false);
    EXPECT_EQ(Textos().size(), 2);

    // One line is in the fields while the other is deleted. The fields are cleared even though the
    // line being changed survives.
    ClicarNo(Linha(1));
    ApagarNo(Linha(0), true);
    EXPECT_EQ(Textos(), QStringList{u"ovos"_qs});
    EXPECT_EQ(Quadro()->IndiceIngredienteAlterado(), 0) << "the fields were cleared";
    EXPECT_TRUE(Lista("cmbIngrediente")->currentText().isEmpty());

    // Deleting on the root removes every line but not the root itself.
    ApagarNo(Arvore()->topLevelItem(0), true);
    EXPECT_EQ(Arvore()->topLevelItem(0)->childCount(), 0);
    EXPECT_TRUE(Lista("cmbIngrediente")->hasFocus());

    QStringList perguntas;
    for (const auto& caixa : t.dialogos.caixas) {
        EXPECT_TRUE(caixa.pergunta);
        EXPECT_EQ(caixa.titulo, u"Panelora 2005"_qs);
        perguntas << caixa.texto;
    }
    // A refused question counts as much as an accepted one, and the wording depends on whether a
    // line or the root was selected.
    EXPECT_EQ(perguntas, (QStringList{u"Confirma Exclusão desse Ingrediente?"_qs,
                                      u"Confirma Exclusão de Todos os Ingredientes?"_qs,
                                      u"Confirma Exclusão desse Ingrediente?"_qs,
                                      u"Confirma Exclusão de Todos os Ingredientes?"_qs}));
}

TEST_F(Ingredientes, DeleteWithNothingSelectedDoesNothing) {
    AdicionarLinha({}, {}, u"farinha"_qs);
    Arvore()->setFocus();
    // clearSelection leaves the tree's current item as it is, so this checks that the Delete key
    // goes by the selection.
    Arvore()->clearSelection();
    QTest::keyClick(Arvore(), Qt::Key_Delete);
    EXPECT_TRUE(t.dialogos.caixas.empty());
    EXPECT_EQ(Textos().size(), 1);
}

}  // namespace
}  // namespace panelora
