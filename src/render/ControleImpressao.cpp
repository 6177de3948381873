#include "render/ControleImpressao.h"

#include "render/ArquivoPdf.h"
#include "render/DesenhoParalelo.h"
#include "render/SuperficiePintor.h"

#include <QDir>
#include <QPrinter>
#include <QPrinterInfo>

#include <array>

namespace panelora {
namespace {

// Print quality -1 to -4 as the resolution asked of the queue.
constexpr std::array<int, 4> kResolucoes = {150, 300, 600, 1200};

}  // namespace

ControleImpressao::ControleImpressao(Dialogos& dialogos, QWidget* janela)
    : dialogos_(dialogos), janela_(janela) {}

ControleImpressao::~ControleImpressao() = default;

QPrinter& ControleImpressao::Impressora() {
    if (!impressora_) {
        impressora_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // No queue at all: the PDF file is the only printer there is.
        paraPdf_ = impressora_->printerName().isEmpty();
    }
    return *impressora_;
}

OpcoesImpressao ControleImpressao::OpcoesAtuais() {
    if (paraPdf_) return opcoesPdf_;
    const QPrinter& impressora = Impressora();
    OpcoesImpressao opcoes;
    opcoes.copias = impressora.copyCount();
    opcoes.orientacao = impressora.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    const auto resolucao =
        std::find(kResolucoes.begin(), kResolucoes.end(), impressora.resolution());
    opcoes.qualidade = resolucao == kResolucoes.end()
                           ? -2
                           : -1 - static_cast<int>(resolucao - kResolucoes.begin());
    opcoes.cor = impressora.colorMode() == QPrinter::Color ? 2 : 1;
    return opcoes;
}

bool ControleImpressao::EscolherImpressora(bool comPorcoes) {
    QPrinter& impressora = Impressora();
    QStringList nomes = QPrinterInfo::availablePrinterNames();
    nomes << NomeDestinoPdf();
    frmImpressao janela(nomes, paraPdf_ ? NomeDestinoPdf() : impressora.printerName(),
                        OpcoesAtuais(), janela_, comPorcoes);
    janela.exec();
    const int intImpressora = janela.intImpressora();
    if (intImpressora < 0) return false;
    escala_ = janela.Opcoes().escala;

    if (intImpressora == nomes.size() - 1) {
        const QString sugerido = arquivoPdf_.isEmpty()
                                     ? QDir::home().filePath(QStringLiteral("Receita.pdf"))
                                     : arquivoPdf_;
        const QString arquivo =
            dialogos_.SalvarArquivo(QStringLiteral("Salvar Receita em PDF"),
                                    QStringLiteral("Arquivos PDF|*.pdf"), sugerido);
        if (arquivo.isEmpty()) return false;
        arquivoPdf_ = arquivo;
        paraPdf_ = true;
        opcoesPdf_ = janela.Opcoes();
        return true;
    }
    paraPdf_ = false;
    impressora.setPrinterName(nomes[intImpressora]);
    Aplicar(janela.Opcoes());
    return true;
}

void ControleImpressao::Aplicar(const OpcoesImpressao& opcoes) {
    // A setting the queue refuses leaves its own.
    QPrinter& impressora = *impressora_;
    if (opcoes.copias >= 1) impressora.setCopyCount(opcoes.copias);
    impressora.setPageOrientation(opcoes.orientacao == 2 ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait);
    impressora.setResolution(kResolucoes[static_cast<size_t>(-opcoes.qualidade - 1)]);
    impressora.setColorMode(opcoes.cor == 2 ? QPrinter::Color : QPrinter::GrayScale);
}

bool ControleImpressao::Imprimir(const std::function<void(DesenhoParalelo&)>& documento,
                                 Progresso& progresso) {
    if (paraPdf_)
        return GravarPdf(
            arquivoPdf_,
            opcoesPdf_.orientacao == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
            opcoesPdf_.copias, opcoesPdf_.cor == 2, documento, &progresso);
    // The queue makes the copies and the grey itself. The printer is the printing thread's
    // alone until the job has ended.
    QPrinter& impressora = Impressora();
    DesenhoParalelo trabalho(
        [&impressora](const DesenhoParalelo::Peca& desenhar) {
            SuperficiePintor superficie(impressora);
            desenhar(superficie);
            return true;
        },
        &progresso);
    documento(trabalho);
    return trabalho.Concluir();
}

}  // namespace panelora
