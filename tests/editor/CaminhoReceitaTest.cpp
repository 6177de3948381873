/*
 * Drives the recipe editor inside the whole window and compares what its controls show with what
 * the book and the picture folder hold. Recipes get into the book in two ways: typed and saved
 * through the controls, or inserted by SQL when a test needs a stored one to start from. Dialogs
 * are scripted: answers and file paths are queued before the click that asks for them, and the
 * boxes shown are collected for checking afterwards. The fixture opens the editor on an empty
 * recipe before each test, so tests about opening close it first.
 */
#include "EditorTeste.h"

#include "core/PastasUsuario.h"
#include "editor/ListaEditor.h"
#include "editor/QuadroFigura.h"
#include "editor/QuadroIngredientes.h"
#include "mainwindow/PainelListaReceitas.h"
#include "support/ArquivosTeste.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace panelora {
namespace {

using teste::EditorJanelaTeste;

// The road of one recipe through the editor, driven by its controls.
class CaminhoReceita : public EditorJanelaTeste {
  protected:
    BancoDados& Banco() const { return t.janela->Livro().Banco(); }

    // Writes a plain green JPEG of the given size and returns its path. The folder is created
    // first because save() does not create it. The same name used twice overwrites the first
    // picture.
    QString Foto(const char* nome, QSize tamanho = {40, 30}) const {
        QDir().mkpath(t.pasta.Caminho() + QStringLiteral("imagens"));
        QString caminho =
            t.pasta.Caminho() + QStringLiteral("imagens/") + QString::fromLatin1(nome);
        QImage imagem(tamanho, QImage::Format_RGB32);
        imagem.fill(Qt::darkGreen);
        imagem.save(caminho, "JPEG");
        return caminho;
    }

    QString Fotos(const QString& nome) const {
        return t.pasta.Caminho() + QStringLiteral("Fotos/") + nome;
    }

    // The path is queued before the click because the button asks for it at once. An empty path
    // plays the user who cancels the dialog.
    void EscolherFoto(const QString& caminho) {
        t.dialogos.arquivosEscolhidos.push_back(caminho);
        Clicar("optImagem");
        Clicar("cmdSalvarFig");
    }

    // Ordered by id, so a caller that reads fields without moving gets the oldest recipe.
    Recordset Receitas() const {
        return Banco().AbrirRecordset(
            QStringLiteral("Select * from Receitas Order By id_receitas"));
    }

    // One string per stored line, as quantity|unit|name in the order the lines were inserted. A
    // missing part leaves its place empty: three eggs without a unit give "3||ovos".
    QStringList Ingredientes(qint64 id) const {
        QStringList linhas;
        for (Recordset rs = Banco().AbrirRecordset(
                 QStringLiteral("Select * from Ingredientes Where id_receitas = ? "
                                "Order By id_ingredientes"),
                 {id});
             !rs.Eof(); rs.MoveNext())
            linhas << ValorSemNulo(rs.Campo(QStringLiteral("Quantidade"))).toString() + u'|' +
                          ValorSemNulo(rs.Campo(QStringLiteral("Unidade"))).toString() + u'|' +
                          rs.Campo(QStringLiteral("Ingrediente")).toString();
        return linhas;
    }

    // Stores a recipe with one ingredient, "sal", straight through SQL and returns its id. An
    // argument given as {} is bound as null, while portions and calories default to 0. Quantity
    // and unit of the ingredient stay unset.
    qint64 Guardar(const QString& nome, const QVariant& classificacao, const QVariant& figura,
                   const QVariant& tipoCalorias = {}, const QVariant& porcoes = 0,
                   const QVariant& calorias = 0) {
        Transacao transacao(Banco());
        Banco().ExecutarSQL(
            QStringLiteral("Insert into Receitas (Nome, Data, Classificacao, Modo, Porcoes, "
                           "Calorias, Tipo_Calorias, Figura, Origem, Tipo) "
                           "Values (?, '2005-06-01', ?, 'Misture.', ?, ?, ?, ?, 'Pacote', 0)"),
            {nome, classificacao, porcoes, calorias, tipoCalorias, figura});
        // Read before the next insert, which would put the ingredient's id in its place.
        const qint64 id = transacao.UltimoIdInserido();
        Banco().ExecutarSQL(
            QStringLiteral("Insert into Ingredientes (id_receitas, Ingrediente) Values (?, 'sal')"),
            {id});
        transacao.Confirmar();
        return id;
    }

    // "&Alterar Receita" in the list's menu.
    void Alterar(qint64 id) {
        if (!t.janela->findChild<PainelListaReceitas*>()) t.janela->imgLstRcta_Click();
        Q_EMIT t.Controle<PainelListaReceitas>(QStringLiteral("picLstReceitas"))
            ->AlterarReceita(id);
    }

    // Compares the pixels of the two labels, as images, because QPixmap has no equality operator.
    bool MostraPlaceholder() const {
        return C<QLabel>("imgFigura")->pixmap().toImage() ==
               C<QLabel>("imgNada")->pixmap().toImage();
    }

    // Needs at least one box shown since the last clear(), as back() on an empty container is
    // undefined.
    const teste::CaixaMostrada& UltimaCaixa() const { return t.dialogos.caixas.back(); }
};

// One wide and one tall picture, with ratios of 4 and 0.25, so that both the width and the height
// get to be the side that limits the scaling. The tolerance of 0.05 leaves room for rounding to
// whole pixels.
TEST_F(CaminhoReceita, AChosenPictureKeepsItsProportionsInTheFrame) {
    Clicar("imgDetRcta");
    for (QSize tamanho : {QSize(400, 100), QSize(50, 200)}) {
        EscolherFoto(Foto("proporcao.jpg", tamanho));
        const QSize mostrada = C<QLabel>("imgFigura")->pixmap().size();
        EXPECT_NEAR(double(mostrada.width()) / mostrada.height(),
                    double(tamanho.width()) / tamanho.height(), 0.05)
            << tamanho.width() << "x" << tamanho.height();
        // The right ratio is not enough: the scaled picture must also fit in the label, or it
        // would be cut.
        EXPECT_TRUE(C<QLabel>("imgFigura")->rect().contains(QRect(QPoint(), mostrada)));
    }
}

// Takes one recipe through its whole life: typed in, saved, opened again, changed, saved again and
// deleted. Each stage starts from what the one before left in the book, so the order of the blocks
// matters.
TEST_F(CaminhoReceita, ANewRecipeIsTypedSavedChangedAndDeleted) {
    Clicar("imgDetRcta");
    Digitar("txtNome", QStringLiteral("Bolo de fubá"));
    Digitar("cmbTipo", QStringLiteral("Doces"));
    Digitar("txtModo", QStringLiteral("Misture."));
    // Return goes as a key of its own, carrying "\r". The break it makes is stored as "\r\n" and
    // comes back from the text box as "\n", which is why the two checks on the text differ.
    Tecla("txtModo", Qt::Key_Return, QStringLiteral("\r"));
    Digitar("txtModo", QStringLiteral("Asse."));
    Digitar("cmbIngrediente", QStringLiteral("farinha"));
    Digitar("txtQtde", QStringLiteral("2"));
    Digitar("cmbMedida", QStringLiteral("xícaras"));
    Clicar("cmdSalvarIngredientes");
    Digitar("cmbIngrediente", QStringLiteral("ovos"));
    Digitar("txtQtde", QStringLiteral("3"));
    Clicar("cmdSalvarIngredientes");
    Digitar("txtPorcoes", QStringLiteral("8"));
    Digitar("txtCalorias", QStringLiteral("250,5"));
    Clicar("optPorcao");
    const QString foto = Foto("foto.jpg");
    EscolherFoto(foto);
    EXPECT_FALSE(MostraPlaceholder());
    EXPECT_TRUE(C("cmdLimparFig")->isVisible());
    Clicar("cmdSalvarRct");

    EXPECT_TRUE(t.dialogos.caixas.empty());
    EXPECT_TRUE(C("picDetReceita")->isHidden()) << "the editor closed";
    EXPECT_TRUE(C("picLstReceitas")->isVisible()) << "and the list came back";
    Recordset rs = Receitas();
    ASSERT_EQ(rs.RecordCount(), 1);
    const qint64 id = rs.Campo(QStringLiteral("id_receitas")).toLongLong();
    EXPECT_EQ(rs.Campo(QStringLiteral("Nome")).toString(), QStringLiteral("Bolo de fubá"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Classificacao")).toString(), QStringLiteral("Doces"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Modo")).toString(), QStringLiteral("Misture.\r\nAsse."));
    EXPECT_EQ(rs.Campo(QStringLiteral("Porcoes")).toInt(), 8);
    // Typed with the locale's comma as 250,5 and stored as a number, not as text.
    EXPECT_EQ(rs.Campo(QStringLiteral("Calorias")).toDouble(), 250.5);
    EXPECT_EQ(rs.Campo(QStringLiteral("Tipo_Calorias")).toString(), QStringLiteral("P"));
    // Fields that were not filled in are stored as null, not as empty strings.
    EXPECT_TRUE(rs.Campo(QStringLiteral("Preparo")).isNull());
    EXPECT_TRUE(rs.Campo(QStringLiteral("Observacao")).isNull());
    // The book keeps just a file name; the picture is copied to the Fotos folder byte for byte,
    // without being encoded again.
    EXPECT_EQ(rs.Campo(QStringLiteral("Figura")).toString(), QStringLiteral("F0000001.img"));
    EXPECT_EQ(teste::BytesArquivo(Fotos(QStringLiteral("F0000001.img"))),
              teste::BytesArquivo(foto));
    EXPECT_EQ(Ingredientes(id),
              (QStringList{QStringLiteral("2|xícaras|farinha"), QStringLiteral("3||ovos")}));
    const QString data = rs.Campo(QStringLiteral("Data")).toString();
    EXPECT_TRUE(QDate::fromString(data, Qt::ISODate).isValid()) << data.toStdString();
    // Sets values the editor does not give a new recipe by itself. The save further down must
    // carry both over, so a fallback to "Minhas Receitas" or 0 would be noticed.
    Banco().ExecutarSQL(QStringLiteral("Update Receitas set Origem = 'Pacote da Ana', Tipo = 2"));

    Alterar(id);
    EXPECT_EQ(C<QLabel>("lblTitulo")->text(), QStringLiteral(" Alteração da Receita "));
    EXPECT_EQ(C<QLineEdit>("txtNroReceita")->text(), QString::number(id));
    EXPECT_EQ(C<QLineEdit>("txtNome")->text(), QStringLiteral("Bolo de fubá"));
    EXPECT_EQ(Lista("cmbTipo")->currentText(), QStringLiteral("Doces"));
    EXPECT_EQ(C<QPlainTextEdit>("txtModo")->toPlainText(), QStringLiteral("Misture.\nAsse."));
    EXPECT_EQ(C<QLineEdit>("txtPorcoes")->text(), QStringLiteral("8"));
    EXPECT_EQ(C<QLineEdit>("txtCalorias")->text(), QStringLiteral("250,5"));
    EXPECT_TRUE(C<QRadioButton>("optPorcao")->isChecked());
    EXPECT_EQ(C<QLineEdit>("txtOrigem")->text(), QStringLiteral("Pacote da Ana"));
    EXPECT_EQ(C<QLineEdit>("txtTipoRect")->text(), QStringLiteral("2"));
    EXPECT_TRUE(C("fraFigura")->isVisible()) << "a loadable picture opens the picture frame";
    EXPECT_TRUE(C("cmdLimparFig")->isVisible());
    EXPECT_TRUE(C("cmdExcluirRct")->isVisible());
    EXPECT_EQ(Lista("cmbIngrediente")->count(), 2) << "the lists came from the book";

    // The loaded picture had opened the picture frame, so the ingredients are brought back before
    // the tree gets the focus and the Delete key.
    Clicar("optIngredientes");
    // Removes the first line, farinha, and leaves ovos as the one line to be saved.
    ApagarNo(Linha(0), true);
    Clicar("optImagem");
    Clicar("cmdLimparFig");
    EXPECT_TRUE(MostraPlaceholder());
    Clicar("cmdSalvarRct");
    rs = Receitas();
    EXPECT_TRUE(rs.Campo(QStringLiteral("Figura")).isNull());
    // Clearing the picture and saving must empty the column and also remove the copied file, or it
    // would stay in the folder with no recipe pointing to it.
    EXPECT_FALSE(QFile::exists(Fotos(QStringLiteral("F0000001.img"))));
    EXPECT_EQ(rs.Campo(QStringLiteral("Data")).toString(), data);
    EXPECT_EQ(rs.Campo(QStringLiteral("Origem")).toString(), QStringLiteral("Pacote da Ana"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Tipo")).toInt(), 2);
    EXPECT_EQ(Ingredientes(id), QStringList{QStringLiteral("3||ovos")});

    Alterar(id);
    // No answer is queued here, and the scripted dialogs then answer No.
    Clicar("cmdExcluirRct");
    EXPECT_EQ(Receitas().RecordCount(), 1) << "No keeps the recipe";
    EXPECT_EQ(UltimaCaixa().texto, QStringLiteral("Confirma Exclusão dessa Receita?"));
    EXPECT_TRUE(UltimaCaixa().pergunta);
    t.dialogos.respostas.push_back(true);
    Clicar("cmdExcluirRct");
    EXPECT_EQ(Receitas().RecordCount(), 0);
    // The ingredient lines go with their recipe, so none are left under an id that no longer
    // exists.
    EXPECT_TRUE(Ingredientes(id).isEmpty());
    EXPECT_TRUE(C("picDetReceita")->isHidden());
}

// Every case has exactly one thing wrong, so the message and the focus can be tied to it. Blank
// text counts as missing: "   " is no name and " \n " is no way of preparing. The order in which
// several faults would be reported is not tested.
TEST_F(CaminhoReceita, SavingRefusesWhatIsMissingOrNoNumber) {
    const struct {
        const char* nome;
        const char* modo;
        bool linha;
        const char* porcoes;
        const char* calorias;
        const char* mensagem;
        const char* foco;
    } casos[] = {
        {"   ", "Misture.", true, "", "", "Por Favor, Informe o Nome da Receita!", "txtNome"},
        {"Bolo", " \n ", true, "", "", "Por Favor, Informe o Modo de Preparo!", "txtModo"},
        {"Bolo", "Misture.", false, "", "", "Por Favor, Adicione pelo menos um Ingrediente!",
         "cmbIngrediente"},
        {"Bolo", "Misture.", true, "doze", "", "Por Favor, Informe um Número Válido!",
         "txtPorcoes"},
        {"Bolo", "Misture.", true, "", "--3", "Por Favor, Informe um Número Válido!",
         "txtCalorias"},
    };
    for (const auto& c : casos) {
        // Each case starts on an empty recipe, without the question about the last one.
        C<PainelDetalheReceita>("picDetReceita")->DescartarAlteracoes();
        t.janela->imgDetRcta_Click();
        C<QLineEdit>("txtNome")->setText(QString::fromUtf8(c.nome));
        C<QPlainTextEdit>("txtModo")->setPlainText(QString::fromUtf8(c.modo));
        // A name alone makes a valid line; quantity and unit may be empty.
        if (c.linha) AdicionarLinha({}, {}, QStringLiteral("sal"));
        C<QLineEdit>("txtPorcoes")->setText(QString::fromUtf8(c.porcoes));  // as pasted
        C<QLineEdit>("txtCalorias")->setText(QString::fromUtf8(c.calorias));
        // Leaves the ingredient frame, so that the check after the loop can tell whether a refused
        // save brought it back.
        Clicar("optImagem");
        // Drops the boxes of the preparation, so the single one counted below comes from the save.
        t.dialogos.caixas.clear();
        Clicar("cmdSalvarRct");
        // An ASSERT, because the checks that follow read the last box and need one to exist.
        ASSERT_EQ(t.dialogos.caixas.size(), 1u) << c.mensagem;
        EXPECT_EQ(UltimaCaixa().texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(UltimaCaixa().icone, IconeMensagem::Exclamacao);
        EXPECT_EQ(UltimaCaixa().titulo, QStringLiteral("Panelora 2005"));
        EXPECT_TRUE(C(c.foco)->hasFocus()) << c.mensagem;
        EXPECT_TRUE(C("picDetReceita")->isVisible()) << "the editor stays open";
        // The book stays empty through all the cases, so one recipe saved by mistake would also
        // fail the cases after it.
        EXPECT_EQ(Receitas().RecordCount(), 0) << c.mensagem;
    }
    EXPECT_TRUE(C("fraIngredientes")->isHidden()) << "only a missing line shows the ingredients";
}

// Name and text are filled in so that the missing line is the one fault left. The picture frame is
// opened first, which makes the switch back to the ingredients the work of the refused save.
TEST_F(CaminhoReceita, AMissingIngredientShowsTheIngredientFrame) {
    t.janela->imgDetRcta_Click();
    C<QLineEdit>("txtNome")->setText(QStringLiteral("Bolo"));
    C<QPlainTextEdit>("txtModo")->setPlainText(QStringLiteral("Misture."));
    Clicar("optImagem");
    Clicar("cmdSalvarRct");
    EXPECT_TRUE(C("fraIngredientes")->isVisible());
    EXPECT_TRUE(C("fraFigura")->isHidden());
}

// An apostrophe ends a string literal in SQL, so the text comes back whole just when it reaches
// the database as a value and not as part of the statement. It is pasted into a line edit and into
// a list, the two kinds of field that feed the columns checked here.
TEST_F(CaminhoReceita, APastedApostropheIsStored) {
    t.janela->imgDetRcta_Click();
    QGuiApplication::clipboard()->setText(QStringLiteral("Pão d'Água"));
    Tecla("txtNome", Qt::Key_V, {}, Qt::ControlModifier);
    Tecla("cmbTipo", Qt::Key_V, {}, Qt::ControlModifier);
    C<QPlainTextEdit>("txtModo")->setPlainText(QStringLiteral("Sove."));
    AdicionarLinha({}, {}, QStringLiteral("água"));
    Clicar("cmdSalvarRct");
    Recordset rs = Receitas();
    EXPECT_EQ(rs.Campo(QStringLiteral("Nome")).toString(), QStringLiteral("Pão d'Água"));
    EXPECT_EQ(rs.Campo(QStringLiteral("Classificacao")).toString(), QStringLiteral("Pão d'Água"));
}

// The row names a picture that was never written to disk. The recipe must still open, on the
// ingredient frame, with no button to clear a picture that is not there.
TEST_F(CaminhoReceita, AStoredRecipeWhosePictureIsMissingOpensWithThePlaceholder) {
    const qint64 id = Guardar(QStringLiteral("Pudim"), {}, QStringLiteral("F0000009.img"));
    Alterar(id);
    EXPECT_TRUE(C("fraIngredientes")->isVisible());
    EXPECT_TRUE(C("fraFigura")->isHidden());
    EXPECT_TRUE(MostraPlaceholder());
    EXPECT_TRUE(C("cmdLimparFig")->isHidden());
    EXPECT_EQ(C<QuadroFigura>("fraFigura")->EstadoFigura().Texto(), QStringLiteral("NADA"));
    Clicar("cmdSalvarRct");
    // Saving without touching anything replaces the dead file name with null.
    EXPECT_TRUE(Receitas().Campo(QStringLiteral("Figura")).isNull());
}

TEST_F(CaminhoReceita, AStoredRecipeShowsItsValuesAsStored) {
    // This recipe is here to put Doces among the classifications. Doce is the start of that word,
    // so the list could complete the shorter value to the longer one while loading.
    Guardar(QStringLiteral("Doce de leite"), QStringLiteral("Doces"), {});
    const qint64 id = Guardar(QStringLiteral("Brigadeiro"), QStringLiteral("Doce"), {});
    const qint64 porReceita = Guardar(QStringLiteral("Bala"), {}, {}, QStringLiteral("R"), 4, 1.5);
    Alterar(id);
    EXPECT_TRUE(C<QLineEdit>("txtPorcoes")->text().isEmpty()) << "0 shows as nothing";
    EXPECT_TRUE(C<QLineEdit>("txtCalorias")->text().isEmpty());
    EXPECT_FALSE(C<QRadioButton>("optPorcao")->isChecked());
    EXPECT_FALSE(C<QRadioButton>("optReceita")->isChecked());
    EXPECT_EQ(Lista("cmbTipo")->currentText(), QStringLiteral("Doce"))
        << "not completed to the item Doces";
    EXPECT_EQ(Arvore()->topLevelItem(0)->child(0)->text(0), QStringLiteral("sal"));
    EXPECT_EQ(QuadroIngredientes::Chave(Arvore()->topLevelItem(0)->child(0)), QStringLiteral("C2"));

    Alterar(porReceita);
    EXPECT_EQ(C<QLineEdit>("txtPorcoes")->text(), QStringLiteral("4"));
    EXPECT_EQ(C<QLineEdit>("txtCalorias")->text(), QStringLiteral("1,5"));
    EXPECT_TRUE(C<QRadioButton>("optReceita")->isChecked());
}

// A stored recipe with every checked number filled in is loaded first, so an empty field
// afterwards proves that it was cleared and not just never set.
TEST_F(CaminhoReceita, ANewRecipeAfterAStoredOneStartsEmpty) {
    const qint64 id =
        Guardar(QStringLiteral("Pudim"), QStringLiteral("Doces"), {}, QStringLiteral("P"), 6, 300);
    Alterar(id);
    // A line picked in the tree must leave nothing behind in the entry fields, nor keep
    // cmdLimparDados visible.
    ClicarNo(Linha(0));
    t.janela->imgDetRcta_Click();
    EXPECT_EQ(C<QLabel>("lblTitulo")->text(), QStringLiteral(" Nova Receita "));
    for (const char* nome :
         {"txtNroReceita", "txtNome", "txtPorcoes", "txtCalorias", "txtPreparo", "txtQtde"})
        EXPECT_TRUE(C<QLineEdit>(nome)->text().isEmpty()) << nome;
    for (const char* nome : {"cmbTipo", "cmbIngrediente", "cmbMedida"})
        EXPECT_TRUE(Lista(nome)->currentText().isEmpty()) << nome;
    EXPECT_TRUE(C<QPlainTextEdit>("txtModo")->toPlainText().isEmpty());
    EXPECT_FALSE(C<QRadioButton>("optPorcao")->isChecked());
    EXPECT_EQ(Arvore()->topLevelItem(0)->childCount(), 0);
    // The stored recipe came with the origin Pacote, so this is set anew for a new recipe.
    EXPECT_EQ(C<QLineEdit>("txtOrigem")->text(), QStringLiteral("Minhas Receitas"));
    // Unlike the other fields this one is not reset. The 0 is the Tipo that Guardar stored.
    EXPECT_EQ(C<QLineEdit>("txtTipoRect")->text(), QStringLiteral("0")) << "left as it was";
    EXPECT_TRUE(C("cmdExcluirRct")->isHidden());
    EXPECT_TRUE(C("cmdLimparDados")->isHidden());
    EXPECT_TRUE(C("txtNome")->hasFocus());
    // Emptying the field must not empty the list behind it: the classifications in the book can
    // still be picked.
    EXPECT_EQ(ItensLista(Lista("cmbTipo")), QStringList{QStringLiteral("Doces")});

    // The delete button, hidden for a new recipe, has to return with a stored one.
    Alterar(id);
    EXPECT_TRUE(C("cmdExcluirRct")->isVisible());
}

// With true as second argument the recipe is loaded into the editor's fields while another screen
// stays in front. The fields can then be read even though the editor is hidden.
TEST_F(CaminhoReceita, LoadingForThePageLeavesTheScreenAlone) {
    const qint64 id = Guardar(QStringLiteral("Pudim"), QStringLiteral("Doce"), {});
    t.janela->VoltarTela();
    ASSERT_TRUE(C("picDetReceita")->isHidden());
    // Shown by hand, so that a load which switched screens would be caught hiding it.
    C("picView")->show();
    t.janela->CarregarDetalheReceita(id, true);
    EXPECT_EQ(C<QLineEdit>("txtNome")->text(), QStringLiteral("Pudim"));
    EXPECT_EQ(Arvore()->topLevelItem(0)->childCount(), 1);
    EXPECT_TRUE(C("picDetReceita")->isHidden());
    EXPECT_FALSE(C("picView")->isHidden());

    // Saved after the first load, so Doces gets into the list just if the list is read from the
    // book again. It also tempts the completion to turn Doce into Doces.
    Guardar(QStringLiteral("Cocada"), QStringLiteral("Doces"), {});
    t.janela->MostrarTela(QStringLiteral("NovaReceita"));
    Clicar("cmdAlterarReceita");
    EXPECT_TRUE(C("picView")->isHidden());
    EXPECT_EQ(Lista("cmbTipo")->currentText(), QStringLiteral("Doce"));
    EXPECT_EQ(ItensLista(Lista("cmbTipo")),
              (QStringList{QStringLiteral("Doce"), QStringLiteral("Doces")}));
}

// Shows which lists each argument fills. A list is emptied before the call that must leave it
// alone, so a count of 0 afterwards means it was not touched.
TEST_F(CaminhoReceita, TheListsAreFilledAsAsked) {
    Guardar(QStringLiteral("Pudim"), QStringLiteral("Doces"), {});
    // Guardar stores no unit, so one is set here to give the unit list something to show.
    Banco().ExecutarSQL(QStringLiteral("Update Ingredientes set Unidade = 'pitada'"));
    Lista("cmbTipo")->clear();
    // 1 fills the ingredients and the units but not the classifications.
    t.janela->CarregarValoresDetalheReceita(1);
    EXPECT_EQ(Lista("cmbTipo")->count(), 0);
    EXPECT_EQ(ItensLista(Lista("cmbIngrediente")), QStringList{QStringLiteral("sal")});
    EXPECT_EQ(ItensLista(Lista("cmbMedida")), QStringList{QStringLiteral("pitada")});
    Lista("cmbIngrediente")->clear();
    // 2 leaves the ingredients alone.
    t.janela->CarregarValoresDetalheReceita(2);
    EXPECT_EQ(Lista("cmbIngrediente")->count(), 0);
    // 0 fills the classifications, which the calls with 1 and 2 had left empty.
    t.janela->CarregarValoresDetalheReceita(0);
    EXPECT_EQ(ItensLista(Lista("cmbTipo")), QStringList{QStringLiteral("Doces")});
    EXPECT_TRUE(Lista("cmbTipo")->currentText().isEmpty()) << "a filled list shows no item";
}

// Makes three choices in a row: a real picture, a text file with a picture's extension, and a
// cancelled dialog. The first must survive the other two, both in the editor's state and on the
// screen.
TEST_F(CaminhoReceita, ThePictureDialogRefusesNonPicturesAndRemembersItsFolder) {
    t.janela->imgDetRcta_Click();
    const QString foto = Foto("foto.jpg");
    EscolherFoto(foto);
    const QImage mostrada = C<QLabel>("imgFigura")->pixmap().toImage();
    QFile texto(t.pasta.Caminho() + QStringLiteral("imagens/falsa.jpg"));
    ASSERT_TRUE(texto.open(QIODevice::WriteOnly));
    texto.write("nada de foto aqui");
    // Closed before it is chosen, so its bytes are on disk when the editor reads them. The name
    // ends in .jpg, which means the refusal has to come from the content.
    texto.close();
    EscolherFoto(texto.fileName());
    EscolherFoto({});  // cancelled

    EXPECT_EQ(t.dialogos.titulosArquivo.value(0), QStringLiteral("Selecione a Imagem "));
    EXPECT_EQ(t.dialogos.filtrosArquivo.value(0),
              QStringLiteral("Arquivos de Imagens|*.bmp;*.jpg;*.jpeg;*.gif;*.png;*.img"));
    // The first dialog opens in the default picture folder, the later two in the folder of the
    // picture chosen before them.
    EXPECT_EQ(t.dialogos.pastasArquivo,
              (QStringList{PastaImagens(), t.pasta.Caminho() + QStringLiteral("imagens/"),
                           t.pasta.Caminho() + QStringLiteral("imagens/")}));
    // One box for three choices: the false picture is reported, the cancelled dialog is not.
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(UltimaCaixa().texto, QStringLiteral("Imagem de Formato Inválido"));
    EXPECT_EQ(UltimaCaixa().icone, IconeMensagem::Critico);
    EXPECT_EQ(C<QuadroFigura>("fraFigura")->EstadoFigura().Texto(), foto)
        << "the first choice stays";
    EXPECT_EQ(C<QLabel>("imgFigura")->pixmap().toImage(), mostrada);
}

// The fixture has already opened the editor, so it is closed before the heights are watched.
TEST_F(CaminhoReceita, TheScreenGrowsOpenOnlyWhenItWasClosed) {
    t.janela->VoltarTela();
    std::vector<int> alturas;
    auto* painel = C<PainelTela>("picDetReceita");
    struct Observador : QObject {
        PainelTela* painel;
        std::vector<int>& alturas;
        Observador(PainelTela* p, std::vector<int>& a) : painel(p), alturas(a) {}
        bool eventFilter(QObject*, QEvent* evento) override {
            // The event arrives after the new size is set, so the height read here is the new one.
            if (evento->type() == QEvent::Resize) alturas.push_back(painel->AlturaTwips());
            return false;
        }
    } observador(painel, alturas);
    painel->installEventFilter(&observador);

    t.janela->imgDetRcta_Click();
    // Guards the access to the second height. The exact number of steps is left open.
    ASSERT_GE(alturas.size(), 2u);
    // Opening starts at 20 twips, goes up by 200 and ends at the full 6540.
    EXPECT_EQ(alturas.front(), 20);
    EXPECT_EQ(alturas[1], 220);
    EXPECT_EQ(alturas.back(), 6540);
    alturas.clear();
    t.janela->imgDetRcta_Click();
    EXPECT_TRUE(alturas.empty()) << "already open: no animation";

    // The window counts as busy while this object lives, here until the end of the test. Without
    // the mark the click would start a new recipe and clear the name.
    const MarcaOcupado ocupado(t.janela->EstadoProcessamento());
    C<QLineEdit>("txtNome")->setText(QStringLiteral("Bolo"));
    t.janela->imgDetRcta_Click();
    EXPECT_EQ(C<QLineEdit>("txtNome")->text(), QStringLiteral("Bolo")) << "busy: ignored";
}

}  // namespace
}  // namespace panelora
