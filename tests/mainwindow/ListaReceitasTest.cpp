/*
 * Drives the main window's recipe list with mouse clicks, key presses and direct calls, then
 * compares what the list shows with what was stored in the book. The fixture keeps one window per
 * test, and its helpers insert rows, send input and read the model back as text. A row written to
 * the book reaches the list on the next load, so tests insert first and then refresh or search.
 * Answers to questions are queued in t.dialogos.respostas before the input that raises them, and
 * the boxes shown are read back from t.dialogos.caixas.
 */
#include "core/PainelTela.h"
#include "livro/IndiceTexto.h"
#include "mainwindow/ModeloListaReceitas.h"
#include "mainwindow/PainelListaReceitas.h"
#include "mainwindow/ReceitasTeste.h"
#include "support/AberturasLivro.h"
#include "support/JanelaTeste.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <optional>

// Readable failures for Qt texts.
inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << texto.toStdString();
}

namespace panelora {
namespace {

using teste::InserirIngrediente;
using teste::ReceitaTeste;

class ListaReceitasTest : public ::testing::Test {
  protected:
    // The window has to be on screen before any test body runs: a child of a window that was not
    // shown reports isVisible() as false, whatever its own state.
    ListaReceitasTest() { t.janela->show(); }

    BancoDados& Banco() { return t.janela->Livro().Banco(); }
    // Returns the new row's id, which tests use for pictures, ingredients and direct SQL. The list
    // itself is not refreshed here.
    qint64 Inserir(const ReceitaTeste& receita) { return InserirReceita(Banco(), receita); }
    qint64 Inserir(const char* nome) { return Inserir(ReceitaTeste{QString::fromUtf8(nome)}); }

    // The tool bar's list button, as the user clicks it.
    void Atualizar() {
        // The click is delivered before this call returns, so callers can check the list on their
        // next line. The tester below is made once and stays bound to the model the list had at
        // that moment. An exception raised by the refresh leaves here before the tester exists.
        QTest::mouseClick(t.Controle(QStringLiteral("imgLstRcta")), Qt::LeftButton);
        // From the list's first opening on, every load, sort, removal and clearing also keeps
        // the model's contract with its views; a broken one ends the test.
        if (!contrato_)
            contrato_.emplace(Lista()->model(),
                              QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    QTreeView* Lista() const { return t.Controle<QTreeView>(QStringLiteral("lstVwReceitas")); }
    // The same widget is looked up under two types: as PainelTela for its height in twips, and
    // below as PainelListaReceitas for its signals.
    PainelTela* Painel() const { return t.Controle<PainelTela>(QStringLiteral("picLstReceitas")); }
    PainelListaReceitas* Tela() const {
        return t.Controle<PainelListaReceitas>(QStringLiteral("picLstReceitas"));
    }
    QMenu* Menu() const { return t.Controle<QMenu>(QStringLiteral("mnuPopUp")); }
    QAction* Entrada(const char* nome) const {
        return t.Controle<QAction>(QString::fromLatin1(nome));
    }

    int Linhas() const { return Lista()->model()->rowCount(); }
    QVariant Dado(int linha, int coluna, int papel = Qt::DisplayRole) const {
        return Lista()->model()->index(linha, coluna).data(papel);
    }
    // Reads the rows in the order the view's model gives them, so a sort or a ranking shows up
    // directly as the order of these texts.
    QStringList Coluna(int coluna) const {
        QStringList textos;
        for (int linha = 0; linha < Linhas(); ++linha) textos << Dado(linha, coluna).toString();
        return textos;
    }
    // Names come out in list order, not in the order they were clicked. A row counts when all of
    // its columns are selected, which is what isRowSelected asks.
    QStringList Selecionadas() const {
        QStringList nomes;
        for (int linha = 0; linha < Linhas(); ++linha)
            if (Lista()->selectionModel()->isRowSelected(linha)) nomes << Dado(linha, 0).toString();
        return nomes;
    }
    // Whether the row's small icon has anything to see.
    bool MostraImagem(int linha) const {
        // A missing icon turns into an image of height 0, so the loops do not run and the answer
        // is false. An icon that is fully transparent gives false too; one pixel with some alpha
        // is enough for true.
        const QImage imagem =
            Dado(linha, kColunaNome, Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                if (qAlpha(imagem.pixel(x, y)) != 0) return true;
        return false;
    }
    // Exact match, case and accents included. Gives the first row with that name, or -1 when the
    // list does not hold it.
    int LinhaDe(const char* nome) const {
        return static_cast<int>(Coluna(kColunaNome).indexOf(QString::fromUtf8(nome)));
    }

    // In viewport coordinates, so the point is good for events sent to the list's viewport and not
    // for the list widget itself. It is computed anew on each call because sorting and removal
    // move the rows.
    QPoint Centro(int linha) const {
        return Lista()->visualRect(Lista()->model()->index(linha, 0)).center();
    }
    void Clicar(int linha, Qt::MouseButton botao = Qt::LeftButton,
                Qt::KeyboardModifiers teclas = {}) {
        QTest::mouseClick(Lista()->viewport(), botao, teclas, Centro(linha));
    }
    // As a real double click comes: a click, then the second press as a double click.
    void ClicarDuasVezes(const QPoint& ponto) {
        QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(Lista()->viewport(), Qt::LeftButton, {}, ponto);
        // Ends the second press, so that no button is left down for the input that follows.
        QTest::mouseRelease(Lista()->viewport(), Qt::LeftButton, {}, ponto);
    }
    void ClicarCabecalho(int coluna) {
        QHeaderView* cabecalho = Lista()->header();
        // Five pixels inside the section's left and top edges: near enough to hit a narrow column,
        // yet off the border itself, where a header lets the user drag the width.
        QTest::mouseClick(cabecalho->viewport(), Qt::LeftButton, {},
                          QPoint(cabecalho->sectionViewportPosition(coluna) + 5, 5));
    }
    // Questions alone, in the order shown, whatever the answer was. The record is not emptied
    // between steps, so a test with several deletions sees the earlier questions as well.
    QStringList Perguntas() const {
        QStringList textos;
        for (const teste::CaixaMostrada& caixa : t.dialogos.caixas)
            if (caixa.pergunta) textos << caixa.texto;
        return textos;
    }
    int ContarLinhas(const char* tabela) {
        // A table name cannot be a bound parameter, so it is joined into the statement. Callers
        // pass fixed names.
        return Banco()
            .AbrirRecordset(QStringLiteral("Select * from ") + QString::fromLatin1(tabela))
            .RecordCount();
    }
    // Gives a stored recipe a picture file and returns the full path, so that a test can later
    // check whether the file is gone. Call it before the refresh that should show the picture.
    QString CriarFigura(qint64 id) {
        QDir().mkpath(t.pasta.Caminho() + QStringLiteral("Fotos"));
        // The id is padded with zeros to seven digits: id 12 gives Fotos/F0000012.img. The folder
        // path is joined without a separator, so Caminho() has to end in one.
        QString caminho =
            t.pasta.Caminho() + QStringLiteral("Fotos/F%1.img").arg(id, 7, 10, QChar(u'0'));
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        // Six bytes of GIF signature with no image data after them. The row still has to show an
        // icon, so the tests do not depend on the picture being decodable.
        arquivo.write("GIF89a");
        // The table keeps the bare file name, without the Fotos folder, and it has to be built the
        // same way as the path above or the row would point at another file.
        Banco().ExecutarSQL(QStringLiteral("Update Receitas Set Figura = ? Where id_receitas = ?"),
                            {QStringLiteral("F%1.img").arg(id, 7, 10, QChar(u'0')), id});
        return caminho;
    }

    // Declared before the tester, so it is destroyed after it: the tester lets go of the model
    // while the window and its model still exist.
    teste::JanelaTeste t;
    std::optional<QAbstractItemModelTester> contrato_;
};

TEST_F(ListaReceitasTest, EmptyBookShowsTheHeadersAndIgnoresEveryCommand) {
    Atualizar();
    // Showing the search screen leaves the list panel open but shorter. The assertion on 3780
    // makes sure the second refresh really starts from the short height.
    t.janela->MostrarTela(QStringLiteral("PesquisaReceitas"));
    ASSERT_EQ(Painel()->AlturaTwips(), 3780);
    Atualizar();

    EXPECT_TRUE(Painel()->isVisible());
    EXPECT_EQ(Painel()->AlturaTwips(), 6540) << "full height, also when it was shorter";
    EXPECT_EQ(t.Controle<QLabel>(QStringLiteral("lblTitulo"))->text(),
              QStringLiteral(" Receitas Cadastradas"));
    EXPECT_EQ(Linhas(), 0);
    const struct {
        const char* cabecalho;
        Qt::Alignment alinhamento;
    } colunas[] = {{"Nome da Receita", Qt::AlignLeft},
                   {"Tipo", Qt::AlignLeft},
                   {"Origem / Pacote", Qt::AlignLeft},
                   {"Preparo", Qt::AlignLeft},
                   {"Calorias", Qt::AlignRight}};
    ASSERT_EQ(Lista()->model()->columnCount(), 5);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(Lista()->model()->headerData(c, Qt::Horizontal).toString(),
                  QString::fromUtf8(colunas[c].cabecalho));
        // Tested as a flag, because the role's value may also carry a vertical alignment.
        EXPECT_TRUE(Lista()
                        ->model()
                        ->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole)
                        .value<Qt::Alignment>() &
                    colunas[c].alinhamento)
            << c;
    }
    EXPECT_EQ(Lista()->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_EQ(Lista()->toolTip(), QStringLiteral("Listagem das Receitas Cadastradas"));

    // The spy is in place before any input, so a signal raised by the right click would be counted
    // as well as one from the double click.
    QSignalSpy leitura(Tela(), &PainelListaReceitas::AbrirReceitaLeitura);
    QTest::keyClick(Lista(), Qt::Key_Delete);
    // With no rows in the list, this point hits empty space. The menu still has to open there,
    // with the entries that need a recipe switched off.
    QTest::mouseClick(Lista()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    // Only bringing recipes in and taking them out is offered without one.
    ASSERT_TRUE(Menu()->isVisible());
    for (const char* entrada : {"mnuConsultarReceita", "mnuAlterarReceita", "mnuImprimirReceita",
                                "mnuExcluirReceita", "mnuListaCompras"})
        EXPECT_FALSE(Entrada(entrada)->isEnabled()) << entrada;
    for (const char* entrada :
         {"mnuImportarReceitaWeb", "mnuImportarOutroPrograma", "mnuExportarPasta"})
        EXPECT_TRUE(Entrada(entrada)->isEnabled()) << entrada;
    Menu()->hide();
    ClicarDuasVezes(QPoint(20, 20));
    // No box at all: the Delete key on an empty list neither asks for confirmation nor reports an
    // error.
    EXPECT_TRUE(t.dialogos.caixas.empty());
    EXPECT_EQ(leitura.count(), 0);
}

TEST_F(ListaReceitasTest, AnEmptyBookSaysWhatToDoFirstUntilItHoldsARecipe) {
    Atualizar();
    auto* dica = t.Controle<QLabel>(QStringLiteral("lblLivroVazio"));
    EXPECT_TRUE(dica->isVisible());
    EXPECT_EQ(
        dica->text(),
        QStringLiteral("Seu livro de receitas ainda está vazio.\n\nClique em \"Nova Receita\" "
                       "na barra de ferramentas para escrever a primeira, ou abra um pacote "
                       "de receitas (.pn$) recebido por e-mail para trazê-las de um amigo."));
    // The insert alone changes nothing on screen. The hint goes away with the refresh that finds a
    // row.
    Inserir("Canjica");
    Atualizar();
    EXPECT_TRUE(dica->isHidden());
}

TEST_F(ListaReceitasTest, RowsShowTheirColumnsKeyTagAndPicture) {
    // The values are, in order: name, type, origin, preparation, calorie type, portions, calories,
    // the value read back as the tag, and the picture name where given. An empty pair of braces
    // leaves a column NULL.
    const qint64 id = Inserir({QStringLiteral("Pão de Queijo"), QStringLiteral("Salgados"),
                               QStringLiteral("Pacote Mineiro"), QStringLiteral("40 min"),
                               QStringLiteral("R"), 10, 120, 1});
    const qint64 semNada = Inserir({QStringLiteral("Água Fresca"), {}, {}, {}, {}, 0, 0, {}});
    CriarFigura(id);
    Inserir({QStringLiteral("Bolo"), {}, {}, {}, {}, 0, 0, 0, QString()});
    Atualizar();

    ASSERT_EQ(Linhas(), 3);
    // Accents do not count in the default order. By plain character codes Á comes after B and P,
    // which would put Água Fresca last instead of first.
    EXPECT_EQ(Coluna(kColunaNome),
              (QStringList{QStringLiteral("Água Fresca"), QStringLiteral("Bolo"),
                           QStringLiteral("Pão de Queijo")}));
    const int pao = LinhaDe("Pão de Queijo");
    EXPECT_EQ(Dado(pao, kColunaTipo).toString(), QStringLiteral("Salgados"));
    EXPECT_EQ(Dado(pao, kColunaOrigem).toString(), QStringLiteral("Pacote Mineiro"));
    EXPECT_EQ(Dado(pao, kColunaPreparo).toString(), QStringLiteral("40 min"));
    // The key is the letter C followed by the row id, so id 1 gives C1.
    EXPECT_EQ(Dado(pao, 0, ModeloListaReceitas::kPapelChave).toString(),
              u'C' + QString::number(id));
    EXPECT_EQ(Dado(pao, 0, ModeloListaReceitas::kPapelTag).toString(), QStringLiteral("1"));
    EXPECT_TRUE(MostraImagem(pao));
    EXPECT_TRUE(Dado(pao, kColunaCalorias, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignRight);

    const int agua = LinhaDe("Água Fresca");
    EXPECT_EQ(Dado(agua, 0, ModeloListaReceitas::kPapelChave).toString(),
              u'C' + QString::number(semNada));
    for (int coluna : {kColunaTipo, kColunaOrigem, kColunaPreparo})
        EXPECT_EQ(Dado(agua, coluna).toString(), QString()) << "NULL shows empty";
    EXPECT_EQ(Dado(agua, 0, ModeloListaReceitas::kPapelTag).toString(), QString());
    for (int semFigura : {agua, LinhaDe("Bolo")})
        EXPECT_FALSE(MostraImagem(semFigura)) << "NULL or empty Figura";
    // Focus moves to the list on opening, so keys such as Delete reach it without a click first.
    EXPECT_TRUE(Lista()->hasFocus());
}

TEST_F(ListaReceitasTest, CaloriesShowTheWholeRecipeAndBoundAPendingSearch) {
    // Type P multiplies calories by portions, 4 x 250 = 1000, while R and NULL show the stored
    // number as it is. For P the fraction is cut, 3 x 2.5 = 7.5 showing 7, but R keeps it with a
    // decimal comma. The search limit applies to the total: 3 x 200 = 600 is left out although one
    // portion has 200, and 2 x 250 = 500 is kept because the limit is inclusive.
    const struct {
        const char* nome;
        QVariant tipoCalorias;
        QVariant porcoes;
        QVariant calorias;
        const char* total;
        bool ateQuinhentas;  // listed by a search for at most 500 calories
    } casos[] = {
        {"a P 4 x 250", QStringLiteral("P"), 4, 250, "1000", false},
        {"b R 4 x 250", QStringLiteral("R"), 4, 250, "250", true},
        {"c sem tipo", QVariant(), 3, 300, "300", true},
        {"d P fracao", QStringLiteral("P"), 3, 2.5, "7", true},
        {"e P sem porcoes", QStringLiteral("P"), 0, 200, "0", true},
        {"f R decimal", QStringLiteral("R"), 1, 450.5, "450,5", true},
        {"g P 3 x 200", QStringLiteral("P"), 3, 200, "600", false},
        {"h P 2 x 250", QStringLiteral("P"), 2, 250, "500", true},  // exactly the limit
        {"i R 900", QStringLiteral("R"), 1, 900, "900", false},     // the query's own condition
    };
    // The names start with a to i, so the list's name order equals the order of the cases and both
    // expected lists can be built in this same loop. A new case has to keep that order.
    QStringList totais, listadas;
    for (const auto& c : casos) {
        Inserir({QString::fromUtf8(c.nome), {}, {}, {}, c.tipoCalorias, c.porcoes, c.calorias});
        totais << QString::fromUtf8(c.total);
        if (c.ateQuinhentas) listadas << QString::fromUtf8(c.nome);
    }
    Atualizar();
    EXPECT_EQ(Coluna(kColunaCalorias), totais);

    // Loads the list at once, without the tool bar button. The limit holds for this load and must
    // not linger into the next plain refresh.
    t.janela->MostrarConsulta({.calorias = 500});
    EXPECT_EQ(Coluna(kColunaNome), listadas);

    Atualizar();
    EXPECT_EQ(Coluna(kColunaCalorias), totais) << "the next plain refresh shows the whole book";
}

TEST_F(ListaReceitasTest, ATextSearchShowsTheBestMatchFirstUntilAHeaderClick) {
    // By name this recipe comes before Couve refogada, so finding it second shows that the ranking
    // decided the order. The header click then has to bring it back to the front.
    Inserir("Arroz de forno com couve, bacon e queijo");
    Inserir("Couve refogada");
    Inserir("Bolo de milho");
    t.janela->MostrarConsulta({.texto = QStringLiteral("couve")});
    EXPECT_EQ(Coluna(kColunaNome), (QStringList{QStringLiteral("Couve refogada"),
                                                QStringLiteral("Arroz de forno com couve, bacon e "
                                                               "queijo")}));
    ClicarCabecalho(kColunaNome);
    EXPECT_EQ(Coluna(kColunaNome).front(),
              QStringLiteral("Arroz de forno com couve, bacon e queijo"));
}

TEST_F(ListaReceitasTest, ABigBookWithoutTheTextIndexGetsItOnOpeningWithTheProgressPanel) {
    {
        // Groups the 12,000 inserts into a single commit. The inner block ends the transaction
        // object before PrepararLivro starts to work on the same book.
        Transacao transacao(Banco());
        for (int i = 0; i < 12'000; ++i)
            Banco().ExecutarSQL(
                QStringLiteral("Insert Into Receitas (Nome, Data, Modo, Porcoes, Calorias) "
                               "Values (?, '2005-06-01', 'Asse.', 0, 0)"),
                {i == 7'000 ? QStringLiteral("Quindim") : QStringLiteral("Bolo %1").arg(i)});
        transacao.Confirmar();
    }
    auto* barra = t.Controle<QProgressBar>(QStringLiteral("PrgrssBrMsg"));
    QWidget* picMsg = t.Controle(QStringLiteral("picMsg"));
    QStringList progresso;
    // Runs inside the work itself, at the moment the bar moves, and so can see whether the panel
    // is up then. An entry reads as value/maximum, 1 for a visible panel, and the message. The
    // reset to 0 is skipped.
    QObject::connect(barra, &QProgressBar::valueChanged, [&](int valor) {
        if (valor == 0) return;
        progresso << QStringLiteral("%1/%2 %3 %4")
                         .arg(valor)
                         .arg(barra->maximum())
                         .arg(picMsg->isVisible())
                         .arg(t.Controle<QLabel>(QStringLiteral("lblMensagem"))->text());
    });
    t.janela->PrepararLivro();
    const QString texto = QStringLiteral(" 1 Preparando a Pesquisa por Texto...");
    EXPECT_EQ(progresso, (QStringList{QStringLiteral("1/3") + texto, QStringLiteral("2/3") + texto,
                                      QStringLiteral("3/3") + texto}));
    EXPECT_TRUE(picMsg->isHidden());
    // The finished progress does not prove the index is usable, so it is checked against the book
    // and then used by a search in lower case.
    EXPECT_TRUE(IndiceTextoConfere(Banco()));
    t.janela->MostrarConsulta({.texto = QStringLiteral("quindim")});
    EXPECT_EQ(Coluna(kColunaNome), QStringList{QStringLiteral("Quindim")});
}

TEST_F(ListaReceitasTest, HeaderClickSortsByAnyColumnIgnoringCaseAndAgainTheOtherWay) {
    // The four rows mix upper and lower case, accents and NULLs, and their orders by name, type,
    // origin, preparation and calories differ, so a click that sorted by the wrong column would be
    // noticed.
    Inserir({QStringLiteral("bolo de fubá"), QStringLiteral("doces"), QStringLiteral("Minas"),
             QStringLiteral("45 minutos"), QStringLiteral("R"), 1, 900});
    Inserir({QStringLiteral("Ábacaxi assado"), QStringLiteral("Sobremesas"),
             QStringLiteral("bahia"), QStringLiteral("120 minutos"), QStringLiteral("R"), 1, 85});
    Inserir({QStringLiteral("Açaí na tigela"),
             QStringLiteral("Doces"),
             {},
             QStringLiteral("5 minutos"),
             QStringLiteral("R"),
             1,
             1200});
    Inserir({QStringLiteral("Zabaione"),
             QStringLiteral("Cremes"),
             QStringLiteral("Itália"),
             {},
             QStringLiteral("R"),
             1,
             300});
    Atualizar();
    // Compared without accents, Ábacaxi comes before Açaí because b is before c, and lower case
    // bolo still falls between them and Zabaione.
    const QStringList porNome = {QStringLiteral("Ábacaxi assado"), QStringLiteral("Açaí na tigela"),
                                 QStringLiteral("bolo de fubá"), QStringLiteral("Zabaione")};
    EXPECT_EQ(Coluna(kColunaNome), porNome);

    // Selected while it is the last row. Sorting by type moves it to the top, and both the
    // selection and the current index have to go with it.
    Clicar(LinhaDe("Zabaione"));
    ClicarCabecalho(kColunaTipo);
    // Doces and doces are equal when case is ignored. The tie leaves them in name order: the one
    // of Açaí na tigela, then the one of bolo de fubá.
    EXPECT_EQ(Coluna(kColunaTipo),
              (QStringList{QStringLiteral("Cremes"), QStringLiteral("Doces"),
                           QStringLiteral("doces"), QStringLiteral("Sobremesas")}));
    EXPECT_EQ(Selecionadas(), QStringList{QStringLiteral("Zabaione")}) << "selection follows";
    EXPECT_EQ(Lista()->currentIndex().row(), LinhaDe("Zabaione"));

    // A click on another column starts in ascending order, and the row without an origin comes
    // first.
    ClicarCabecalho(kColunaOrigem);
    EXPECT_EQ(Coluna(kColunaOrigem),
              (QStringList{QString(), QStringLiteral("bahia"), QStringLiteral("Itália"),
                           QStringLiteral("Minas")}));
    ClicarCabecalho(kColunaOrigem);
    EXPECT_EQ(Coluna(kColunaOrigem), (QStringList{QStringLiteral("Minas"), QStringLiteral("Itália"),
                                                  QStringLiteral("bahia"), QString()}))
        << "the second click on the same header";
    ClicarCabecalho(kColunaPreparo);
    // As plain text, 120 minutos would come before 45 minutos and 5 minutos. Comparing the leading
    // number gives 5, 45, 120, with the empty value ahead of them.
    EXPECT_EQ(Coluna(kColunaPreparo),
              (QStringList{QString(), QStringLiteral("5 minutos"), QStringLiteral("45 minutos"),
                           QStringLiteral("120 minutos")}))
        << "by the number first";
    // The first click sorts upwards and the second turns it round. The numbers are compared as
    // numbers: as text, 900 would come before 1200 in descending order.
    ClicarCabecalho(kColunaCalorias);
    ClicarCabecalho(kColunaCalorias);
    EXPECT_EQ(Coluna(kColunaCalorias), (QStringList{QStringLiteral("1200"), QStringLiteral("900"),
                                                    QStringLiteral("300"), QStringLiteral("85")}));
    // Origin was last sorted downwards, but coming back from another column starts upwards again.
    // The expected order after the refresh relies on this.
    ClicarCabecalho(kColunaOrigem);

    // Alagoas belongs second, after the empty origin, so the new row shows that the refresh really
    // sorted by origin and did not add it at the end.
    Inserir({QStringLiteral("Pudim"), {}, QStringLiteral("Alagoas")});
    Atualizar();
    EXPECT_EQ(Coluna(kColunaOrigem).mid(0, 3),
              (QStringList{QString(), QStringLiteral("Alagoas"), QStringLiteral("bahia")}))
        << "a refresh keeps the sort column";
}

// A refresh of an unchanged book may keep the order it had; any change the book commits,
// even one that keeps the number of rows, must sort again.
TEST_F(ListaReceitasTest, ARefreshAfterAnEditThatKeepsTheRowCountSortsAgain) {
    const qint64 pudim = Inserir({QStringLiteral("Pudim"), {}, QStringLiteral("Minas")});
    Inserir({QStringLiteral("Bolo"), {}, QStringLiteral("Bahia")});
    Inserir({QStringLiteral("Cocada"), {}, QStringLiteral("Goiás")});
    Atualizar();
    ClicarCabecalho(kColunaOrigem);
    const QStringList porOrigem = {QStringLiteral("Bolo"), QStringLiteral("Cocada"),
                                   QStringLiteral("Pudim")};
    EXPECT_EQ(Coluna(kColunaNome), porOrigem);
    Atualizar();
    EXPECT_EQ(Coluna(kColunaNome), porOrigem) << "unchanged book";

    // Acre comes before Bahia, so Pudim has to jump from last to first while the book still has
    // three rows. A refresh that compared row counts alone would leave it last.
    Banco().ExecutarSQL(QStringLiteral("Update Receitas Set Origem = 'Acre' Where id_receitas = ?"),
                        {pudim});
    Atualizar();
    EXPECT_EQ(Coluna(kColunaNome), (QStringList{QStringLiteral("Pudim"), QStringLiteral("Bolo"),
                                                QStringLiteral("Cocada")}));
    // The changed text must be shown too, not just the new position.
    EXPECT_EQ(Coluna(kColunaOrigem).front(), QStringLiteral("Acre"));
}

TEST_F(ListaReceitasTest, DeleteKeyRemovesTheSelectedRecipesWithProgress) {
    std::vector<qint64> ids;
    for (const char* nome : {"Bolo", "Canjica", "Pudim", "Quindim"}) {
        ids.push_back(Inserir(nome));
        // One ingredient per recipe, so the ingredient count at the end tells whether the rows of
        // the deleted recipes went as well.
        InserirIngrediente(Banco(), ids.back(), QStringLiteral("açúcar"));
    }
    const QString figuraBolo = CriarFigura(ids[0]);
    const QString figuraQuindim = CriarFigura(ids[3]);
    Atualizar();
    // Clicked out of list order and with Pudim left out between Canjica and Quindim, so the
    // deletion has to handle a selection with a gap and still work from top to bottom.
    Clicar(LinhaDe("Quindim"));
    Clicar(LinhaDe("Bolo"), Qt::LeftButton, Qt::ControlModifier);
    Clicar(LinhaDe("Canjica"), Qt::LeftButton, Qt::ControlModifier);

    auto* barra = t.Controle<QProgressBar>(QStringLiteral("PrgrssBrMsg"));
    QWidget* picMsg = t.Controle(QStringLiteral("picMsg"));
    QStringList progresso;
    QStringList restantes;  // the book at each step: the recipes go top to bottom
    QObject::connect(barra, &QProgressBar::valueChanged, [&](int valor) {
        if (valor == 0) return;  // the bar emptied before it shows
        progresso << QStringLiteral("%1/%2 %3 %4")
                         .arg(valor)
                         .arg(barra->maximum())
                         .arg(picMsg->isVisible())
                         .arg(t.Controle<QLabel>(QStringLiteral("lblMensagem"))->text());
        QStringList nomes;
        // The query runs while the bar is changing, so it shows the book just before that step's
        // recipe goes: step 1 still has four names and step 2 lacks Bolo. A bar moved after each
        // deletion would give other lists. Ordering by id keeps the names in insertion order.
        for (Recordset rs = Banco().AbrirRecordset(
                 QStringLiteral("Select Nome from Receitas Order By id_receitas"));
             !rs.Eof(); rs.MoveNext())
            nomes << rs.Campo(0).toString();
        restantes << nomes.join(u',');
    });

    // Queued before the key press, because the question is answered while the key is being
    // handled. The first round answers No and must leave the book whole.
    t.dialogos.respostas = {false};
    QTest::keyClick(Lista(), Qt::Key_Delete);
    EXPECT_EQ(ContarLinhas("Receitas"), 4) << "No keeps them";

    t.dialogos.respostas = {true};
    QTest::keyClick(Lista(), Qt::Key_Delete);
    // Two entries, one for the refused round and one for the accepted round, both in the plural
    // because three recipes are selected.
    EXPECT_EQ(Perguntas(), QStringList(2, QStringLiteral("Confirma Exclusão das Receitas?")));
    const QString texto = QStringLiteral(" 1 Efetuando Exclusão das Receitas...");
    EXPECT_EQ(progresso, (QStringList{QStringLiteral("1/3") + texto, QStringLiteral("2/3") + texto,
                                      QStringLiteral("3/3") + texto}));
    EXPECT_EQ(restantes, (QStringList{QStringLiteral("Bolo,Canjica,Pudim,Quindim"),
                                      QStringLiteral("Canjica,Pudim,Quindim"),
                                      QStringLiteral("Pudim,Quindim")}));
    EXPECT_TRUE(picMsg->isHidden());
    EXPECT_EQ(Coluna(kColunaNome), QStringList{QStringLiteral("Pudim")}) << "reloaded";
    EXPECT_EQ(ContarLinhas("Receitas"), 1);
    // The one left belongs to Pudim.
    EXPECT_EQ(ContarLinhas("Ingredientes"), 1);
    EXPECT_FALSE(QFile::exists(figuraBolo));
    EXPECT_FALSE(QFile::exists(figuraQuindim));

    // The connection to the bar is still alive, so emptying the list lets any progress in this
    // second deletion be seen.
    progresso.clear();
    Clicar(0);
    t.dialogos.respostas = {true};
    QTest::keyClick(Lista(), Qt::Key_Delete);
    EXPECT_EQ(Perguntas().last(), QStringLiteral("Confirma Exclusão da Receita?"));
    EXPECT_TRUE(progresso.isEmpty()) << "one recipe needs no progress panel";
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(ListaReceitasTest, PopUpMenuWithholdsEditingFromMarkedRecipes) {
    // The eighth value, the tag, is what differs between these rows: 0 allows editing, while 1, 2
    // and NULL do not. NULL must not be taken for 0.
    Inserir({QStringLiteral("a editor"), {}, {}, {}, {}, 0, 0, 0});
    Inserir({QStringLiteral("b pacote"), {}, {}, {}, {}, 0, 0, 1});
    Inserir({QStringLiteral("c pacote 2"), {}, {}, {}, {}, 0, 0, 2});
    Inserir({QStringLiteral("d sem tipo"), {}, {}, {}, {}, 0, 0, QVariant()});
    Atualizar();

    QStringList entradas;
    for (QAction* acao : Menu()->actions())
        entradas << (acao->isSeparator() ? acao->objectName() : acao->text());
    EXPECT_EQ(
        entradas,
        (QStringList{QStringLiteral("&Consultar Receita"), QStringLiteral("&Alterar Receita"),
                     QStringLiteral("mnuNada2"), QStringLiteral("&Imprimir Receita"),
                     QStringLiteral("mnuNada"), QStringLiteral("&Excluir Receita"),
                     QStringLiteral("mnuNada3"), QStringLiteral("Lista de &Compras"),
                     QStringLiteral("mnuNada4"), QStringLiteral("Importar Receita da &Internet…"),
                     QStringLiteral("Importar Receitas de &Outro Programa…"),
                     QStringLiteral("Exportar para &Pasta…"), QStringLiteral("mnuNada5"),
                     QStringLiteral("&Sincronizar"),
                     QStringLiteral("Escolher Pasta de Sincroni&zação…")}));

    const bool podeAlterar[] = {true, false, false, false};
    for (int linha = 0; linha < 4; ++linha) {
        // The right click has to move to the row under the pointer before the menu opens;
        // otherwise the edit entry would still reflect the previous row.
        Clicar(linha, Qt::RightButton);
        ASSERT_TRUE(Menu()->isVisible()) << linha;
        EXPECT_EQ(Entrada("mnuAlterarReceita")->isEnabled(), podeAlterar[linha]) << linha;
        EXPECT_TRUE(Entrada("mnuImprimirReceita")->isEnabled());
        EXPECT_TRUE(Entrada("mnuConsultarReceita")->isEnabled());
        Menu()->hide();
    }
}

TEST_F(ListaReceitasTest, ADoubleClickReadsTheRecipeOnceForItsFieldsAndItsPage) {
    const qint64 id = Inserir("Bolo de Fubá");
    Atualizar();
    int umaLeitura = 0;
    {
        // Measures what one plain read costs. This counter lives in its own block, so it is gone
        // before the one that watches the double click is made.
        const teste::AberturasLivro aberturas;
        ASSERT_TRUE(t.janela->Livro().LerReceita(id));
        umaLeitura = aberturas.Contagem();
    }
    // Without this, a counter that saw nothing would make the comparison below pass as 0 equal to
    // 0.
    ASSERT_GT(umaLeitura, 0);

    const teste::AberturasLivro aberturas;
    ClicarDuasVezes(Centro(LinhaDe("Bolo de Fubá")));
    // The fields and the page have to share a single read. Reading the recipe again for the page
    // would raise the count above that of one LerReceita.
    EXPECT_EQ(aberturas.Contagem(), umaLeitura);
    EXPECT_TRUE(t.Controle(QStringLiteral("picView"))->isVisible());
    EXPECT_EQ(t.Controle<QLineEdit>(QStringLiteral("txtNome"))->text(),
              QStringLiteral("Bolo de Fubá"));
}

TEST_F(ListaReceitasTest, ReadingEditingAndPrintingAreAskedForTheCurrentRecipe) {
    // Puts another recipe in the first row, so that asking for row 0 instead of the current one
    // would give the wrong id.
    Inserir("Arroz doce");
    const qint64 id = Inserir("Bolo");
    Atualizar();
    QSignalSpy leitura(Tela(), &PainelListaReceitas::AbrirReceitaLeitura);
    QSignalSpy consulta(Tela(), &PainelListaReceitas::ConsultarReceita);
    QSignalSpy alteracao(Tela(), &PainelListaReceitas::AlterarReceita);
    QSignalSpy impressao(Tela(), &PainelListaReceitas::ImprimirReceita);

    ClicarDuasVezes(Centro(LinhaDe("Bolo")));
    for (const char* entrada : {"mnuConsultarReceita", "mnuAlterarReceita", "mnuImprimirReceita"}) {
        // Choosing an entry closes the menu, so it is opened again for each one.
        Clicar(LinhaDe("Bolo"), Qt::RightButton);
        // The print entry opens the print options window; closing it prints nothing.
        QTimer::singleShot(0, [] {
            if (QWidget* janela = QApplication::activeModalWidget()) janela->close();
        });
        // The point is in the menu's own coordinates. If the entry opens a modal window, this
        // click does not return until that window closes, so the timer that closes it has to be
        // queued beforehand. For the other entries the timer finds no modal window and does
        // nothing.
        QTest::mouseClick(Menu(), Qt::LeftButton, {},
                          Menu()->actionGeometry(Entrada(entrada)).center());
    }
    for (QSignalSpy* espiao : {&leitura, &consulta, &alteracao, &impressao}) {
        // Exactly one signal each: a double click must not also count as a consultation, and no
        // entry may raise the signal of another. The first argument is the recipe's id.
        ASSERT_EQ(espiao->count(), 1);
        EXPECT_EQ(espiao->at(0).at(0).toLongLong(), id);
    }
}

TEST_F(ListaReceitasTest, MenuDeleteRemovesOnlyThatRowWithoutReloading) {
    const qint64 pudim = Inserir("Pudim");
    for (const char* nome : {"Arroz doce", "Bolo", "Quindim"}) Inserir(nome);
    const QString figura = CriarFigura(pudim);
    InserirIngrediente(Banco(), pudim, QStringLiteral("leite"));
    Atualizar();
    Inserir("Canjica");  // stored meanwhile: a reload would show it

    // Three rows end up selected, Pudim last. The menu acts on the row it was opened for, unlike
    // the Delete key, which takes the whole selection.
    Clicar(LinhaDe("Quindim"));
    Clicar(LinhaDe("Arroz doce"), Qt::LeftButton, Qt::ControlModifier);
    Clicar(LinhaDe("Pudim"), Qt::LeftButton, Qt::ControlModifier);
    Clicar(LinhaDe("Pudim"), Qt::RightButton);  // on a selected row: the selection stays
    ASSERT_TRUE(Menu()->isVisible());
    t.dialogos.respostas = {true};
    QTest::mouseClick(Menu(), Qt::LeftButton, {},
                      Menu()->actionGeometry(Entrada("mnuExcluirReceita")).center());

    EXPECT_EQ(Perguntas(), QStringList{QStringLiteral("Confirma Exclusão da Receita?")});
    // Canjica is in the book but not here, which shows that the row was taken out of the model
    // without a new load.
    EXPECT_EQ(Coluna(kColunaNome),
              (QStringList{QStringLiteral("Arroz doce"), QStringLiteral("Bolo"),
                           QStringLiteral("Quindim")}));
    EXPECT_EQ(Selecionadas(),
              (QStringList{QStringLiteral("Arroz doce"), QStringLiteral("Quindim")}));
    EXPECT_EQ(ContarLinhas("Ingredientes"), 0);
    EXPECT_FALSE(QFile::exists(figura));
    // A sort rearranges whatever the model still holds, so a deleted row left behind in its data
    // would come back now. Canjica must not appear either.
    ClicarCabecalho(kColunaTipo);
    EXPECT_EQ(Linhas(), 3) << "a sort brings no deleted row back";
    // Asks the book itself, since the list could have dropped the row without the recipe being
    // deleted.
    EXPECT_EQ(
        Banco()
            .AbrirRecordset(QStringLiteral("Select * from Receitas Where id_receitas = ?"), {pudim})
            .RecordCount(),
        0);
}

// Records the panel's height each time it changes.
class Alturas : public QObject {
  public:
    // The watcher does not own the panel, which must outlive it. In the test it is a local object
    // and the panel belongs to the fixture's window, so the watcher goes first.
    explicit Alturas(PainelTela* painel) : painel_(painel) { painel->installEventFilter(this); }
    std::vector<int> vistas;

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        // The resize event arrives after the new size is set, so the height read here is already
        // the new one. Returning false lets the panel handle the event as usual.
        if (evento->type() == QEvent::Resize) vistas.push_back(painel_->AlturaTwips());
        return false;
    }

  private:
    PainelTela* painel_;
};

TEST_F(ListaReceitasTest, ClosedPanelGrowsOpenAnOpenOneDoesNot) {
    // Built, then closed.
    t.janela->MostrarTela(QStringLiteral("ListaReceitas"));
    t.janela->VoltarTela();
    // Installed after the panel was built and closed, so the heights of that first showing are not
    // recorded.
    Alturas alturas(Painel());
    Atualizar();
    // Guards the reads below, and makes sure that the growth passes through steps instead of
    // jumping to the end.
    ASSERT_GE(alturas.vistas.size(), 3u);
    EXPECT_EQ(alturas.vistas.front(), 20);
    // The first step is 200 twips. From 20, steps of 200 do not land on 6540, as 6520 / 200 =
    // 32.6, so the final height is checked on its own.
    EXPECT_EQ(alturas.vistas[1], 220);
    EXPECT_EQ(alturas.vistas.back(), 6540);

    alturas.vistas.clear();
    // Already open at full height, so a refresh must cause no resize at all.
    Atualizar();
    EXPECT_TRUE(alturas.vistas.empty());

    t.janela->MostrarTela(QStringLiteral("PesquisaReceitas"));
    ASSERT_TRUE(Painel()->isVisible());
    ASSERT_EQ(Painel()->AlturaTwips(), 3780);
    alturas.vistas.clear();
    Atualizar();
    EXPECT_EQ(alturas.vistas, std::vector<int>{6540}) << "open but short: full height at once";
}

TEST_F(ListaReceitasTest, BusyMarkTurnsAwayASecondRefresh) {
    Inserir("Bolo");
    Inserir("Pudim");

    {
        // Holds the window's busy state until the end of the block. The click in between has to be
        // dropped, so the panel stays hidden.
        const MarcaOcupado ocupado(t.janela->EstadoProcessamento());
        Atualizar();
        EXPECT_TRUE(Painel()->isHidden());
    }

    // A click that arrives while the refresh lets window events run.
    bool ocupadoNoClique = false;
    // Queued now, but it fires when the refresh below lets events through. If that never happened
    // during the refresh, ocupadoNoClique would stay false and the test would fail.
    QTimer::singleShot(0, t.janela.get(), [&] {
        ocupadoNoClique = t.janela->blnProcessando();
        t.janela->MostrarConsulta({.nome = QStringLiteral("Pudim")});
    });
    Atualizar();
    EXPECT_TRUE(ocupadoNoClique);
    // The search for Pudim would have left one row. Two rows mean it was turned away instead of
    // replacing or interrupting the running refresh.
    EXPECT_EQ(Linhas(), 2) << "the first refresh finished with the whole book";
    EXPECT_FALSE(t.janela->blnProcessando());
}

TEST_F(ListaReceitasTest, MissingBookIsReportedAndEndsTheProgram) {
    // The file goes after the window was built, so the refresh is what runs into the missing book.
    ASSERT_TRUE(QFile::remove(t.pasta.CaminhoBanco()));
    // In the tests, the end of the program arrives as this exception, which passes through the
    // simulated click and can be caught here.
    EXPECT_THROW(Atualizar(), teste::ProgramaEncerrado);
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_TRUE(
        t.dialogos.caixas[0].texto.startsWith(QStringLiteral("Erro no Sistema !\r\nErro nº ")));
    EXPECT_EQ(t.dialogos.caixas[0].titulo, QStringLiteral("Panelora"));
    // The refresh was left by an exception, and the busy state must still be released on the way
    // out.
    EXPECT_FALSE(t.janela->blnProcessando());
}

}  // namespace
}  // namespace panelora
