// 1,000 recipes printed into one PDF file, as the batch print does: the memory it takes.
#include "livro/EsquemaBanco.h"
#include "livro/LivroReceitas.h"
#include "render/ArquivoPdf.h"
#include "render/DesenhoParalelo.h"
#include "render/LoteImpressao.h"
#include "support/Medicao.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>

namespace {

constexpr int kReceitas = 1000;
constexpr double kMeta = 200;

}  // namespace

// Fills a book in a temporary folder with kReceitas recipes, then prints them all through
// GravarPdf and reports the peak memory of that printing against kMeta.
int main(int argc, char** argv) {
    QGuiApplication aplicacao(argc, argv);
    QTemporaryDir pasta;
    if (!pasta.isValid()) panelora::bench::Falhar("no temporary folder");
    // The paths below are made by plain concatenation, so the slash must stay: caminho +
    // "dadosr.lst" has to land inside the folder.
    const QString caminho = pasta.path() + u'/';
    std::vector<qint64> ids;
    panelora::CriarBancoSeAusente(caminho + u"dadosr.lst"_qs);
    panelora::BancoDados banco(caminho + u"dadosr.lst"_qs);
    panelora::LivroReceitas livro(banco, caminho);
    QStringList passos;
    // Thirty steps joined by line breaks give each recipe a method of 30 paragraphs.
    for (int i = 0; i < 30; ++i)
        passos << u"Passo %1: misture bem os ingredientes e leve ao fogo baixo, mexendo sempre."_qs
                      .arg(i);
    for (int i = 0; i < kReceitas; ++i) {
        panelora::Receita receita;
        receita.nome = u"Receita %1"_qs.arg(i);
        receita.classificacao = u"Doces"_qs;
        receita.modo = passos.join(u"\r\n"_qs);
        receita.porcoes = 4;
        for (int j = 0; j < 8; ++j)
            receita.ingredientes.push_back(panelora::NovaLinhaIngrediente(
                u"2"_qs, u"xícaras"_qs, u"ingrediente %1"_qs.arg(j)));
        ids.push_back(
            livro.GravarReceita(receita, panelora::EstadoFigura::Nenhuma(), QDate(2005, 6, 1)));
    }
    // Reset only once the book is filled, so a peak reached while saving the recipes is not
    // charged to the printing.
    panelora::bench::ZerarPicoMemoria();
    const panelora::DadosLote dados{u"http://exemplo.com.br"_qs, u',', {}};
    // The drawing is passed in as a callback, and the final null stands where a progress panel
    // could go. A false result ends the run before any figure is printed.
    if (!panelora::GravarPdf(
            caminho + u"lote.pdf"_qs, QPageLayout::Portrait, 1, false,
            [&](panelora::DesenhoParalelo& trabalho) {
                panelora::ImprimirReceitas(trabalho, livro, ids, dados);
            },
            nullptr))
        panelora::bench::Falhar("could not write the PDF file");
    panelora::bench::ImprimirPicoMb("print_batch", panelora::bench::PicoMemoriaMb(), kMeta);
    return 0;
}
