/*
 * Refreshes the local copy of the online page as a chain of callbacks, in which each finished
 * download starts the next. The requests share one count of files and bytes and one deadline.
 * Running out of lines, reaching a limit, a failed index or the timer all end in Concluir, which
 * closes the refresh and emits the signal.
 */
#include "mainwindow/AtualizacaoPagina.h"

#include "livro/ArquivoTrabalho.h"
#include "mainwindow/IndicePagina.h"
#include "web/BaixadorArquivos.h"

#include <QFileInfo>

namespace panelora {

AtualizacaoPagina::AtualizacaoPagina(BaixadorArquivos& baixador, QString pastaSite,
                                     QString pastaLivro, QObject* pai)
    : QObject(pai),
      baixador_(baixador),
      pastaSite_(std::move(pastaSite)),
      pastaLivro_(std::move(pastaLivro)) {
    prazo_.setSingleShot(true);
    connect(&prazo_, &QTimer::timeout, this, &AtualizacaoPagina::Concluir);
}

QString AtualizacaoPagina::PastaTemporaria() const {
    return pastaLivro_ + QString::fromUtf16(kPastaTemporaria);
}

void AtualizacaoPagina::AtualizarPaginaInternet() {
    if (emCurso_) return;
    emCurso_ = true;
    pastaRecusada_ = false;
    bytes_ = 0;
    arquivos_ = 0;
    // One deadline covers the whole chain; it is not restarted for each file.
    prazo_.start(baixador_.Limites().tempoAtualizacao);
    Baixar(
        pastaSite_ + QString::fromUtf16(kArquivoIndice),
        [this](const QByteArray& indice) {
            std::optional<QStringList> linhas = LinhasIndicePagina(indice);
            if (!linhas) return Concluir();
            // Checked before the first item is fetched, so no write happens in a refused folder.
            if (!PastaDeTrabalho(pastaLivro_, QString::fromUtf16(kPastaTemporaria))) {
                pastaRecusada_ = true;
                return Concluir();
            }
            linhas_ = *std::move(linhas);
            BaixarItemPagina(0);
        },
        [this] { Concluir(); });
}

void AtualizacaoPagina::Baixar(const QString& endereco, std::function<void(QByteArray)> pronto,
                               const std::function<void()>& falhou) {
    const LimitesDownload& limites = baixador_.Limites();
    // Reaching a limit ends the refresh instead of calling `falhou`, which would move on to the
    // next item. The index counts too: with a limit of 3 files, the index, page and banner use it
    // up.
    if (arquivos_ >= limites.arquivosAtualizacao || bytes_ >= limites.bytesAtualizacao)
        return Concluir();
    ++arquivos_;
    baixador_.BaixarArquivo(
        endereco, [this, pronto = std::move(pronto), falhou](std::optional<QByteArray> corpo) {
            // A reply that arrives after the end must not write files or restart the chain.
            if (!emCurso_) return;
            if (corpo) bytes_ += corpo->size();
            // A body that brings the total exactly to the limit is still used; the next request is
            // then refused.
            if (bytes_ > baixador_.Limites().bytesAtualizacao) return Concluir();
            corpo ? pronto(*std::move(corpo)) : falhou();
        });
}

void AtualizacaoPagina::BaixarItemPagina(qsizetype numero) {
    if (numero == linhas_.size()) return Concluir();
    // Passed on as both the success and the failure step, so one missing file does not hold back
    // the others.
    const auto seguinte = [this, numero] { BaixarItemPagina(numero + 1); };
    const QString& linha = linhas_[numero];
    if (numero > 0) return BaixarSeAusente(linha, NomeArquivoItem(linha), seguinte);

    Baixar(
        linha,
        [this, seguinte](const QByteArray& pagina) {
            Gravar(QString::fromUtf16(kArquivoPagina), pagina);
            // The banner's name is known only from the page just fetched, so a failed page skips
            // its banner as well.
            const QString banner = NomeBanner(pagina);
            BaixarSeAusente(pastaSite_ + banner, banner, seguinte);
        },
        seguinte);
}

void AtualizacaoPagina::BaixarSeAusente(const QString& endereco, const QString& nome,
                                        const std::function<void()>& seguinte) {
    // An empty name would point at the folder itself, so it is skipped like a file already
    // present.
    if (nome.isEmpty() || QFileInfo::exists(PastaTemporaria() + u'/' + nome)) return seguinte();
    Baixar(
        endereco,
        [this, nome, seguinte](const QByteArray& corpo) {
            Gravar(nome, corpo);
            seguinte();
        },
        seguinte);
}

// A failed write is left alone: the page shows if its file exists.
void AtualizacaoPagina::Gravar(const QString& nome, const QByteArray& corpo) {
    ArquivoTrabalho arquivo(PastaTemporaria() + u'/' + nome);
    // Confirmar runs only when both writes succeed, so a partial file does not replace the earlier
    // copy.
    if (arquivo.Escrever(corpo) && arquivo.Escrever("\r\n")) arquivo.Confirmar();
}

void AtualizacaoPagina::Concluir() {
    if (!emCurso_) return;
    // Cleared before Cancelar, so a callback it triggers is ignored and a second Concluir returns
    // at once. The signal comes last, when a slot may already start another refresh.
    emCurso_ = false;
    prazo_.stop();
    baixador_.Cancelar();
    Q_EMIT Concluida();
}

}  // namespace panelora
