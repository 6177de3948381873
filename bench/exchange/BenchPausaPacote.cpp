// How long the window goes without a chance to repaint while a package of 100,000 recipes
// (16 lines each, one in a hundred with a 50 KB picture) is exported from the message panel
// and imported through the import window, from the package's opening to the success box.
#include "core/PainelMensagem.h"
#include "exchange/ExportacaoPacote.h"
#include "exchange/ImportacaoPacote.h"
#include "exchange/frmImportacao.h"
#include "livro/ArquivoFigura.h"
#include "livro/BancoDados.h"
#include "livro/EsquemaBanco.h"
#include "search/LivroGrande.h"
#include "support/DialogosMudos.h"
#include "support/Medicao.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

namespace panelora::bench {
namespace {

constexpr int kReceitas = 100000;
constexpr int kUmaFiguraEm = 100;
constexpr double kMetaPausaMs = 200;

// The longest stretch between two turns of the event loop: a window repaints only there.
class VoltasEventos {
  public:
    VoltasEventos() {
        QObject::connect(&tique_, &QTimer::timeout,
                         [this] { maior_ = std::max(maior_, relogio_.restart()); });
        tique_.start(5);
        relogio_.start();
    }
    double MaiorMs() const { return static_cast<double>(maior_); }

  private:
    QTimer tique_;
    QElapsedTimer relogio_;
    qint64 maior_ = 0;
};

// Only the success box is expected.
class DialogosImportacao : public DialogosMudos {
  public:
    void Mensagem(const QString& texto, IconeMensagem icone, const QString& titulo) override {
        if (texto != TextoImportacaoRealizada()) DialogosMudos::Mensagem(texto, icone, titulo);
    }
};

// A small PNG, then noise up to 50 KB: read as a picture, packed as one.
QByteArray Figura(int semente) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    QByteArray ruido(50 * 1024 - bytes.size() / 4 * 4, Qt::Uninitialized);
    QRandomGenerator(static_cast<quint32>(semente))
        .fillRange(reinterpret_cast<quint32*>(ruido.data()), ruido.size() / 4);
    return bytes + ruido;
}

void GravarFiguras(BancoDados& banco, const QString& pasta) {
    QDir().mkpath(PastaFotos(pasta));
    Transacao transacao(banco);
    for (int id = 1; id <= kReceitas; id += kUmaFiguraEm)
        GuardarFigura(banco, pasta, id, Figura(id));
    transacao.Confirmar();
}

// The book's export from the message panel, as the package button runs it.
double PausaExportacao(const QString& origem, const QString& pacote) {
    GravarLivroGrande(origem + QString::fromUtf16(kNomeArquivoBanco), kReceitas, 16);
    BancoDados banco(origem + QString::fromUtf16(kNomeArquivoBanco));
    LivroReceitas livro(banco, origem);
    GravarFiguras(banco, origem);
    QWidget janela;
    janela.resize(800, 600);
    PainelMensagem painel(&janela);
    janela.show();
    QCoreApplication::processEvents();
    const VoltasEventos voltas;
    if (!GerarPacote(livro, {}, pacote, &painel).gerado) Falhar("export failed");
    painel.Concluir();
    return voltas.MaiorMs();
}

// The package into an empty book through the import window, every row marked.
double PausaImportacao(const QString& destino, const QString& pacote) {
    CriarBancoSeAusente(destino + QString::fromUtf16(kNomeArquivoBanco));
    BancoDados banco(destino + QString::fromUtf16(kNomeArquivoBanco));
    LivroReceitas livro(banco, destino);
    DialogosImportacao dialogos;
    double pausa = 0;
    {
        frmImportacao janela(livro, dialogos, QDate(2026, 1, 1));
        const VoltasEventos voltas;
        janela.CarregarReceitas(pacote);
        janela.findChild<QPushButton*>(QStringLiteral("cmdSalvarIngredientes"))->click();
        pausa = voltas.MaiorMs();
    }
    if (banco.AbrirRecordset(QStringLiteral("Select count(*) from Receitas")).Campo(0).toInt() !=
        kReceitas)
        Falhar("the package did not come in whole");
    return pausa;
}

}  // namespace
}  // namespace panelora::bench

int main(int argc, char** argv) {
    QApplication aplicacao(argc, argv);
    const QTemporaryDir temporaria;
    const QString origem = temporaria.filePath(QStringLiteral("origem/"));
    const QString destino = temporaria.filePath(QStringLiteral("destino/"));
    const QString pacote = temporaria.filePath(QStringLiteral("pacote.pn$"));
    QDir().mkpath(origem);
    QDir().mkpath(destino);
    const double exportacao = panelora::bench::PausaExportacao(origem, pacote);
    const double importacao = panelora::bench::PausaImportacao(destino, pacote);
    panelora::bench::ImprimirPausaMs("package_export", exportacao, panelora::bench::kMetaPausaMs);
    panelora::bench::ImprimirPausaMs("package_import", importacao, panelora::bench::kMetaPausaMs);
    return 0;
}
