/*
 * Takes other programs' recipe files into the book through the main window, and writes the book's
 * recipes out as folders. A test puts files in a temporary folder, queues the answers the dialogs
 * will give in `t.dialogos`, and then triggers a menu entry or sends a drop. The import window is
 * modal and opens inside that call, so whatever is to happen in it must be set up beforehand with
 * `NaJanelaImportacao`. When the call returns, the test reads the outcome from the list, the book,
 * the folder and the message boxes recorded.
 */
#include "exchange/frmImportacao.h"
#include "livro/ArquivoFigura.h"
#include "livro/LivroPacotes.h"
#include "support/JanelaTeste.h"
#include "support/LivroTeste.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

// Readable failures for Qt texts.
inline void PrintTo(const QString& texto, std::ostream* saida) {
    *saida << texto.toStdString();
}

namespace panelora {
namespace {

using namespace teste;

// Each result is a whole recipe, from its header to the closing MMMMM and a blank line, so several
// can be joined with + into one file of many recipes.
QByteArray ReceitaMealMaster(const char* titulo, const char* ingrediente) {
    return QByteArray("MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n\r\n      Title: ") +
           titulo + "\r\n Categories: Brazilian\r\n      Yield: 4 servings\r\n\r\n      1 c  " +
           ingrediente + "\r\n\r\n  Mix and bake.\r\n\r\nMMMMM\r\n\r\n";
}

// QFile makes no missing folders, so the parents are made first. The bytes are on disk on return,
// because the file closes as it goes out of scope. A failed assertion leaves just this helper; the
// calling test runs on.
void Gravar(const QString& caminho, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(caminho).path());
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(bytes);
}

class OutrosProgramasJanela : public ::testing::Test {
  protected:
    OutrosProgramasJanela() {
        t.janela->show();
        QTest::mouseClick(t.Controle(QStringLiteral("imgLstRcta")), Qt::LeftButton);
    }

    QStringList NomesNaLista() const { return t.NomesNaLista(); }
    // trigger() runs the connected code before it returns, modal windows included, so tests can
    // check the outcome on the next line.
    void Menu(const char* entrada) { t.Controle<QAction>(QString::fromLatin1(entrada))->trigger(); }
    // What the cook does in the import window, once it shows: the reading before it runs
    // events of its own.
    void NaJanelaImportacao(std::function<void(frmImportacao&)> passo) {
        // A child of the window, so it goes away with it even if no import window ever shows.
        auto* espera = new QTimer(t.janela.get());
        // This runs after the method has returned, so the timer and the step are captured by
        // value.
        QObject::connect(espera, &QTimer::timeout, espera, [espera, passo] {
            auto* janela = qobject_cast<frmImportacao*>(QApplication::activeModalWidget());
            // Ticks that come before the window is visible do nothing, and the next tick looks
            // again.
            if (!janela || !janela->isVisible()) return;
            // Stopped before the step, because events run during the step could tick again and
            // repeat it. deleteLater keeps the timer, and the lambda it holds, alive until this
            // call is over.
            espera->stop();
            espera->deleteLater();
            passo(*janela);
        });
        espera->start(0);
    }
    static void Clicar(frmImportacao& janela, const char* botao) {
        QTest::mouseClick(janela.findChild<QPushButton*>(QString::fromLatin1(botao)),
                          Qt::LeftButton);
    }
    // A file written outside the book, for the next file dialog to give.
    QString Escolhido(const char* nome, const QByteArray& bytes) {
        // Files go to the back of the queue, so several calls would serve several dialogs in the
        // order they were made.
        const QString arquivo = fora.filePath(QString::fromUtf8(nome));
        Gravar(arquivo, bytes);
        t.dialogos.arquivosEscolhidos.push_back(arquivo);
        return arquivo;
    }
    const CaixaMostrada& UltimaCaixa() const { return t.dialogos.caixas.back(); }

    JanelaTeste t;
    QTemporaryDir fora;
};

TEST_F(OutrosProgramasJanela, AMealMasterFileFromTheMenuStoresTheMarkedRecipesAsPackagesDo) {
    // Differs from the file's "Pao de Queijo" in case alone, and must still be taken as the same
    // recipe.
    Guardar(t.janela->Livro(), ReceitaTeste(QStringLiteral("PAO DE QUEIJO")));
    Escolhido("receitas.txt", ReceitaMealMaster("Pao de Queijo", "Tapioca flour") +
                                  ReceitaMealMaster("Bolo de Milho", "Corn meal") +
                                  ReceitaMealMaster("Cuscuz", "Corn flakes"));
    t.dialogos.respostas = {false};  // the duplicate stays out
    QStringList listadas;
    QString titulo;
    // Capturing by reference works here because the window opens and closes inside `Menu`, while
    // these locals are still alive.
    NaJanelaImportacao([&](frmImportacao& janela) {
        titulo = janela.windowTitle();
        auto* lista = janela.findChild<QListWidget*>(QStringLiteral("lstImportacao"));
        for (int i = 0; i < lista->count(); ++i) listadas << lista->item(i)->text();
        // The rows start marked, and this click takes the mark off the third one, Cuscuz. Item
        // views take mouse events on their viewport, whose coordinates visualItemRect uses.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->item(2)).center());
        Clicar(janela, "cmdSalvarIngredientes");
    });
    Menu("mnuImportarOutroPrograma");

    EXPECT_EQ(titulo, QStringLiteral("Importação de Receitas de Outro Programa"));
    EXPECT_EQ(listadas, (QStringList{QStringLiteral("Pao de Queijo"),
                                     QStringLiteral("Bolo de Milho"), QStringLiteral("Cuscuz")}));
    EXPECT_EQ(NomesNaLista(),
              (QStringList{QStringLiteral("Bolo de Milho"), QStringLiteral("PAO DE QUEIJO")}))
        << "the list shows what was stored";
    ASSERT_EQ(t.dialogos.caixas.size(), 2u);
    EXPECT_TRUE(t.dialogos.caixas[0].pergunta) << "the duplicate is asked";
    // Of the three recipes, Bolo de Milho is stored and Pao de Queijo is refused at the question.
    // Cuscuz, unmarked, appears in none of the counts: 1, 1 and 0.
    EXPECT_EQ(UltimaCaixa().texto,
              QStringLiteral("1 receita(s) cadastrada(s), 1 já cadastrada(s) deixada(s) de fora, "
                             "0 recusada(s) por não ter nome."));
}

TEST_F(OutrosProgramasJanela, CancellingTheImportWindowStoresNothingAndKeepsTheProgram) {
    Escolhido("receitas.mmf", ReceitaMealMaster("Cuscuz", "Corn flakes"));
    NaJanelaImportacao([](frmImportacao& janela) { Clicar(janela, "cmdCancelar"); });
    EXPECT_NO_THROW(Menu("mnuImportarOutroPrograma"));
    EXPECT_FALSE(t.dialogos.encerrado);
    EXPECT_TRUE(NomesNaLista().isEmpty());
    // A cancel is quiet: not even a summary of zero recipes is shown.
    EXPECT_TRUE(t.dialogos.caixas.empty());
}

TEST_F(OutrosProgramasJanela, AFileOfNoKnownProgramIsToldAndNoWindowOpens) {
    Escolhido("lista.txt", "arroz\nfeijão\n");
    Menu("mnuImportarOutroPrograma");
    // Asserted, not expected, because `UltimaCaixa` calls back(), which is undefined on an empty
    // container.
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(UltimaCaixa().icone, IconeMensagem::Critico);
    EXPECT_TRUE(NomesNaLista().isEmpty());

    Menu("mnuImportarOutroPrograma");  // the file dialog cancelled
    // Still the one box from the unknown file: cancelling the dialog adds none.
    EXPECT_EQ(t.dialogos.caixas.size(), 1u);
}

TEST_F(OutrosProgramasJanela, ANextcloudFolderDroppedOnTheWindowComesInWithItsPicture) {
    const QDir raiz(fora.path());
    // The recipe lies one level below the folder that is dropped, and names its picture relative
    // to its own folder.
    Gravar(raiz.filePath(QStringLiteral("Feijoada/recipe.json")),
           R"({"@context": "https://schema.org", "@type": "Recipe", "name": "Feijoada",
               "recipeIngredient": ["1 kg de feijão preto"], "image": "full.jpg"})");
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::darkRed);
    ASSERT_TRUE(imagem.save(raiz.filePath(QStringLiteral("Feijoada/full.jpg")), "JPG"));
    // Set up before the drop, since the import window opens while the drop event is being handled.
    NaJanelaImportacao([](frmImportacao& janela) { Clicar(janela, "cmdSalvarIngredientes"); });

    QMimeData dados;
    dados.setUrls({QUrl::fromLocalFile(fora.path())});
    // Events sent directly skip the platform's drag handling, which would hold back a drop after a
    // refused entry, so the test checks the acceptance itself.
    QDragEnterEvent entrada(QPoint(50, 50), Qt::CopyAction, &dados, Qt::LeftButton, {});
    QApplication::sendEvent(t.janela.get(), &entrada);
    ASSERT_TRUE(entrada.isAccepted());
    QDropEvent soltar(QPointF(50, 50), Qt::CopyAction, &dados, Qt::LeftButton, {});
    QApplication::sendEvent(t.janela.get(), &soltar);

    EXPECT_EQ(NomesNaLista(), QStringList{QStringLiteral("Feijoada")});
    const std::vector<ReceitaOrdenada> guardadas = ReceitasPorNome(t.janela->Livro());
    ASSERT_EQ(guardadas.size(), 1u);
    const std::optional<Receita> feijoada = t.janela->Livro().LerReceita(guardadas[0].id);
    ASSERT_TRUE(feijoada);
    EXPECT_EQ(feijoada->ingredientes.size(), 1u);
    ASSERT_FALSE(feijoada->figura.isEmpty());
    // The picture is loaded by way of the book's own folder, so this passes only if the import
    // brought the file along and not just its name.
    EXPECT_FALSE(LerFigura(CaminhoFigura(t.pasta.Caminho(), feijoada->figura)).isNull());
}

TEST_F(OutrosProgramasJanela, ExportWritesTheSelectedRecipesOrAllWhenNoneIsSelected) {
    Guardar(t.janela->Livro(), ReceitaTeste(QStringLiteral("Bolo")));
    Guardar(t.janela->Livro(), ReceitaTeste(QStringLiteral("Pão")));
    // The recipes were stored straight into the book after the constructor had shown the list, so
    // the list is brought up again before its rows are used.
    QTest::mouseClick(t.Controle(QStringLiteral("imgLstRcta")), Qt::LeftButton);
    auto* lista = t.Controle<QTreeView>(QStringLiteral("lstVwReceitas"));
    const QDir pasta(fora.path());
    const auto exportadas = [&] {
        return pasta.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    };

    // Row 1 is Pão, as the list goes by name and Bolo comes first.
    lista->setCurrentIndex(lista->model()->index(1, 0));
    t.dialogos.arquivosEscolhidos = {fora.path()};
    Menu("mnuExportarPasta");
    EXPECT_EQ(exportadas(), QStringList{QStringLiteral("Pão")});
    EXPECT_TRUE(QFileInfo::exists(pasta.filePath(QStringLiteral("Pão/recipe.json"))));
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(UltimaCaixa().texto,
              QStringLiteral("1 receitas gravadas, 0 sem alteração, 0 pastas removidas."));

    // Clears the selection but leaves the current index on Pão, so the export has to go by the
    // selection and not by the current row.
    lista->clearSelection();
    t.dialogos.arquivosEscolhidos = {fora.path()};
    Menu("mnuExportarPasta");
    EXPECT_EQ(exportadas(), (QStringList{QStringLiteral("Bolo"), QStringLiteral("Pão")}));
    // Both recipes go out this time: Bolo is new, while Pão is found as the first export left it.
    EXPECT_EQ(UltimaCaixa().texto,
              QStringLiteral("1 receitas gravadas, 1 sem alteração, 0 pastas removidas."));
    EXPECT_EQ(UltimaCaixa().icone, IconeMensagem::Informacao);
}

TEST_F(OutrosProgramasJanela, AnExportThatCannotWriteSaysWhy) {
    Guardar(t.janela->Livro(), ReceitaTeste(QStringLiteral("Bolo")));
    // A plain file where a folder is needed fails for every user, whereas missing write permission
    // would not stop root.
    const QString arquivo = Escolhido("ocupado", "um arquivo, não uma pasta");
    Menu("mnuExportarPasta");
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(UltimaCaixa().icone, IconeMensagem::Critico);
    EXPECT_TRUE(UltimaCaixa().texto.contains(arquivo));
}

}  // namespace
}  // namespace panelora
