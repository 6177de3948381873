/*
 * Types into the editor's combo boxes and checks how they complete text, limit its length and look
 * up values. A completion puts the typed part first and highlights the rest, so the next key
 * replaces the tail. Backspace sets a flag, shared by the lists, that holds completion back.
 */
#include "EditorTeste.h"

#include "editor/ListaEditor.h"

#include <QClipboard>
#include <QGuiApplication>

namespace panelora {
namespace {

using teste::PainelDetalheReceitaTest;

class ListasEditor : public PainelDetalheReceitaTest {
  protected:
    // Adding items to an empty combo box makes the first one current and shows its text, so the
    // edit fields are emptied again before each test.
    void SetUp() override {
        PainelDetalheReceitaTest::SetUp();
        Lista("cmbIngrediente")->addItems({u"Açúcar"_qs, u"Farinha de trigo"_qs, u"Fermento"_qs});
        Lista("cmbMedida")->addItems({u"xícara"_qs});
        for (const char* nome : {"cmbIngrediente", "cmbMedida"}) Lista(nome)->setEditText({});
    }

    QString Texto() const { return Lista("cmbIngrediente")->currentText(); }
    // The highlight is exactly the part that completion added.
    QString Destaque() const { return Lista("cmbIngrediente")->lineEdit()->selectedText(); }
};

TEST_F(ListasEditor, TypingCompletesFromTheFirstItemThatBeginsWithTheText) {
    // Both Farinha and Fermento begin with "f", and the first in the list wins. The "e" then
    // replaces the highlighted tail, giving "fe", which only Fermento matches.
    Digitar("cmbIngrediente", u"f"_qs);
    EXPECT_EQ(Texto(), u"farinha de trigo"_qs);
    EXPECT_EQ(Destaque(), u"arinha de trigo"_qs);
    Digitar("cmbIngrediente", u"e"_qs);
    EXPECT_EQ(Texto(), u"fermento"_qs) << "the typed key replaced the highlight";
    EXPECT_EQ(Destaque(), u"rmento"_qs);
}

TEST_F(ListasEditor, TheTypedPartKeepsTheUsersCase) {
    // Only the missing tail is taken from the item: "FAR" plus "inha de trigo".
    Digitar("cmbIngrediente", u"FAR"_qs);
    EXPECT_EQ(Texto(), u"FARinha de trigo"_qs);
    EXPECT_EQ(Destaque(), u"inha de trigo"_qs);
}

TEST_F(ListasEditor, TextThatNoItemBeginsWithStaysAsTyped) {
    Digitar("cmbIngrediente", u"fax"_qs);
    EXPECT_EQ(Texto(), u"fax"_qs);
    EXPECT_TRUE(Destaque().isEmpty());
}

TEST_F(ListasEditor, BackspaceRemovesTheTailWithoutCompletingAgain) {
    Digitar("cmbIngrediente", u"f"_qs);
    // The first Backspace removes just the highlighted tail and leaves the typed "f"; completing
    // at once would put the tail back.
    Tecla("cmbIngrediente", Qt::Key_Backspace);
    EXPECT_EQ(Texto(), u"f"_qs);
    Tecla("cmbIngrediente", Qt::Key_Backspace);
    EXPECT_EQ(Texto(), QString());
    Digitar("cmbIngrediente", u"a"_qs);
    EXPECT_EQ(Texto(), u"açúcar"_qs) << "completing resumes once the text is empty";
}

TEST_F(ListasEditor, OneFlagServesAllThreeLists) {
    Tecla("cmbMedida", Qt::Key_Backspace);  // nothing to remove: the flag stays set
    // The first typed text uses up the flag, so the following key completes "fe" as usual.
    Digitar("cmbIngrediente", u"f"_qs);
    EXPECT_EQ(Texto(), u"f"_qs) << "the other list's Backspace suppressed this completion";
    Digitar("cmbIngrediente", u"e"_qs);
    EXPECT_EQ(Texto(), u"fermento"_qs);
}

TEST_F(ListasEditor, AFullListRefusesEveryKeyButDelete) {
    const QString quarenta(40, u'x');
    // At the cap of 40 even Backspace is refused.
    Lista("cmbIngrediente")->setEditText(quarenta);
    for (Qt::Key tecla : {Qt::Key_A, Qt::Key_Backspace}) {
        Tecla("cmbIngrediente", tecla, tecla == Qt::Key_A ? u"a"_qs : QString());
        EXPECT_EQ(Texto(), quarenta) << tecla;
    }
    // With the cursor at the start, Delete takes one character, leaving 39. The "y" then goes in
    // front and fills the list to 40 again.
    Tecla("cmbIngrediente", Qt::Key_Home);
    Tecla("cmbIngrediente", Qt::Key_Delete);
    EXPECT_EQ(Texto().size(), 39);
    Digitar("cmbIngrediente", u"y"_qs);
    EXPECT_EQ(Texto(), u"y"_qs + QString(39, u'x')) << "below the cap keys pass again";

    Lista("cmbMedida")->setEditText(QString(20, u'x'));
    Tecla("cmbMedida", Qt::Key_A, u"a"_qs);
    EXPECT_EQ(Lista("cmbMedida")->currentText().size(), 20);
}

TEST_F(ListasEditor, PastedTextIsCutToTheCapWhenTheFocusLeaves) {
    const QString sessenta = QString(60, u'd');
    QGuiApplication::clipboard()->setText(sessenta);
    // Pasting gets past the cap, so all 60 characters stay until the focus leaves and cuts them to
    // 30.
    Tecla("cmbTipo", Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_EQ(Lista("cmbTipo")->currentText(), sessenta);
    C("txtNome")->setFocus();
    EXPECT_EQ(Lista("cmbTipo")->currentText(), QString(30, u'd'));
}

TEST_F(ListasEditor, LocalizarValorComboIgnoresCaseAndAlwaysFindsTheEmptyText) {
    QComboBox vazia;
    // An empty text is found even in a list without items.
    EXPECT_TRUE(LocalizarValorCombo(&vazia, {}));
    EXPECT_FALSE(LocalizarValorCombo(&vazia, u"sal"_qs));
    EXPECT_TRUE(LocalizarValorCombo(Lista("cmbIngrediente"), u"farinha DE TRIGO"_qs));
    EXPECT_TRUE(LocalizarValorCombo(Lista("cmbIngrediente"), u"AÇÚCAR"_qs));
    EXPECT_FALSE(LocalizarValorCombo(Lista("cmbIngrediente"), u"farinha"_qs))
        << "a prefix is not a value";
}

}  // namespace
}  // namespace panelora
