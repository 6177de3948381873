#include "EditorTeste.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace panelora {
namespace {

using teste::PainelDetalheReceitaTest;

struct TextoControle {
    const char* controle;
    const char* propriedade;
    const char* esperado;
};

TEST_F(PainelDetalheReceitaTest, EveryControlCarriesItsCaptionAndToolTip) {
    const TextoControle textos[] = {
        {"fraIngredientes", "title", " Ingredientes : "},
        {"fraModo", "title", " Modo de Preparar : "},
        {"FraInformacoes", "title", " Informações Adicionais : "},
        {"fraValores", "title", " Valores de Referência :"},
        {"optIngredientes", "text", "Ingredientes"},
        {"optIngredientes", "toolTip", "Visualizar Quadro de Ingredientes da Receita"},
        {"optImagem", "text", "Imagem da Receita"},
        {"optImagem", "toolTip", "Visualizar Quadro da Imagem da Receita"},
        {"TrVwIngredientes", "toolTip",
         "Clique uma vez no ingrediente para alterar ou selecione o ingrediente e tecle [DEL] "
         "para excluir."},
        {"cmdSalvarIngredientes", "text", "Salvar &Dados"},
        {"cmdSalvarIngredientes", "toolTip", "Salva Informações do Ingrediente"},
        {"cmdLimparDados", "text", "&Limpar"},
        {"cmdLimparDados", "toolTip", "Limpar Campos do Ingrediente"},
        {"cmdSalvarFig", "text", "Alterar &Imagem"},
        {"cmdLimparFig", "text", "&Limpar Imagem"},
        {"cmdSalvarRct", "text", "&Salvar Receita"},
        {"cmdSalvarRct", "toolTip", "Salva Informações da Receita"},
        {"cmdExcluirRct", "text", "&Excluir Receita"},
        {"cmdExcluirRct", "toolTip", "Exclusão da Receita"},
        {"txtNome", "toolTip", "Nome da Receita"},
        {"cmbTipo", "toolTip", "Tipo da Receita (Exemplo: Doces, Massas, ...)"},
        {"txtModo", "toolTip", "Modo de Preparar a Receita"},
        {"txtObs", "toolTip", "Informações Adicionais da Receita"},
        {"txtPorcoes", "toolTip", "Número de Rendimentos da Receita"},
        {"txtCalorias", "toolTip", "Número de Calorias"},
        {"txtPreparo", "toolTip", "Tempo de Preparo da Receita"},
        {"optReceita", "text", "Receita"},
        {"optReceita", "toolTip", "Total de Calorias por Receita"},
        {"optPorcao", "text", "Porção"},
        {"optPorcao", "toolTip", "Total de Calorias por Porção da Receita"},
        {"cmbIngrediente", "toolTip", "Nome do Ingrediente"},
        {"txtQtde", "toolTip", "Quantidade do Ingrediente"},
        {"cmbMedida", "toolTip", "Medida da Quantidade do Ingrediente"},
        {"lblNome", "text", "Nome :"},
        {"lblTipo", "text", "Tipo :"},
        {"lblRendimento", "text", "Rendimento :"},
        {"lblPorcoes", "text", "porção(ões)"},
        {"lblCalorias", "text", "Calorias da"},
        {"lblPreparo", "text", "Tempo Preparo :"},
        {"lblIngrediente", "text", "Ingrediente :"},
        {"lblQtde", "text", "Qtde.:"},
        {"lblMedida", "text", "Medida :"},
        {"cmdAlterarReceita", "text", "Clique Aqui para &Alterar essa Receita"},
        {"cmdAlterarReceita", "toolTip", "Alterar Dados da Receita"},
    };
    for (const TextoControle& texto : textos)
        EXPECT_EQ(C(texto.controle)->property(texto.propriedade).toString(),
                  QString::fromUtf8(texto.esperado))
            << texto.controle << "." << texto.propriedade;
}

TEST_F(PainelDetalheReceitaTest, OpensOnTheIngredientFrameWithTheHiddenPartsHidden) {
    // isHidden looks at the widget's own state, so cmdLimparFig has to be hidden itself and not
    // merely sit in a frame that is. isVisible, used below, also needs every parent to be shown.
    for (const char* nome : {"cmdLimparDados", "cmdLimparFig", "fraFigura", "picView",
                             "txtNroReceita", "txtOrigem", "txtTipoRect", "imgNada"})
        EXPECT_TRUE(C(nome)->isHidden()) << nome;
    EXPECT_TRUE(C("fraIngredientes")->isVisible());
    // The two frames occupy the same rectangle, so switching the option swaps them in place. A
    // change to one geometry has to be made to the other.
    EXPECT_EQ(C("fraIngredientes")->geometry(), C("fraFigura")->geometry());
    // Sizes are given in twips at 15 to the pixel: 4290 / 15 = 286 and 4200 / 15 = 280.
    EXPECT_EQ(C("fraIngredientes")->size(), QSize(286, 280)) << "4290 x 4200 twips";
    EXPECT_EQ(C("fraModo")->size(), QSize(412, 280)) << "6180 x 4200 twips";
    EXPECT_EQ(C("imgFigura")->size(), QSize(271, 232)) << "4065 x 3480 twips";

    Clicar("optImagem");
    EXPECT_TRUE(C("fraFigura")->isVisible());
    EXPECT_TRUE(C("fraIngredientes")->isHidden());
    Clicar("optIngredientes");
    EXPECT_TRUE(C("fraIngredientes")->isVisible());
    EXPECT_TRUE(C("fraFigura")->isHidden());
}

TEST_F(PainelDetalheReceitaTest, TextBoxesStopAtTheirLimits) {
    const std::pair<const char*, int> limites[] = {{"txtNome", 200},
                                                   {"txtPorcoes", 5},
                                                   {"txtCalorias", 6},
                                                   {"txtPreparo", 20},
                                                   {"txtQtde", 10}};
    for (auto [nome, limite] : limites) {
        auto* campo = C<QLineEdit>(nome);
        campo->setFocus();
        // insert acts like typed input and respects the field's limit. A digit is used because it
        // suits both the text and the number fields; for txtPorcoes, ten sevens go in and five
        // stay.
        campo->insert(QString(limite + 5, u'7'));
        EXPECT_EQ(campo->text().size(), limite) << nome;
    }
}

TEST_F(PainelDetalheReceitaTest, TabWalksTheFieldsInTheirOrder) {
    const QStringList ordem = {
        u"txtNome"_qs,         u"cmbTipo"_qs,      u"txtModo"_qs,       u"txtObs"_qs,
        u"cmbIngrediente"_qs,  u"txtQtde"_qs,      u"cmbMedida"_qs,     u"cmdSalvarIngredientes"_qs,
        u"txtPorcoes"_qs,      u"optPorcao"_qs,    u"optReceita"_qs,    u"txtCalorias"_qs,
        u"txtPreparo"_qs,      u"cmdSalvarRct"_qs, u"cmdExcluirRct"_qs, u"cmdLimparDados"_qs,
        u"optIngredientes"_qs, u"optImagem"_qs,    u"cmdLimparFig"_qs,  u"cmdSalvarFig"_qs};
    QStringList visitados;
    QWidget* atual = C("txtNome");
    // The focus chain is a ring, so the walk ends when it comes back to txtNome. The test comes
    // after the step because the start is also the end.
    do {
        // The chain also holds widgets that Tab skips and the inner parts of others, so only names
        // from the expected list are noted, each one once.
        if (ordem.contains(atual->objectName()) && !visitados.contains(atual->objectName()))
            visitados << atual->objectName();
        atual = atual->nextInFocusChain();
    } while (atual != C("txtNome"));
    // Joined into one string, a wrong order is readable in the failure message.
    EXPECT_EQ(visitados.join(u' ').toStdString(), ordem.join(u' ').toStdString());
    // Being in the chain does not mean that Tab stops there, so the tree's focus policy is checked
    // on its own.
    EXPECT_FALSE(Arvore()->focusPolicy() & Qt::TabFocus) << "the tree is reached by a click";
    // A text box would otherwise take Tab as a character and hold the focus.
    EXPECT_TRUE(C<QPlainTextEdit>("txtModo")->tabChangesFocus());
}

TEST_F(PainelDetalheReceitaTest, TheFrameOptionsAndTheCalorieOptionsAreSeparateChoices) {
    t.painel->LimparReceita();
    // Radio buttons under one parent exclude each other by default. If the two pairs shared a
    // group, choosing optImagem would uncheck optPorcao.
    Clicar("optPorcao");
    Clicar("optImagem");
    EXPECT_TRUE(C<QRadioButton>("optImagem")->isChecked());
    EXPECT_FALSE(C<QRadioButton>("optIngredientes")->isChecked());
    EXPECT_TRUE(C("fraFigura")->isVisible());
    Clicar("optIngredientes");
    EXPECT_FALSE(C<QRadioButton>("optImagem")->isChecked());
    EXPECT_TRUE(C("fraIngredientes")->isVisible()) << "one click switches back";
    EXPECT_TRUE(C<QRadioButton>("optPorcao")->isChecked()) << "the calorie option stays";
    // The same check the other way round: a change of calorie option must leave the frame option
    // alone.
    Clicar("optReceita");
    EXPECT_FALSE(C<QRadioButton>("optPorcao")->isChecked());
    EXPECT_TRUE(C<QRadioButton>("optIngredientes")->isChecked());
}

}  // namespace
}  // namespace panelora
