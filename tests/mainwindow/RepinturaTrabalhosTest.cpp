#include "backup/BackupTeste.h"
#include "backup/RestauracaoBackup.h"
#include "exchange/ExportacaoPacote.h"
#include "livro/ArquivoFigura.h"
#include "render/JanelaImpressao.h"
#include "support/JanelaTeste.h"
#include "support/LivroTeste.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

namespace panelora {
namespace {

using namespace teste;

// Every paint of the bar, with the value it showed and when.
struct PinturasBarra : QObject {
    explicit PinturasBarra(QProgressBar* barra) : barra_(barra) { barra->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && barra_->isVisible()) {
            valores.insert(barra_->value());
            maiorPausa = std::max(maiorPausa, relogio.restart());
            ++pinturas;
        }
        return false;
    }

    QProgressBar* barra_;
    QElapsedTimer relogio;
    std::set<int> valores;
    qint64 maiorPausa = 0;
    int pinturas = 0;
};

// A long job started from the window, as the user starts it.
struct Trabalho {
    const char* nome;
    std::function<void(JanelaTeste&, const QString& arquivo)> iniciar;
};

// A picture of bytes that do not compress: level 9 takes longest on them, and it makes many
// blocks of work for every job that carries it.
void GuardarReceitaComFotoGrande(JanelaTeste& t) {
    QDir(t.pasta.Caminho()).mkdir(QStringLiteral("Fotos"));
    QByteArray foto(4 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(foto.data()), foto.size() / 4);
    GravarBytes(PastaFotos(t.pasta.Caminho()) + NomeArquivoFigura(1), foto);
    const qint64 id = Guardar(t.janela->Livro(), ReceitaTeste(QStringLiteral("Bolo"), {}));
    t.janela->Livro().Banco().ExecutarSQL(
        QStringLiteral("Update Receitas set Figura = ? Where id_receitas = ?"),
        {NomeArquivoFigura(1), id});
}

void Clicar(JanelaTeste& t, const char* controle) {
    QTest::mouseClick(t.Controle(QString::fromLatin1(controle)), Qt::LeftButton);
}

// In order: each restore reads the backup the first row made.
const Trabalho kTrabalhos[] = {
    {"backup",
     [](JanelaTeste& t, const QString& arquivo) {
         t.dialogos.arquivosEscolhidos = {arquivo};
         Clicar(t, "imgBackup");
         ASSERT_TRUE(Entradas(ConteudoBackup(arquivo)));
     }},
    // Declined at the question: the unpacking before it alone moves the bar.
    {"restore_unpack",
     [](JanelaTeste& t, const QString& arquivo) {
         t.dialogos.arquivosEscolhidos = {arquivo};
         t.dialogos.respostas = {false};
         Clicar(t, "imgRestore");
         ASSERT_FALSE(t.dialogos.caixas.empty());
         EXPECT_TRUE(t.dialogos.caixas.back().pergunta);
     }},
    {"restore",
     [](JanelaTeste& t, const QString& arquivo) {
         t.dialogos.arquivosEscolhidos = {arquivo};
         t.dialogos.respostas = {true};
         Clicar(t, "imgRestore");
         ASSERT_FALSE(t.dialogos.caixas.empty());
         EXPECT_EQ(t.dialogos.caixas.back().texto, SucessoRestauracao());
     }},
    {"export",
     [](JanelaTeste& t, const QString&) {
         Clicar(t, "imgTransmit");  // asks for a selection and brings the list up
         t.Controle<QTreeView>(QStringLiteral("lstVwReceitas"))->selectAll();
         t.dialogos.caixas.clear();
         Clicar(t, "imgTransmit");
         EXPECT_TRUE(t.dialogos.caixas.empty());
         EXPECT_GT(QFileInfo(t.pasta.Caminho() + QString::fromUtf16(kNomePacote)).size(), 0);
     }},
    // The list still shows its selection; four copies of the one recipe into a PDF.
    {"batch_print",
     [](JanelaTeste& t, const QString& arquivo) {
         const QString pdf = QFileInfo(arquivo).absolutePath() + QStringLiteral("/lote.pdf");
         t.dialogos.arquivosEscolhidos = {pdf};
         AoAbrirImpressao([](frmImpressao& janela) {
             janela.findChild<QLineEdit*>(QStringLiteral("txtCopies"))
                 ->setText(QStringLiteral("4"));
             ImprimirEmPdf(janela);
         });
         Clicar(t, "imgImpressao");
         EXPECT_GT(QFileInfo(pdf).size(), 0);
     }},
};

TEST(RepinturaTrabalhos, TheBarIsPaintedMovingAllThroughEachLongJob) {
    JanelaTeste t;
    t.janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.janela.get()));
    GuardarReceitaComFotoGrande(t);
    // Outside the book folder, where a backup belongs.
    const QTemporaryDir destino;
    const QString arquivo = destino.filePath(QStringLiteral("copia.bck"));

    for (const Trabalho& trabalho : kTrabalhos) {
        SCOPED_TRACE(trabalho.nome);
        PinturasBarra pinturas(t.Controle<QProgressBar>(QStringLiteral("PrgrssBrMsg")));
        pinturas.relogio.start();
        trabalho.iniciar(t, arquivo);
        if (::testing::Test::HasFatalFailure()) return;

        // Painted at several values while it ran, not once at the start and once full.
        EXPECT_GE(pinturas.valores.size(), 4u);
        EXPECT_GE(pinturas.pinturas, 4);
        ::testing::Test::RecordProperty(std::string("max_pause_ms_") + trabalho.nome,
                                        static_cast<int>(pinturas.maiorPausa));
        std::printf("max_pause_ms %s %lld over %d paints\n", trabalho.nome,
                    static_cast<long long>(pinturas.maiorPausa), pinturas.pinturas);
    }
}

// The sync runs on its own thread; the window paints the bar meanwhile, and a sync of a few
// hundred recipes moves it through many values.
TEST(RepinturaTrabalhos, TheBarIsPaintedMovingAllThroughASync) {
    JanelaTeste t;
    t.janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.janela.get()));
    for (int numero = 1; numero <= 400; ++numero)
        Guardar(t.janela->Livro(),
                ReceitaTeste(QStringLiteral("Bolo %1").arg(numero), {u"2 ovos"_qs}));
    Clicar(t, "imgLstRcta");
    const QTemporaryDir pasta;
    t.dialogos.arquivosEscolhidos = {pasta.path()};
    PinturasBarra pinturas(t.Controle<QProgressBar>(QStringLiteral("PrgrssBrMsg")));
    pinturas.relogio.start();
    t.Controle<QAction>(QStringLiteral("mnuSincronizar"))->trigger();

    ASSERT_EQ(QDir(pasta.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 400);
    EXPECT_GE(pinturas.valores.size(), 4u);
    EXPECT_GE(pinturas.pinturas, 4);
    ::testing::Test::RecordProperty("max_pause_ms_sync", static_cast<int>(pinturas.maiorPausa));
    std::printf("max_pause_ms sync %lld over %d paints\n",
                static_cast<long long>(pinturas.maiorPausa), pinturas.pinturas);
}

}  // namespace
}  // namespace panelora
