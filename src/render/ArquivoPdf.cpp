/*
 * Writes an A4 PDF through a work file that is confirmed only after the drawing has ended. One
 * overload draws on the calling thread; the other runs that one on a DesenhoParalelo thread while
 * its caller hands over the pieces. Concluir brings the result of the confirmation back to the
 * caller.
 */
#include "render/ArquivoPdf.h"

#include "livro/ArquivoTrabalho.h"
#include "render/DesenhoParalelo.h"
#include "render/SuperficiePintor.h"

#include <QPdfWriter>

#include <algorithm>

namespace panelora {
namespace {

// A printer's usual unprintable border, so a PDF page lays out as a printed one.
constexpr double kMargem = 5;
constexpr int kResolucao = 600;

}  // namespace

bool GravarPdf(const QString& arquivo, QPageLayout::Orientation orientacao,
               const std::function<void(QPagedPaintDevice&)>& desenhar) {
    ArquivoTrabalho destino(arquivo);
    if (!destino.Aberto()) return false;
    {
        // The block destroys the writer before Confirmar runs, so nothing is still using the
        // device when the file is put in place. An exception from `desenhar` skips Confirmar
        // altogether.
        QPdfWriter pdf(&destino.Dispositivo());
        pdf.setCreator(QStringLiteral("Panelora"));
        pdf.setResolution(kResolucao);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientacao,
                                      QMarginsF(kMargem, kMargem, kMargem, kMargem),
                                      QPageLayout::Millimeter));
        desenhar(pdf);
    }
    return destino.Confirmar();
}

bool GravarPdf(const QString& arquivo, QPageLayout::Orientation orientacao, int copias,
               bool colorido, const std::function<void(DesenhoParalelo&)>& documento,
               Progresso* progresso) {
    // The file is made, written, synced and renamed on the printing thread.
    DesenhoParalelo trabalho(
        [&](const DesenhoParalelo::Peca& desenhar) {
            return GravarPdf(arquivo, orientacao, [&](QPagedPaintDevice& pdf) {
                SuperficiePintor superficie(pdf, !colorido);
                desenhar(superficie);
            });
        },
        progresso);
    for (int copia = 0; copia < std::max(copias, 1); ++copia) {
        // The break goes between copies, not after them: 2 copies give document, new page,
        // document, with no blank page at the end.
        if (copia > 0) trabalho.NovaPagina();
        documento(trabalho);
    }
    return trabalho.Concluir();
}

}  // namespace panelora
