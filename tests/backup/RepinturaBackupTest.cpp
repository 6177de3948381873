#include "BackupTeste.h"
#include "livro/ArquivoFigura.h"
#include "support/JanelaTeste.h"
#include "support/LivroTeste.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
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

TEST(RepinturaBackup, TheBarIsPaintedMovingAllThroughABackup) {
    JanelaTeste t;
    t.janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.janela.get()));
    QDir(t.pasta.Caminho()).mkdir(QStringLiteral("Fotos"));
    // Bytes that do not compress take level 9 longest: eight blocks of work.
    QByteArray foto(4 << 20, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(foto.data()), foto.size() / 4);
    GravarBytes(PastaFotos(t.pasta.Caminho()) + NomeArquivoFigura(1), foto);
    const qint64 id = Guardar(t.janela->Livro(), ReceitaTeste(QStringLiteral("Bolo"), {}));
    t.janela->Livro().Banco().ExecutarSQL(
        QStringLiteral("Update Receitas set Figura = ? Where id_receitas = ?"),
        {NomeArquivoFigura(1), id});

    PinturasBarra pinturas(t.Controle<QProgressBar>(QStringLiteral("PrgrssBrMsg")));
    // Outside the book folder, where a backup belongs.
    const QTemporaryDir destino;
    const QString arquivo = destino.filePath(QStringLiteral("copia.bck"));
    t.dialogos.arquivosEscolhidos = {arquivo};
    t.dialogos.respostas = {true};  // kept in the book folder after the warning
    pinturas.relogio.start();
    QTest::mouseClick(t.Controle(QStringLiteral("imgBackup")), Qt::LeftButton);
    ASSERT_TRUE(Entradas(ConteudoBackup(arquivo)));

    // Painted at several values while it ran, not once at the start and once full.
    EXPECT_GE(pinturas.valores.size(), 4u);
    EXPECT_GE(pinturas.pinturas, 4);
    ::testing::Test::RecordProperty("max_pause_ms", static_cast<int>(pinturas.maiorPausa));
    std::printf("max_pause_ms backup %lld over %d paints\n",
                static_cast<long long>(pinturas.maiorPausa), pinturas.pinturas);
}

}  // namespace
}  // namespace panelora
