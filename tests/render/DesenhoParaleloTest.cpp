#include "livro/Progresso.h"
#include "render/ArquivoPdf.h"
#include "render/DesenhoParalelo.h"
#include "render/SuperficieGravadora.h"
#include "support/ArquivosTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace panelora {
namespace {

// The window's side of a job: its steps and every time it was let repaint, which another
// thread can wait for.
class ProgressoContado : public Progresso {
  public:
    void Iniciar(const QString&, int) override {}
    void Avancar() override { Contar(passos_); }
    void Concluir() override {}
    void Manter() override { Contar(mantidas_); }

    int Passos() {
        const std::lock_guard trava(trava_);
        return passos_;
    }
    // Whether the window is let repaint `vezes` more times; a bound far beyond any run only
    // turns a hang into a failure.
    bool EsperarManter(int vezes) {
        std::unique_lock trava(trava_);
        const int alvo = mantidas_ + vezes;
        return mudou_.wait_for(trava, std::chrono::seconds(60), [&] { return mantidas_ >= alvo; });
    }

  private:
    void Contar(int& contador) {
        {
            const std::lock_guard trava(trava_);
            ++contador;
        }
        mudou_.notify_all();
    }

    std::mutex trava_;
    std::condition_variable mudou_;
    int passos_ = 0;
    int mantidas_ = 0;
};

SuperficieGravadora Gravadora() {
    return SuperficieGravadora({210, 297}, {2, 4}, ModoEscala::Milimetros);
}

TEST(DesenhoParalelo, DrawsEveryPieceInOrderOnAThreadOfItsOwnAStepEach) {
    for (const bool escrito : {true, false}) {
        SCOPED_TRACE(escrito);
        ProgressoContado progresso;
        SuperficieGravadora superficie = Gravadora();
        std::thread::id fioDestino;
        std::vector<std::thread::id> fiosPecas;
        DesenhoParalelo trabalho(
            [&](const DesenhoParalelo::Peca& desenhar) {
                fioDestino = std::this_thread::get_id();
                desenhar(superficie);
                return escrito;
            },
            &progresso);
        // Many more than it reads ahead, so that the main thread waits for room.
        for (int i = 0; i < 50; ++i) {
            if (i == 25) trabalho.NovaPagina();
            trabalho.Desenhar([&, i](SuperficieDesenho& s) {
                fiosPecas.push_back(std::this_thread::get_id());
                s.Print(QString::number(i));
            });
        }
        EXPECT_EQ(trabalho.Concluir(), escrito);

        EXPECT_NE(fioDestino, std::this_thread::get_id());
        EXPECT_EQ(fiosPecas, std::vector<std::thread::id>(50, fioDestino));
        EXPECT_EQ(progresso.Passos(), 50) << "a page break is no step";
        QStringList desenhado;
        for (const ChamadaGravada& c : superficie.Chamadas())
            desenhado << (c.tipo == ChamadaGravada::Tipo::NewPage ? u"|"_qs : c.texto);
        QStringList esperado;
        for (int i = 0; i < 50; ++i) esperado << QString::number(i);
        esperado.insert(25, u"|"_qs);
        EXPECT_EQ(desenhado, esperado);
    }
}

// A long page and a long end of the document (a PDF's trailer, the sync and the rename) run
// while the window repaints.
TEST(DesenhoParalelo, TheWindowRepaintsWhileAPieceAndTheDocumentsEndRun) {
    ProgressoContado progresso;
    SuperficieGravadora superficie = Gravadora();
    bool mantidaNaPeca = false;
    bool mantidaNoFim = false;
    DesenhoParalelo trabalho(
        [&](const DesenhoParalelo::Peca& desenhar) {
            desenhar(superficie);
            mantidaNoFim = progresso.EsperarManter(3);
            return true;
        },
        &progresso);
    trabalho.Desenhar([&](SuperficieDesenho&) { mantidaNaPeca = progresso.EsperarManter(3); });
    EXPECT_TRUE(trabalho.Concluir());
    EXPECT_TRUE(mantidaNaPeca);
    EXPECT_TRUE(mantidaNoFim);
    EXPECT_EQ(progresso.Passos(), 1);
}

// The file could not be made: the rest is dropped, not waited for.
TEST(DesenhoParalelo, ADestinationThatGivesUpTakesNoMorePieces) {
    ProgressoContado progresso;
    DesenhoParalelo trabalho([](const DesenhoParalelo::Peca&) { return false; }, &progresso);
    int desenhadas = 0;
    for (int i = 0; i < 100; ++i) trabalho.Desenhar([&](SuperficieDesenho&) { ++desenhadas; });
    EXPECT_FALSE(trabalho.Concluir());
    EXPECT_EQ(desenhadas, 0);
    EXPECT_EQ(progresso.Passos(), 0);
}

TEST(DesenhoParalelo, AFailureOnThePrintingThreadIsThrownWhereTheJobConcludes) {
    DesenhoParalelo trabalho(
        [](const DesenhoParalelo::Peca& desenhar) {
            SuperficieGravadora superficie = Gravadora();
            desenhar(superficie);
            return true;
        },
        nullptr);
    trabalho.Desenhar([](SuperficieDesenho&) { throw std::runtime_error("sem memória"); });
    EXPECT_THROW(trabalho.Concluir(), std::runtime_error);
}

// The book failing while the recipes are handed over leaves the old file whole, with nothing
// beside it.
TEST(DesenhoParalelo, AJobTheMainThreadAbandonsLeavesTheOldPdf) {
    const QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(u"receitas.pdf"_qs);
    QFile anterior(arquivo);
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly) && anterior.write("anterior") == 8);
    anterior.close();
    EXPECT_THROW(GravarPdf(
                     arquivo, QPageLayout::Portrait, 2, false,
                     [](DesenhoParalelo& trabalho) {
                         for (int i = 0; i < 3; ++i)
                             trabalho.Desenhar([](SuperficieDesenho& s) { s.Print(u"Bolo"); });
                         throw std::runtime_error("banco danificado");
                     },
                     nullptr),
                 std::runtime_error);
    EXPECT_EQ(teste::BytesArquivo(arquivo), "anterior");
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"receitas.pdf"_qs});
}

}  // namespace
}  // namespace panelora
