#include "mainwindow/AtualizacaoPagina.h"

#include "mainwindow/IndicePagina.h"
#include "web/BaixadorArquivos.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace panelora {
namespace {

// A failed write is ignored: the page shows if its file exists.
void GravarArquivo(const QString& caminho, const QByteArray& corpo) {
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) return;
    arquivo.write(corpo);
    arquivo.write("\r\n");
    arquivo.commit();
}

}  // namespace

AtualizacaoPagina::AtualizacaoPagina(BaixadorArquivos& baixador, QString pastaSite,
                                     QString pastaTemporaria, QObject* pai)
    : QObject(pai),
      baixador_(baixador),
      pastaSite_(std::move(pastaSite)),
      pastaTemporaria_(std::move(pastaTemporaria)) {}

QString AtualizacaoPagina::Caminho(const QString& nome) const {
    return pastaTemporaria_ + u'/' + nome;
}

void AtualizacaoPagina::AtualizarPaginaInternet() {
    baixador_.BaixarArquivo(pastaSite_ + QString::fromUtf16(kArquivoIndice),
                            [this](std::optional<QByteArray> indice) {
                                std::optional<QStringList> linhas;
                                if (indice) linhas = LinhasIndicePagina(*indice);
                                if (!linhas) return Q_EMIT Concluida();
                                QDir().mkpath(pastaTemporaria_);
                                linhas_ = *std::move(linhas);
                                BaixarItemPagina(0);
                            });
}

void AtualizacaoPagina::BaixarItemPagina(qsizetype numero) {
    if (numero == linhas_.size()) return Q_EMIT Concluida();
    const auto seguinte = [this, numero] { BaixarItemPagina(numero + 1); };
    const QString& linha = linhas_[numero];
    if (numero > 0) return BaixarSeAusente(linha, NomeArquivoItem(linha), seguinte);

    baixador_.BaixarArquivo(linha, [this, seguinte](std::optional<QByteArray> pagina) {
        if (!pagina) return seguinte();
        GravarArquivo(Caminho(QString::fromUtf16(kArquivoPagina)), *pagina);
        const QString banner = NomeBanner(*pagina);
        BaixarSeAusente(pastaSite_ + banner, banner, seguinte);
    });
}

void AtualizacaoPagina::BaixarSeAusente(const QString& endereco, const QString& nome,
                                        const std::function<void()>& seguinte) {
    if (nome.isEmpty() || QFileInfo::exists(Caminho(nome))) return seguinte();
    baixador_.BaixarArquivo(endereco, [this, nome, seguinte](std::optional<QByteArray> corpo) {
        if (corpo) GravarArquivo(Caminho(nome), *corpo);
        seguinte();
    });
}

}  // namespace panelora
