/*
 * Runs batch printing from the main window to a finished PDF and reads the file back with
 * poppler's command line tools. A test stores recipes, lists and selects them, queues the file
 * name and an action for the options window, and then clicks print; both must be queued before the
 * click, which opens that window in a modal loop. The fixture's window, folder and recorded
 * dialogs are shared by these steps, and the checks compare messages, pages and the files left in
 * the folder. Helpers watch the progress bar's paints during the job and cap the file size to make
 * a write fail.
 */
#include "livro/ArquivoTrabalho.h"
#include "render/JanelaImpressao.h"
#include "render/TextoPdf.h"
#include "support/ArquivosTeste.h"
#include "support/JanelaTeste.h"
#include "support/LivroTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <set>

namespace panelora {
namespace {

using teste::AoAbrirImpressao;
using teste::Guardar;
using teste::ImprimirEmPdf;
using teste::ReceitaTeste;

const QString kSucesso = u"Documento Impresso com Sucesso"_qs;

class ImpressaoLoteTest : public ::testing::Test {
  protected:
    ImpressaoLoteTest() { t.janela->show(); }

    QString Pdf() const { return t.pasta.Caminho() + u"receitas.pdf"_qs; }
    void Listar() { QTest::mouseClick(t.Controle(u"imgLstRcta"_qs), Qt::LeftButton); }
    // The tests read messages and files straight after this call, so they depend on the click
    // returning once the job has ended.
    void Imprimir() { QTest::mouseClick(t.Controle(u"imgImpressao"_qs), Qt::LeftButton); }
    QTreeView* Lista() const { return t.Controle<QTreeView>(u"lstVwReceitas"_qs); }
    // `quantas` recipes named "Receita 000" on, so the list shows them in that order.
    void GuardarNumeradas(int quantas) {
        // Three padded digits keep text order equal to number order up to 1000 recipes: "Receita
        // 002" comes before "Receita 010", while a bare "2" would sort after "10".
        for (int i = 0; i < quantas; ++i)
            Guardar(t.janela->Livro(),
                    ReceitaTeste(u"Receita %1"_qs.arg(i, 3, 10, QChar(u'0')), {u"sal"_qs}));
    }
    // The wildcards on both sides and the hidden flag also catch a leftover whose name is built
    // around the PDF's, so a one-name result means nothing else of that kind stayed.
    QStringList ArquivosNaPasta() const {
        return QDir(t.pasta.Caminho())
            .entryList({u"*receitas.pdf*"_qs}, QDir::Files | QDir::Hidden);
    }
    // Boxes pile up over a test until cleared, so comparing with a one-item list also proves that
    // no second message appeared.
    QStringList Mensagens() const {
        QStringList textos;
        for (const auto& caixa : t.dialogos.caixas) textos << caixa.texto;
        return textos;
    }

    teste::JanelaTeste t;
};

TEST_F(ImpressaoLoteTest, TheSelectedRecipesPrintIntoOnePdfInListOrder) {
    for (const char* nome : {"Cuscuz", "Arroz", "Bolo"}) {
        Receita receita = ReceitaTeste(QString::fromUtf8(nome), {u"sal"_qs});
        if (QByteArray(nome) == "Bolo") {
            QStringList linhas;
            for (int i = 0; i < 90; ++i) linhas << u"Bata a massa %1."_qs.arg(i);
            receita.modo = linhas.join(u"\r\n"_qs);  // two pages
        }
        Guardar(t.janela->Livro(), receita);
    }
    Listar();
    Lista()->selectAll();
    t.dialogos.arquivosEscolhidos.push_back(Pdf());
    int passosVistos = -1;
    // The action sits on a zero timer that fires once and does nothing if no options window is
    // visible. Queue it right before the click, so that the window's own modal loop is what runs
    // it; an event loop run earlier would use it up.
    AoAbrirImpressao(ImprimirEmPdf);
    Imprimir();
    passosVistos = t.Controle<QProgressBar>(u"PrgrssBrMsg"_qs)->value();

    EXPECT_EQ(t.dialogos.titulosArquivo, QStringList{u"Salvar Receita em PDF"_qs});
    EXPECT_EQ(t.dialogos.filtrosArquivo, QStringList{u"Arquivos PDF|*.pdf"_qs});
    EXPECT_EQ(Mensagens(), QStringList{kSucesso});
    EXPECT_EQ(t.dialogos.caixas.back().icone, IconeMensagem::Nenhum);
    // Steps count recipes, not pages: three recipes give 3 although the file has four pages.
    EXPECT_EQ(passosVistos, 3);
    EXPECT_TRUE(t.Controle(u"picMsg"_qs)->isHidden());

    const QStringList paginas = teste::PaginasPdf(Pdf());
    ASSERT_EQ(paginas.size(), 4) << "pdftotext (poppler-utils) reads the file";
    // A second count that does not rest on splitting the extracted text at form feeds.
    EXPECT_EQ(teste::PaginasPdfInfo(Pdf()), 4);
    const struct {
        const char* nome;
        const char* numero;
    } esperadas[] = {
        {"Arroz", "Pag.: 1"}, {"Bolo", "Pag.: 1"}, {"Bolo", "Pag.: 2"}, {"Cuscuz", "Pag.: 1"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(paginas[i].trimmed().startsWith(QString::fromUtf8(esperadas[i].nome)));
        // Page numbers restart with each recipe, so "Cuscuz" on the fourth page is again number 1.
        EXPECT_TRUE(paginas[i].contains(QString::fromUtf8(esperadas[i].numero)));
        EXPECT_TRUE(paginas[i].contains(u"http://exemplo.com.br"_qs));
    }
    EXPECT_TRUE(paginas[2].contains(u"Bata a massa 89."_qs));
    // Nothing left beside the file.
    EXPECT_EQ(ArquivosNaPasta(), QStringList{u"receitas.pdf"_qs});
}

// Covers three refusals: before any screen is opened, after the search button's handler has run,
// and with the list shown but nothing selected. No action is queued for the options window,
// because none should open.
TEST_F(ImpressaoLoteTest, WithoutARecipeToPrintAMessageSaysSoAndNoWindowOpens) {
    Guardar(t.janela->Livro(), ReceitaTeste(u"Arroz"_qs));
    Imprimir();  // no screen yet
    t.janela->imgPesRcta_Click();
    Imprimir();
    Listar();
    Lista()->clearSelection();
    Imprimir();
    EXPECT_EQ(
        Mensagens(),
        (QStringList{u"É Necessário ter a Receita Aberta na Tela para Executar a Impressão!"_qs,
                     u"É Necessário ter a Receita Aberta na Tela para Executar a Impressão!"_qs,
                     u"Selecione pelo menos 1 (uma) Receita para Imprimir!"_qs}));
    for (const auto& caixa : t.dialogos.caixas) EXPECT_EQ(caixa.icone, IconeMensagem::Informacao);
    EXPECT_TRUE(t.dialogos.titulosArquivo.isEmpty());
}

TEST_F(ImpressaoLoteTest, CancellingTheWindowOrTheFilePrintsNothingAndSaysNothing) {
    Guardar(t.janela->Livro(), ReceitaTeste(u"Arroz"_qs));
    Listar();
    Lista()->selectAll();
    AoAbrirImpressao([](frmImpressao& janela) { QTest::keyClick(&janela, Qt::Key_Escape); });
    Imprimir();
    AoAbrirImpressao(ImprimirEmPdf);  // the file question then gets no answer
    Imprimir();
    EXPECT_TRUE(Mensagens().isEmpty());
    // Escape ends the first attempt before a file is asked for, so just the second one leaves a
    // title here.
    EXPECT_EQ(t.dialogos.titulosArquivo.size(), 1);
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST_F(ImpressaoLoteTest, TheDetailScreenPrintsWhatItsFieldsShowUnsaved) {
    t.janela->imgDetRcta_Click();
    t.Controle<QLineEdit>(u"txtNome"_qs)->setText(u"Torta ainda não salva"_qs);
    t.Controle<QLineEdit>(u"txtPorcoes"_qs)->setText(u"0"_qs);
    t.dialogos.arquivosEscolhidos.push_back(Pdf());
    // Starts as true so that the check below fails if the action never runs.
    bool comPorcoes = true;
    AoAbrirImpressao([&](frmImpressao& janela) {
        // Servings scale stored recipes; the fields print as they are.
        comPorcoes = !janela.findChild<QWidget*>(u"fraPorcoesImpressao"_qs)->isHidden();
        ImprimirEmPdf(janela);
    });
    Imprimir();
    EXPECT_FALSE(comPorcoes);

    EXPECT_EQ(Mensagens(), QStringList{kSucesso});
    const QStringList paginas = teste::PaginasPdf(Pdf());
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(u"Torta ainda não salva"_qs));
    EXPECT_TRUE(paginas[0].contains(u"0 porções"_qs));
    EXPECT_TRUE(paginas[0].contains(u"(Minhas Receitas)"_qs));
}

// The values a progress bar showed in the paints made while a working file was in `pasta`:
// the window repainting while the job was still writing, not in a burst once it was done.
struct PinturasGravando : QObject {
    // The filter works while this object lives, so it has to outlast the print call; Qt drops it
    // when the object is destroyed.
    PinturasGravando(QProgressBar* barra, QString pasta) : barra_(barra), pasta_(std::move(pasta)) {
        barra->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* evento) override {
        // Returning false lets the bar go on to handle its event, so watching does not change what
        // is painted.
        if (evento->type() != QEvent::Paint) return false;
        // The folder is read anew at each paint: a value counts only if a working file exists at
        // that moment, which leaves out paints before the file is started and after it is
        // finished.
        const QStringList nomes = QDir(pasta_).entryList(QDir::Files | QDir::Hidden);
        if (std::any_of(nomes.begin(), nomes.end(), EhArquivoTrabalho))
            valores.insert(barra_->value());
        return false;
    }

    QProgressBar* barra_;
    QString pasta_;
    // Ordered, which the search by tenths needs; repeated paints of one value count once.
    std::set<int> valores;
};

// The pages are drawn and the file ended on another thread while the window shows the steps.
TEST_F(ImpressaoLoteTest, AFewHundredRecipesPrintWholeWithTheBarPaintedAllThrough) {
    constexpr int kReceitas = 300;
    GuardarNumeradas(kReceitas);
    Listar();
    Lista()->selectAll();
    t.dialogos.arquivosEscolhidos.push_back(Pdf());
    PinturasGravando pinturas(t.Controle<QProgressBar>(u"PrgrssBrMsg"_qs), t.pasta.Caminho());
    AoAbrirImpressao(ImprimirEmPdf);
    Imprimir();

    // A value from each tenth but the last, whose steps may all show once the file is done.
    for (int decimo = 0; decimo < 9; ++decimo) {
        // The lower bound is exclusive and the upper inclusive. With 300 recipes, tenth 0 needs a
        // value from 1 to 30 and tenth 8 one from 241 to 270; the initial 0 never counts.
        const auto primeiro = pinturas.valores.upper_bound(decimo * kReceitas / 10);
        EXPECT_TRUE(primeiro != pinturas.valores.end() &&
                    *primeiro <= (decimo + 1) * kReceitas / 10)
            << "no paint in tenth " << decimo << " while writing, of " << pinturas.valores.size();
    }
    EXPECT_EQ(Mensagens(), QStringList{kSucesso});
    EXPECT_EQ(teste::PaginasPdfInfo(Pdf()), kReceitas);
    const QStringList paginas = teste::PaginasPdf(Pdf());
    ASSERT_EQ(paginas.size(), kReceitas);
    EXPECT_TRUE(paginas.first().trimmed().startsWith(u"Receita 000"_qs));
    EXPECT_TRUE(paginas.last().trimmed().startsWith(u"Receita 299"_qs));
    EXPECT_EQ(ArquivosNaPasta(), QStringList{u"receitas.pdf"_qs});
}

// A file size limit for this process while it lives: a write past it fails as on a full disk.
class LimiteArquivo {
  public:
    explicit LimiteArquivo(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &anterior_);
        signal(SIGXFSZ, SIG_IGN);  // the write fails instead of ending the process
        // Starting from the saved limits keeps the hard limit as it was. Only the soft one
        // changes, so the destructor can raise it again without special rights.
        rlimit limite = anterior_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteArquivo() { setrlimit(RLIMIT_FSIZE, &anterior_); }
    // A copy would put the old limit back on its own destruction, perhaps while the first object
    // still had to hold the lower one.
    LimiteArquivo(const LimiteArquivo&) = delete;
    LimiteArquivo& operator=(const LimiteArquivo&) = delete;

  private:
    rlimit anterior_{};
};

TEST_F(ImpressaoLoteTest, APdfThatCannotBeWrittenWholeLeavesTheOldFileAndSaysSo) {
    GuardarNumeradas(40);
    QFile anterior(Pdf());
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly) && anterior.write("anterior") == 8);
    anterior.close();
    const QString pastaSumida = t.pasta.Caminho() + u"sumida/"_qs;
    const struct {
        const char* caso;
        QString arquivo;
        // 16 << 10 is 16384 bytes, less than the PDF of 40 recipes needs. The other case lifts the
        // soft limit, leaving the absent folder as the cause of failure.
        rlim_t limite;
    } casos[] = {{"the disk fills while it is written", Pdf(), 16 << 10},
                 {"its folder is gone", pastaSumida + u"receitas.pdf"_qs, RLIM_INFINITY}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Both cases share one fixture; without this the second would find the first one's message
        // as well.
        t.dialogos.caixas.clear();
        Listar();
        Lista()->selectAll();
        t.dialogos.arquivosEscolhidos.push_back(c.arquivo);
        AoAbrirImpressao(ImprimirEmPdf);
        {
            // The limit holds for the whole process, including a thread that writes the file, so
            // its scope covers the print call and nothing else.
            const LimiteArquivo limite(c.limite);
            Imprimir();
        }
        EXPECT_EQ(Mensagens(), QStringList{u"Não foi Possível Gravar o Arquivo PDF!"_qs});
        ASSERT_FALSE(t.dialogos.caixas.empty());
        EXPECT_EQ(t.dialogos.caixas.back().icone, IconeMensagem::Critico);
        EXPECT_EQ(teste::BytesArquivo(Pdf()), "anterior");
        EXPECT_EQ(ArquivosNaPasta(), QStringList{u"receitas.pdf"_qs});
        EXPECT_FALSE(QFileInfo::exists(pastaSumida));
    }
}

// The first page drawn in pixels by poppler, as a viewer shows it.
QImage PrimeiraPagina(const QString& pdf) {
    QProcess pdftoppm;
    // The path is given twice, as input and as output root. With -singlefile the tool adds just
    // ".png", so receitas.pdf becomes receitas.pdf.png. That picture stays in the folder and would
    // match the pattern of ArquivosNaPasta.
    pdftoppm.start(u"pdftoppm"_qs, {u"-r"_qs, u"30"_qs, u"-f"_qs, u"1"_qs, u"-l"_qs, u"1"_qs,
                                    u"-png"_qs, u"-singlefile"_qs, pdf, pdf});
    // A tool that is absent or fails gives a null image, which the caller tests before looking at
    // colours.
    if (!pdftoppm.waitForFinished() || pdftoppm.exitCode() != 0) return {};
    return QImage(pdf + u".png"_qs);
}

TEST_F(ImpressaoLoteTest, ThePdfMakesTheCopiesAndTheGreyAQueueWould) {
    // Pure red is never grey, so the picture on the first page decides the colour check in both
    // cases.
    QImage vermelha(60, 40, QImage::Format_RGB32);
    vermelha.fill(Qt::red);
    const QString figura = t.pasta.Caminho() + u"vermelha.png"_qs;
    ASSERT_TRUE(vermelha.save(figura));
    for (const char* nome : {"Arroz", "Bolo", "Cuscuz"})
        Guardar(t.janela->Livro(), ReceitaTeste(QString::fromUtf8(nome), {u"sal"_qs}),
                EstadoFigura::Arquivo(figura));
    const struct {
        const char* cor;
        const char* copias;
        int paginas;
        bool cinza;
    } casos[] = {{"optPretoBranco", "2", 6, true}, {"optColorido", "1", 3, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cor);
        Listar();
        Lista()->selectAll();
        t.dialogos.arquivosEscolhidos.push_back(Pdf());
        AoAbrirImpressao([&](frmImpressao& janela) {
            janela.findChild<QRadioButton*>(QString::fromLatin1(c.cor))->setChecked(true);
            janela.findChild<QLineEdit*>(u"txtCopies"_qs)->setText(QString::fromLatin1(c.copias));
            ImprimirEmPdf(janela);
        });
        Imprimir();
        const QStringList paginas = teste::PaginasPdf(Pdf());
        ASSERT_EQ(paginas.size(), c.paginas);
        // Two copies of three recipes make 6 pages, and i % 3 starts the order over at page index
        // 3. Copies grouped by page would put "Arroz" at index 1 and fail.
        for (int i = 0; i < c.paginas; ++i)
            EXPECT_TRUE(paginas[i].trimmed().startsWith(
                QStringList{u"Arroz"_qs, u"Bolo"_qs, u"Cuscuz"_qs}[i % 3]))
                << "page " << i << ": each copy whole, one after the other";
        const QImage pagina = PrimeiraPagina(Pdf());
        ASSERT_FALSE(pagina.isNull()) << "pdftoppm (poppler-utils) draws the file";
        EXPECT_EQ(pagina.allGray(), c.cinza);
    }
}

// A number of servings scales the recipes that state theirs; one that states none prints as
// stored.
TEST_F(ImpressaoLoteTest, TheServingsChosenInTheOptionsScaleTheStoredRecipes) {
    // Going from 8 servings to 4 halves the amount, so 2 cups become 1 and the printed unit turns
    // singular.
    Receita bolo = ReceitaTeste(u"Bolo"_qs, {u"2 xícaras (chá) de farinha"_qs});
    bolo.porcoes = 8;
    Guardar(t.janela->Livro(), bolo);
    Guardar(t.janela->Livro(), ReceitaTeste(u"Arroz"_qs, {u"1 xícara de arroz"_qs}));
    Listar();
    Lista()->selectAll();
    t.dialogos.arquivosEscolhidos.push_back(Pdf());
    AoAbrirImpressao([](frmImpressao& janela) {
        auto* porcoes = janela.findChild<QComboBox*>(u"cmbPorcoesImpressao"_qs);
        ASSERT_EQ(porcoes->currentText(), u"Da receita"_qs);
        porcoes->setCurrentIndex(porcoes->findText(u"4 porções"_qs));
        ImprimirEmPdf(janela);
    });
    Imprimir();

    const QStringList paginas = teste::PaginasPdf(Pdf());
    // List order puts "Arroz" first although it was stored second, so index 0 is the unscaled
    // recipe.
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].contains(u"1 xícara de arroz"_qs)) << paginas[0].toStdString();
    EXPECT_TRUE(paginas[1].contains(u"1 xícara (chá) de farinha"_qs)) << paginas[1].toStdString();
    EXPECT_TRUE(paginas[1].contains(u"4 porções"_qs));
}

}  // namespace
}  // namespace panelora
