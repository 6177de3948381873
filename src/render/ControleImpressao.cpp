/*
 * Keeps the current print target, a queue or a PDF file, and sends documents to it.
 * EscolherImpressora and Imprimir both start with Fila(), because its first call creates the queue
 * and settles the starting value of paraPdf_, which the rest of their code relies on. After that,
 * only a choice in the options window changes the target. Imprimir turns it into a DesenhoParalelo
 * job, through GravarPdf for a file or directly on the queue's device.
 */
#include "render/ControleImpressao.h"

#include "core/ModuloPrograma.h"
#include "render/ArquivoPdf.h"
#include "render/DesenhoParalelo.h"
#include "render/FilaImpressao.h"
#include "render/SuperficiePintor.h"

#include <QDir>

#include <array>

namespace panelora {
namespace {

// Print quality -1 to -4 as the resolution asked of the queue.
constexpr std::array<int, 4> kResolucoes = {150, 300, 600, 1200};

// Null when the module is missing: then the PDF file is the only printer there is.
const ModuloImpressao* Modulo() {
    static const ModuloImpressao* const modulo =
        ObjetoModulo<const ModuloImpressao>(kModuloImpressao, kEntradaImpressao);
    return modulo;
}

}  // namespace

ControleImpressao::ControleImpressao(Dialogos& dialogos, QWidget* janela)
    : dialogos_(dialogos), janela_(janela) {}

// Defined here, where FilaImpressao is a complete type: the header only forward-declares it, and
// unique_ptr needs the whole class to delete it.
ControleImpressao::~ControleImpressao() = default;

FilaImpressao* ControleImpressao::Fila() {
    // The flag is set before the attempt, so a failure is not retried and later calls do not
    // overwrite the paraPdf_ that the user's choice has set.
    if (!procurada_) {
        procurada_ = true;
        if (const ModuloImpressao* modulo = Modulo()) fila_.reset(modulo->criar());
        // No queue at all: the PDF file is the only printer there is.
        paraPdf_ = !fila_ || fila_->Nome().isEmpty();
    }
    return fila_.get();
}

OpcoesImpressao ControleImpressao::OpcoesAtuais() {
    if (paraPdf_) return opcoesPdf_;
    const AjustesFila ajustes = fila_->Ajustes();
    OpcoesImpressao opcoes;
    opcoes.copias = ajustes.copias;
    opcoes.orientacao = ajustes.paisagem ? 2 : 1;
    // A resolution of 600 is found at index 2 and gives quality -3; one outside the table is shown
    // as -2, the 300 entry.
    const auto resolucao = std::find(kResolucoes.begin(), kResolucoes.end(), ajustes.resolucao);
    opcoes.qualidade = resolucao == kResolucoes.end()
                           ? -2
                           : -1 - static_cast<int>(resolucao - kResolucoes.begin());
    opcoes.cor = ajustes.colorida ? 2 : 1;
    return opcoes;
}

bool ControleImpressao::EscolherImpressora(bool comPorcoes) {
    FilaImpressao* fila = Fila();
    QStringList nomes = fila ? Modulo()->filas() : QStringList();
    nomes << NomeDestinoPdf();
    frmImpressao janela(nomes, paraPdf_ ? NomeDestinoPdf() : fila->Nome(), OpcoesAtuais(), janela_,
                        comPorcoes);
    janela.exec();
    const int intImpressora = janela.intImpressora();
    if (intImpressora < 0) return false;
    escala_ = janela.Opcoes().escala;

    // The PDF entry was appended last, so its index is size - 1. Without a queue it is the only
    // entry, so the code after this block, which uses `fila`, is not reached with null.
    if (intImpressora == nomes.size() - 1) {
        const QString sugerido = arquivoPdf_.isEmpty()
                                     ? QDir::home().filePath(QStringLiteral("Receita.pdf"))
                                     : arquivoPdf_;
        const QString arquivo =
            dialogos_.SalvarArquivo(QStringLiteral("Salvar Receita em PDF"),
                                    QStringLiteral("Arquivos PDF|*.pdf"), sugerido);
        // Cancelling the file dialog leaves the previous target, file and PDF options in place.
        if (arquivo.isEmpty()) return false;
        arquivoPdf_ = arquivo;
        paraPdf_ = true;
        opcoesPdf_ = janela.Opcoes();
        return true;
    }
    paraPdf_ = false;
    fila->Escolher(nomes[intImpressora]);
    const OpcoesImpressao& opcoes = janela.Opcoes();
    // The inverse of OpcoesAtuais: quality -3 becomes index 2, so 600. The quality must lie in -1
    // to -4 to stay inside the table.
    fila->Ajustar({opcoes.copias, opcoes.orientacao == 2,
                   kResolucoes[static_cast<size_t>(-opcoes.qualidade - 1)], opcoes.cor == 2});
    return true;
}

bool ControleImpressao::Imprimir(const std::function<void(DesenhoParalelo&)>& documento,
                                 Progresso& progresso) {
    Fila();  // the queue chosen, or else the system's default one
    if (paraPdf_)
        return GravarPdf(
            arquivoPdf_,
            opcoesPdf_.orientacao == 2 ? QPageLayout::Landscape : QPageLayout::Portrait,
            opcoesPdf_.copias, opcoesPdf_.cor == 2, documento, &progresso);
    // The queue makes the copies and the grey itself. The printer is the printing thread's
    // alone until the job has ended.
    QPagedPaintDevice& impressora = fila_->Dispositivo();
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
