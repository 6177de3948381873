// 2,000 recipes of a 100,000-recipe book printed into one PDF file as the window prints
// them: the longest the window goes unpainted, the file's last writing included.
#include "livro/BancoDados.h"
#include "livro/LivroReceitas.h"
#include "render/ArquivoPdf.h"
#include "render/DesenhoParalelo.h"
#include "render/LoteImpressao.h"
#include "search/LivroGrande.h"
#include "support/Medicao.h"
#include "support/PastaPrograma.h"
#include "support/PausaJanela.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <cstdio>

namespace panelora::bench {
namespace {

constexpr int kReceitas = 100000;
constexpr int kImpressas = 2000;
constexpr int kFigurasCada = 10;  // every tenth recipe printed has a picture
constexpr double kMetaPausaMs = 200;

// A phone's photograph: 12 megapixels, a gradient under a pattern, so the JPEG is of a
// usual weight. Made once and copied for each recipe that has one.
QByteArray Fotografia() {
    QImage figura(4032, 3024, QImage::Format_RGB32);
    QPainter pintor(&figura);
    QLinearGradient gradiente(0, 0, figura.width(), figura.height());
    gradiente.setColorAt(0, QColor(230, 120, 40));
    gradiente.setColorAt(1, Qt::darkGreen);
    pintor.fillRect(figura.rect(), gradiente);
    for (int i = 0; i < 60; ++i)
        pintor.drawEllipse(QPoint(i * 397 % figura.width(), i * 261 % figura.height()), 160, 120);
    pintor.end();
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (!figura.save(&bytes, "JPEG", 85)) Falhar("could not make a picture");
    return bytes.data();
}

// The printed recipes get a method of two pages and some a picture; the rest of the book
// only makes it big.
std::vector<qint64> PrepararImpressas(BancoDados& banco, const QString& pasta) {
    QDir(pasta).mkdir(QStringLiteral("Fotos"));
    QStringList passos;
    for (int i = 0; i < 60; ++i)
        passos << QStringLiteral(
                      "Passo %1: misture bem os ingredientes e leve ao fogo baixo, "
                      "mexendo sempre até engrossar.")
                      .arg(i);
    const QString modo = passos.join(QStringLiteral("\r\n"));
    const QByteArray foto = Fotografia();
    std::vector<qint64> ids;
    Transacao transacao(banco);
    for (int i = 0; i < kImpressas; ++i) {
        const qint64 id = 1 + static_cast<qint64>(i) * (kReceitas / kImpressas);
        ids.push_back(id);
        banco.ExecutarSQL(QStringLiteral("Update Receitas set Modo = ? Where id_receitas = ?"),
                          {modo, id});
        if (i % kFigurasCada == 0) GuardarFigura(banco, pasta, id, foto);
    }
    transacao.Confirmar();
    return ids;
}

}  // namespace
}  // namespace panelora::bench

int main(int argc, char** argv) {
    using namespace panelora;
    using namespace panelora::bench;
    QApplication aplicacao(argc, argv);
    const PastaPrograma pasta;
    GravarLivroGrande(pasta.Livro(), kReceitas, 16);
    BancoDados banco(pasta.Livro());
    const std::vector<qint64> ids = PrepararImpressas(banco, pasta.Caminho());
    LivroReceitas livro(banco, pasta.Caminho());
    const QString pdf = pasta.Caminho() + QStringLiteral("lote.pdf");
    QElapsedTimer total;
    total.start();
    const double pausa = MaiorPausaMs([&](Progresso& painel) {
        painel.Iniciar(QStringLiteral("Efetuando Impressão das Receitas..."),
                       static_cast<int>(ids.size()));
        const DadosLote dados{QStringLiteral("http://exemplo.com.br"), u',', {}};
        if (!GravarPdf(
                pdf, QPageLayout::Portrait, 1, false,
                [&](DesenhoParalelo& trabalho) { ImprimirReceitas(trabalho, livro, ids, dados); },
                &painel))
            Falhar("could not write the PDF file");
    });
    std::printf("info print_batch_s %.1f\n", static_cast<double>(total.elapsed()) / 1000);
    std::printf("info print_batch_pdf_mb %.1f\n",
                static_cast<double>(QFileInfo(pdf).size()) / (1024 * 1024));
    ImprimirPausaMs("print_batch", pausa, kMetaPausaMs);
    return 0;
}
