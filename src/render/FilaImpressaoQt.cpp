// The module that holds every use of Qt Print Support.
#include "render/FilaImpressao.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace panelora {
namespace {

class FilaImpressaoQt final : public FilaImpressao {
  public:
    QString Nome() const override { return impressora_.printerName(); }
    void Escolher(const QString& nome) override { impressora_.setPrinterName(nome); }
    AjustesFila Ajustes() const override {
        return {impressora_.copyCount(),
                impressora_.pageLayout().orientation() == QPageLayout::Landscape,
                impressora_.resolution(), impressora_.colorMode() == QPrinter::Color};
    }
    void Ajustar(const AjustesFila& ajustes) override {
        // A count below 1 is not passed on, so the printer keeps the one it has.
        if (ajustes.copias >= 1) impressora_.setCopyCount(ajustes.copias);
        impressora_.setPageOrientation(ajustes.paisagem ? QPageLayout::Landscape
                                                        : QPageLayout::Portrait);
        impressora_.setResolution(ajustes.resolucao);
        impressora_.setColorMode(ajustes.colorida ? QPrinter::Color : QPrinter::GrayScale);
    }
    QPagedPaintDevice& Dispositivo() override { return impressora_; }

  private:
    // Starts on the system's default printer, so Nome() has an answer before Escolher is called.
    // With no printer the name is empty, which makes ControleImpressao start with the PDF file.
    QPrinter impressora_{QPrinter::HighResolution};
};

QStringList Filas() {
    return QPrinterInfo::availablePrinterNames();
}
FilaImpressao* Criar() {
    return new FilaImpressaoQt;
}

}  // namespace
}  // namespace panelora

// C linkage keeps the exported name unmangled, equal to the text in kEntradaImpressao, so the two
// must change together. The table is static so that the returned pointer stays valid after the
// call.
extern "C" Q_DECL_EXPORT const panelora::ModuloImpressao* panelora_modulo_impressao() {
    static const panelora::ModuloImpressao modulo{panelora::Filas, panelora::Criar};
    return &modulo;
}
