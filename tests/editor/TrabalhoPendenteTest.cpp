/*
 * Drives the recipe editor through its named controls and checks two things afterwards: which
 * message boxes appeared and what the recipe book holds. The scripted dialogs need their answers
 * queued before the click that raises the question, and the boxes they record are then compared by
 * text. The first fixture covers an ingredient line still in the entry fields when a recipe is
 * saved. The second builds on it and covers leaving the editor by five routes with unsaved work.
 * Both read results back from the book, so a save that merely looked right on screen does not
 * pass.
 */
#include "EditorTeste.h"

#include "mainwindow/FaixaTitulo.h"
#include "mainwindow/PainelListaReceitas.h"
#include "support/LivroTeste.h"

#include <QPlainTextEdit>

namespace panelora {
namespace {

using teste::EditorJanelaTeste;

// Compared as a whole by Perguntas, so it has to match the program's wording to the letter.
const QString kPerguntaSalvar = QStringLiteral("Salvar as alterações da receita?");

// Work typed into the editor and not stored: what the program must not drop unasked.
class TrabalhoPendente : public EditorJanelaTeste {
  protected:
    // Fills in a recipe that can be saved: a name, a method and one added ingredient row. The
    // first click opens a blank editor, so call this with no changes pending, or that click itself
    // raises the save question.
    void DigitarReceita(const QString& nome) {
        Clicar("imgDetRcta");
        C<QLineEdit>("txtNome")->setText(nome);
        C<QPlainTextEdit>("txtModo")->setPlainText(QStringLiteral("Misture."));
        AdicionarLinha(QStringLiteral("2"), QStringLiteral("xícaras"), QStringLiteral("fubá"));
    }

    // Read from the book rather than from the list on screen, so a name appears here once it is
    // really stored.
    QStringList NomesGuardados() const {
        const TabelaReceitas tabela = t.janela->Livro().LinhasLista({}, u',');
        QStringList nomes;
        for (size_t i = 0; i < tabela.Tamanho(); ++i)
            nomes << tabela.Texto(i, kColunaNome).toString();
        return nomes;
    }

    // The first row with that name wins, so a test that stores several recipes needs distinct
    // names. An unknown name gives an empty vector, the same result as a recipe without
    // ingredients.
    std::vector<LinhaIngrediente> LinhasGuardadas(const QString& nome) const {
        const TabelaReceitas tabela = t.janela->Livro().LinhasLista({}, u',');
        for (size_t i = 0; i < tabela.Tamanho(); ++i)
            if (tabela.Texto(i, kColunaNome) == nome)
                return t.janela->Livro().LerReceita(tabela.Id(i))->ingredientes;
        return {};
    }

    // Counts boxes by their exact text since the last clear, which lets a test tell one question
    // from the same question asked twice.
    int Perguntas(const QString& texto) const {
        return int(std::count_if(t.dialogos.caixas.begin(), t.dialogos.caixas.end(),
                                 [&](const teste::CaixaMostrada& c) { return c.texto == texto; }));
    }
};

TEST_F(TrabalhoPendente, AnIngredientTypedButNotAddedIsOfferedWithYesTheDefault) {
    // With yes, the pending line joins the row added earlier, giving two stored rows; with no, the
    // recipe is saved with the first row alone. The unit is left blank in both, so the question
    // reads "1 massa pronta" with no gap. A null question skips the comparison of the text.
    const struct {
        const char* quantidade;
        const char* nome;
        bool sim;
        const char* pergunta;
        std::vector<LinhaIngrediente> guardadas;
    } casos[] = {
        {"1",
         "massa pronta",
         true,
         "O ingrediente \"1 massa pronta\" ainda não foi adicionado à receita.\nDeseja "
         "adicioná-lo antes de salvar?",
         {{u"2"_qs, u"xícaras"_qs, u"fubá"_qs}, {u"1"_qs, {}, u"massa pronta"_qs}}},
        {"1", "massa pronta", false, nullptr, {{u"2"_qs, u"xícaras"_qs, u"fubá"_qs}}},
    };
    for (const auto& c : casos) {
        // The check below reads the first box, so boxes of the earlier round must be gone.
        t.dialogos.caixas.clear();
        // A different name per round keeps LinhasGuardadas from finding the recipe of the round
        // before.
        const QString receita = QString::fromUtf8(c.sim ? "Com massa" : "Sem massa");
        DigitarReceita(receita);
        DefinirSemCompletar("cmbIngrediente", QString::fromUtf8(c.nome));
        C<QLineEdit>("txtQtde")->setText(QString::fromUtf8(c.quantidade));
        t.dialogos.respostas.push_back(c.sim);
        Clicar("cmdSalvarRct");
        // Stops here when nothing was asked, because front() on an empty container is undefined.
        ASSERT_FALSE(t.dialogos.caixas.empty());
        const teste::CaixaMostrada& pergunta = t.dialogos.caixas.front();
        if (c.pergunta) {
            EXPECT_EQ(pergunta.texto, QString::fromUtf8(c.pergunta));
        }
        // Checked in both rounds: the box must be a question and must have yes as its default
        // button.
        EXPECT_TRUE(pergunta.pergunta && pergunta.simPadrao) << pergunta.texto.toStdString();
        EXPECT_EQ(LinhasGuardadas(receita), c.guardadas) << receita.toStdString();
    }
}

TEST_F(TrabalhoPendente, TheOnlyLineStillInTheFieldsIsEnoughForASave) {
    Clicar("imgDetRcta");
    C<QLineEdit>("txtNome")->setText(QStringLiteral("Pão d'água"));
    C<QPlainTextEdit>("txtModo")->setPlainText(QStringLiteral("Asse."));
    // No row has been added and quantity and unit stay blank. Accepting the question turns this
    // name into the recipe's single row, stored with two empty fields.
    DefinirSemCompletar("cmbIngrediente", QStringLiteral("farinha"));
    t.dialogos.respostas.push_back(true);
    Clicar("cmdSalvarRct");
    EXPECT_EQ(LinhasGuardadas(QStringLiteral("Pão d'água")),
              (std::vector<LinhaIngrediente>{{{}, {}, u"farinha"_qs}}));
}

TEST_F(TrabalhoPendente, ALineThatCannotBeAddedStopsTheSave) {
    DigitarReceita(QStringLiteral("Bolo"));
    C<QLineEdit>("txtQtde")->setText(QStringLiteral("3"));  // no ingredient named
    // Yes asks for the line to be added, which fails for lack of a name. The save is then given up
    // as a whole, although the recipe already had one complete row.
    t.dialogos.respostas.push_back(true);
    Clicar("cmdSalvarRct");
    // The last box is the refusal; the offer to add the line came before it.
    EXPECT_EQ(t.dialogos.caixas.back().texto, QStringLiteral("Por Favor, Informe o Ingrediente!"));
    EXPECT_TRUE(NomesGuardados().isEmpty());
}

TEST_F(TrabalhoPendente, ALineTakenFromTheTreeAndLeftAsItWasIsNotAskedFor) {
    DigitarReceita(QStringLiteral("Bolo"));
    // Clicking the row brings its values into the entry fields. They are filled but equal to the
    // row they came from, so nothing is pending and no answer is queued.
    ClicarNo(Linha(0));
    Clicar("cmdSalvarRct");
    EXPECT_EQ(t.dialogos.caixas.size(), 0u);
    EXPECT_EQ(NomesGuardados(), QStringList{QStringLiteral("Bolo")});
}

// Adds a second stored recipe and a common way to try each exit, so the same expectations can run
// over all routes.
class SaidaDoEditor : public TrabalhoPendente {
  protected:
    // Leaves, telling whether the program went where it was asked.
    bool Sair(const char* como) {
        // Wrapped in a string_view because comparing two char pointers with == would compare
        // addresses, not text.
        if (std::string_view(como) == "imgSaida") {
            // In the tests the end of the program arrives as an exception. Returning normally from
            // the click means the program stayed open.
            try {
                Clicar("imgSaida");
            } catch (const teste::ProgramaEncerrado&) {
                return true;
            }
            return false;
        }
        if (std::string_view(como) == "close") return t.janela->close();
        // The signal is emitted directly on the title bar, and success is judged by the current
        // screen no longer being the detail one.
        if (std::string_view(como) == "Voltar") {
            Q_EMIT t.Controle<FaixaTitulo>(QStringLiteral("picTitulo"))->Voltar();
            return t.janela->Historico().TipoAtual() != TipoTela::Detalhe;
        }
        // This route stays in the editor and starts a new recipe, so an emptied name field is the
        // sign that it went through.
        if (std::string_view(como) == "imgDetRcta") {
            Clicar("imgDetRcta");
            return C<QLineEdit>("txtNome")->text().isEmpty();
        }
        // Another recipe opened from the list's menu.
        Q_EMIT t.Controle<PainelListaReceitas>(QStringLiteral("picLstReceitas"))
            ->AlterarReceita(outra_);
        return C<QLineEdit>("txtNome")->text() == QStringLiteral("Outra");
    }

    void SetUp() override {
        // The base must run first: it prepares the window whose book is used on the next line.
        TrabalhoPendente::SetUp();
        outra_ = teste::Guardar(t.janela->Livro(), teste::ReceitaTeste(QStringLiteral("Outra"),
                                                                       {QStringLiteral("sal")}));
        t.janela->imgLstRcta_Click();
    }

    // Id under which "Outra" was stored, needed to ask for it from the list.
    qint64 outra_ = 0;
};

// These words are matched by Sair, where a word it does not recognise falls through to opening the
// other recipe.
const char* const kSaidas[] = {"imgSaida", "close", "Voltar", "imgDetRcta", "AlterarReceita"};

TEST_F(SaidaDoEditor, LeavingUnsavedWorkAsksSimNaoCancelar) {
    // Yes leaves and stores, no leaves and discards, cancel stays and stores nothing. Crossed with
    // the five routes this makes fifteen rounds.
    const struct {
        Resposta resposta;
        bool sai;
        bool guardada;
    } respostas[] = {
        {Resposta::Sim, true, true},
        {Resposta::Nao, true, false},
        {Resposta::Cancelar, false, false},
    };
    for (const char* como : kSaidas) {
        for (const auto& r : respostas) {
            // Route and answer are both part of the name, so a recipe stored in an earlier round
            // cannot satisfy or spoil the check on this one.
            const QString nome =
                QStringLiteral("Bolo %1 %2").arg(QString::fromLatin1(como)).arg(int(r.resposta));
            t.janela->imgLstRcta_Click();
            DigitarReceita(nome);
            // Cleared after the typing, so what is counted below comes from leaving alone.
            t.dialogos.caixas.clear();
            // Assigned rather than appended, so no unused answer from another round is taken
            // first.
            t.dialogos.respostasTriplas = {r.resposta};
            const bool saiu = Sair(como);
            // Exactly one: a route that passes through two checks must not ask twice.
            ASSERT_EQ(Perguntas(kPerguntaSalvar), 1) << como;
            EXPECT_TRUE(t.dialogos.caixas.front().simPadrao) << como;
            EXPECT_EQ(saiu, r.sai) << como << " answered " << int(r.resposta);
            EXPECT_EQ(NomesGuardados().contains(nome), r.guardada) << nome.toStdString();
            if (!r.sai) {
                EXPECT_EQ(C<QLineEdit>("txtNome")->text(), nome) << "the work is still there";
            }
            // What stays is dropped before the next case, unasked.
            C<PainelDetalheReceita>("picDetReceita")->DescartarAlteracoes();
            // The closed window has to be visible again for the next round to use it.
            if (saiu && std::string_view(como) == "close") t.janela->show();
        }
    }
}

TEST_F(SaidaDoEditor, NothingIsAskedWithoutChanges) {
    for (const char* como : kSaidas) {
        if (std::string_view(como) == "imgSaida") continue;  // it ends the test's program
        t.janela->imgLstRcta_Click();
        Q_EMIT t.Controle<PainelListaReceitas>(QStringLiteral("picLstReceitas"))
            ->AlterarReceita(outra_);
        t.dialogos.caixas.clear();
        // With "Outra" already open, asking for it again shows the same name before and after, so
        // that route's result is not counted.
        EXPECT_TRUE(Sair(como) || std::string_view(como) == "AlterarReceita") << como;
        EXPECT_EQ(t.dialogos.caixas.size(), 0u) << como;
        if (std::string_view(como) == "close") t.janela->show();
    }
}

TEST_F(SaidaDoEditor, ASaveRefusedOnTheWayOutKeepsTheUserInTheEditor) {
    Clicar("imgDetRcta");
    C<QLineEdit>("txtNome")->setText(QStringLiteral("Sem modo"));
    // Yes starts a save, which is refused because the method is blank. The leaving must then stop
    // too, with the typed name still in its field.
    t.dialogos.respostasTriplas = {Resposta::Sim};
    EXPECT_FALSE(Sair("imgDetRcta"));
    EXPECT_EQ(t.dialogos.caixas.back().texto,
              QStringLiteral("Por Favor, Informe o Modo de Preparo!"));
    EXPECT_EQ(C<QLineEdit>("txtNome")->text(), QStringLiteral("Sem modo"));
}

TEST_F(SaidaDoEditor, ARecipeSavedOnTheWayBackIsInTheListItReturnsTo) {
    DigitarReceita(QStringLiteral("Cuscuz"));
    t.dialogos.respostasTriplas = {Resposta::Sim};
    ASSERT_TRUE(Sair("Voltar"));
    // Looks at the rows of the view itself, not at the book: the list must have been refreshed
    // after the save, not just shown again.
    const auto* lista = C<QTreeView>("lstVwReceitas");
    QStringList mostrados;
    for (int i = 0; i < lista->model()->rowCount(); ++i)
        mostrados << lista->model()->index(i, kColunaNome).data().toString();
    EXPECT_TRUE(mostrados.contains(QStringLiteral("Cuscuz"))) << mostrados.join(u',').toStdString();
}

}  // namespace
}  // namespace panelora
