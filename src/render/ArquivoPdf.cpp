#include "render/ArquivoPdf.h"

#include "livro/ArquivoTrabalho.h"

#include <QPdfWriter>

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

}  // namespace panelora
