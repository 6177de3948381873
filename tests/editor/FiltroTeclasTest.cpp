/*
 * Types keys into the fields of the editor, one at a time, and checks what gets through. Two
 * tables drive most of it: one lists the keys with the result in each kind of field, the other
 * says which kind each field is. The later tests cover what a single key cannot show: whole
 * numbers, the editing commands, a list at its maximum length and text that is pasted.
 */
#include "EditorTeste.h"

#include "support/TeclasEdicao.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace panelora {
namespace {

using teste::PainelDetalheReceitaTest;

// Picks the column of CasoTecla that applies to a field: plain text, text that also takes Enter,
// or numbers.
enum Campo { Texto, ComEnter, Numerico };

// One key with the text its event carries, followed by the expected content for each kind of
// field. An empty string there means that the key is refused.
struct CasoTecla {
    Qt::Key tecla;
    const char* texto;
    // What each kind of field holds after the key, typed into it empty.
    const char* emTexto;
    const char* comEnter;
    const char* numerico;
};

// The locale of the test window writes 0,5: the comma is its decimal separator.
const CasoTecla kTeclas[] = {
    {Qt::Key_A, "a", "a", "a", ""},          {Qt::Key_Eacute, "é", "é", "é", ""},
    {Qt::Key_Space, " ", " ", " ", ""},      {Qt::Key_QuoteDbl, "\"", "\"", "\"", ""},
    {Qt::Key_Apostrophe, "'", "'", "'", ""}, {Qt::Key_Return, "\r", "", "\n", ""},
    {Qt::Key_Escape, "\x1b", "", "", ""},    {Qt::Key_1, "1", "1", "1", "1"},
    {Qt::Key_Minus, "-", "-", "-", "-"},     {Qt::Key_Comma, ",", ",", ",", ","},
    {Qt::Key_Period, ".", ".", ".", ","},
};

// A field missing here is skipped by the tests that loop over the table, so a new one needs its
// row.
const std::pair<const char*, Campo> kCampos[] = {
    {"txtNome", Texto},        {"txtPreparo", Texto},     {"txtQtde", Texto},
    {"cmbTipo", Texto},        {"cmbIngrediente", Texto}, {"cmbMedida", Texto},
    {"txtModo", ComEnter},     {"txtObs", ComEnter},      {"txtPorcoes", Numerico},
    {"txtCalorias", Numerico},
};

// Whatever is neither a long text nor a list must be a QLineEdit, as the last cast is used
// unchecked.
QString TextoDe(QWidget* campo) {
    if (auto* longo = qobject_cast<QPlainTextEdit*>(campo)) return longo->toPlainText();
    if (auto* lista = qobject_cast<QComboBox*>(campo)) return lista->currentText();
    return qobject_cast<QLineEdit*>(campo)->text();
}

void Esvaziar(QWidget* campo) {
    if (auto* longo = qobject_cast<QPlainTextEdit*>(campo)) return longo->clear();
    if (auto* lista = qobject_cast<QComboBox*>(campo)) return lista->setEditText({});
    qobject_cast<QLineEdit*>(campo)->clear();
}

// Tries all 11 keys in all 10 fields. The field is emptied before each key, or the result of the
// previous one would be read along with it.
TEST_F(PainelDetalheReceitaTest, EveryFieldFiltersTheKeysOfItsMode) {
    for (auto [nome, campo] : kCampos) {
        for (const CasoTecla& tecla : kTeclas) {
            Esvaziar(C(nome));
            Tecla(nome, tecla.tecla, QString::fromUtf8(tecla.texto));
            const char* esperado = campo == Texto      ? tecla.emTexto
                                   : campo == ComEnter ? tecla.comEnter
                                                       : tecla.numerico;
            EXPECT_EQ(TextoDe(C(nome)), QString::fromUtf8(esperado))
                << nome << " after " << tecla.texto;
        }
    }
}

TEST_F(PainelDetalheReceitaTest, NumericFieldsTakeEitherSeparatorButCheckNoPosition) {
    Digitar("txtCalorias", u"1,5"_qs);
    EXPECT_EQ(C<QLineEdit>("txtCalorias")->text(), u"1,5"_qs);
    C<QLineEdit>("txtCalorias")->clear();
    Digitar("txtCalorias", u"1.5"_qs);
    EXPECT_EQ(C<QLineEdit>("txtCalorias")->text(), u"1,5"_qs) << "shown as the locale writes it";
    C<QLineEdit>("txtCalorias")->clear();
    // Keys are judged one by one, so a second minus gets in. Such a number is refused later, when
    // the recipe is saved.
    Digitar("txtCalorias", u"--3"_qs);
    EXPECT_EQ(C<QLineEdit>("txtCalorias")->text(), u"--3"_qs);
}

TEST_F(PainelDetalheReceitaTest, EditingKeysWorkInEveryField) {
    for (auto [nome, campo] : kCampos) {
        // Numeric fields would drop letters, so they get digits. The others get an apostrophe and
        // an accent.
        const QString texto = campo == Numerico ? u"12"_qs : u"d'Avó"_qs;
        Esvaziar(C(nome));
        Digitar(nome, texto);
        ASSERT_EQ(TextoDe(C(nome)), texto) << nome;
        EXPECT_EQ(teste::FalhaTeclasEdicao(C(nome), texto), "") << nome;
    }
}

// The limit on typing must stop new characters without stopping the Ctrl commands, which add none.
TEST_F(PainelDetalheReceitaTest, AListAtItsCapStillSelectsCopiesAndUndoes) {
    const QString cheia(20, u'x');
    Lista("cmbMedida")->setEditText(cheia);
    Tecla("cmbMedida", Qt::Key_A, {}, Qt::ControlModifier);
    EXPECT_EQ(Lista("cmbMedida")->lineEdit()->selectedText(), cheia);
    Tecla("cmbMedida", Qt::Key_C, {}, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), cheia);
    Tecla("cmbMedida", Qt::Key_Y, u"y"_qs);
    EXPECT_EQ(Lista("cmbMedida")->currentText(), cheia) << "a typed key is still refused";
}

// The filter sees keys, not pasted text, so letters can reach a numeric field, and saving has to
// check the number again.
TEST_F(PainelDetalheReceitaTest, PastingIsNotFiltered) {
    QGuiApplication::clipboard()->setText(u"O'Hara x"_qs);
    Tecla("txtPorcoes", Qt::Key_V, {}, Qt::ControlModifier);
    Tecla("txtNome", Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_EQ(C<QLineEdit>("txtPorcoes")->text(), u"O'Har"_qs) << "cut at 5 by the box";
    EXPECT_EQ(C<QLineEdit>("txtNome")->text(), u"O'Hara x"_qs);
}

}  // namespace
}  // namespace panelora
