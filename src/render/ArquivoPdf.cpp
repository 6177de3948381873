#include "render/ArquivoPdf.h"

#include "render/SuperficiePintor.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace panelora {
namespace {

// A printer's usual unprintable border, so a PDF page lays out as a printed one.
constexpr double kMargem = 5;
constexpr int kResolucao = 600;

}  // namespace

bool GravarPdf(const QString& arquivo, QPageLayout::Orientation orientacao,
               const std::function<void(QPagedPaintDevice&)>& desenhar) {
    QSaveFile destino(arquivo);
    if (!destino.open(QIODevice::WriteOnly)) return false;
    {
        QPdfWriter pdf(&destino);
        pdf.setCreator(QStringLiteral("Panelora"));
        pdf.setResolution(kResolucao);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientacao,
                                      QMarginsF(kMargem, kMargem, kMargem, kMargem),
                                      QPageLayout::Millimeter));
        desenhar(pdf);
    }
    return destino.commit();
}

bool GravarPdf(const QString& arquivo, QPageLayout::Orientation orientacao, int copias,
               bool colorido, const std::function<void(SuperficieDesenho&)>& desenhar) {
    return GravarPdf(arquivo, orientacao, [&](QPagedPaintDevice& pdf) {
        SuperficiePintor superficie(pdf, !colorido);
        for (int copia = 0; copia < std::max(copias, 1); ++copia) {
            if (copia > 0) superficie.NewPage();
            desenhar(superficie);
        }
    });
}

}  // namespace panelora
