/*
 * Drives the recipe editor inside the main window and checks what saving and deleting do when
 * clicks overlap or the database refuses a row. The form is filled through its own controls, while
 * results are counted with SQL on the same database the window uses, so screen and storage are
 * checked apart. Message boxes and questions land in t.dialogos, which also supplies the answers.
 */
#include "EditorTeste.h"

#include "mainwindow/PainelListaReceitas.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace panelora {
namespace {

using teste::EditorJanelaTeste;

// Saving and deleting from the screen while the program stays responsive.
class GravacaoNaTela : public EditorJanelaTeste {
  protected:
    BancoDados& Banco() const { return t.janela->Livro().Banco(); }

    int Receitas() const {
        return Banco()
            .AbrirRecordset(QStringLiteral("Select count(*) from Receitas"))
            .Campo(0)
            .toInt();
    }

    void PreencherReceita() {
        Clicar("imgDetRcta");
        Digitar("txtNome", QStringLiteral("Pudim"));
        Digitar("txtModo", QStringLiteral("Asse."));
        AdicionarLinha(QStringLiteral("1"), QStringLiteral("lata"), QStringLiteral("leite"));
    }

    // Two clicks waiting in the queue: the second arrives while the first one's database
    // calls let pending events in.
    void DoisCliquesNaFila(const char* nome) {
        // Queued calls only post events, so neither click has started when the loop ends; a direct
        // call would finish the first before the second existed.
        for (int i = 0; i < 2; ++i)
            QMetaObject::invokeMethod(C<QPushButton>(nome), "click", Qt::QueuedConnection);
        QCoreApplication::processEvents();
    }
};

TEST_F(GravacaoNaTela, ASecondSaveOrDeleteClickWhileOneRunsIsTurnedAway) {
    PreencherReceita();
    DoisCliquesNaFila("cmdSalvarRct");
    EXPECT_FALSE(t.dialogos.encerrado);
    EXPECT_TRUE(t.dialogos.caixas.empty());
    EXPECT_EQ(Receitas(), 1);

    Q_EMIT t.Controle<PainelListaReceitas>(QStringLiteral("picLstReceitas"))->AlterarReceita(1);
    ASSERT_TRUE(C("cmdExcluirRct")->isVisible());
    // Two answers are supplied although one question is expected, so a second click that got
    // through would show up as a second box.
    t.dialogos.respostas = {true, true};
    DoisCliquesNaFila("cmdExcluirRct");
    EXPECT_FALSE(t.dialogos.encerrado);
    EXPECT_EQ(Receitas(), 0);
    EXPECT_EQ(t.dialogos.caixas.size(), 1u) << "one question, for the click that ran";
}

TEST_F(GravacaoNaTela, AFailedSaveShowsTheErrorAndKeepsWhatWasTyped) {
    // The trigger aborts each insert into Receitas, and its own text must come through as the last
    // line of the error box.
    Banco().ExecutarSQL(
        QStringLiteral("Create Trigger recusar Before Insert On Receitas "
                       "Begin Select raise(abort, 'disco cheio'); End"));
    PreencherReceita();
    Clicar("cmdSalvarRct");
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(t.dialogos.caixas[0].texto,
              QStringLiteral("Erro no Sistema !\r\nErro nº 1811\r\ndisco cheio"));
    EXPECT_EQ(t.dialogos.caixas[0].icone, IconeMensagem::Critico);
    EXPECT_FALSE(t.dialogos.encerrado) << "the program goes on";
    EXPECT_TRUE(C("picDetReceita")->isVisible()) << "and so does the editor";
    EXPECT_EQ(C<QLineEdit>("txtNome")->text(), QStringLiteral("Pudim"));
    EXPECT_EQ(Arvore()->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(Receitas(), 0);
    EXPECT_EQ(Banco()
                  .AbrirRecordset(QStringLiteral("Select count(*) from Ingredientes"))
                  .Campo(0)
                  .toInt(),
              0)
        << "nothing half-stored";

    // Nothing is typed again: the form still holds the recipe, so the same click now stores it.
    Banco().ExecutarSQL(QStringLiteral("Drop Trigger recusar"));
    Clicar("cmdSalvarRct");
    EXPECT_EQ(Receitas(), 1) << "trying again works";
}

}  // namespace
}  // namespace panelora
