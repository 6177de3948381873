#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

namespace panelora {

class BaixadorArquivos;

// The download behind the online page: the site's index, then the page (every time), its
// banner and the further files (only those missing), one after another into `temporario`
// of the book folder. Each file holds the bytes fetched followed by CR LF, and is written
// beside its final name and renamed, so a failed or interrupted fetch keeps the earlier
// copy whole. A refresh stops at the downloader's limits for a whole refresh (time, bytes,
// files), and writes nothing when `temporario` is not a real folder of the book.
class AtualizacaoPagina : public QObject {
    Q_OBJECT
  public:
    // `pastaSite` ends with "/"; `pastaLivro` is the book folder that holds `temporario`.
    AtualizacaoPagina(BaixadorArquivos& baixador, QString pastaSite, QString pastaLivro,
                      QObject* pai = nullptr);

    // Starts the download; Concluida follows once, whatever was fetched. Nothing while one
    // runs.
    void AtualizarPaginaInternet();
    // The folder the files land in.
    QString PastaTemporaria() const;
    // Whether the last refresh found `temporario` to be no real folder of the book.
    bool PastaRecusada() const { return pastaRecusada_; }

  Q_SIGNALS:
    void Concluida();

  private:
    // Line `numero` of the index's lines to fetch; the page is number 0.
    void BaixarItemPagina(qsizetype numero);
    void BaixarSeAusente(const QString& endereco, const QString& nome,
                         const std::function<void()>& seguinte);
    // Fetches within the refresh's limits; `pronto` is not called once the refresh ended.
    void Baixar(const QString& endereco, std::function<void(QByteArray)> pronto,
                const std::function<void()>& falhou);
    void Gravar(const QString& nome, const QByteArray& corpo);
    void Concluir();

    BaixadorArquivos& baixador_;
    QString pastaSite_;
    QString pastaLivro_;
    QStringList linhas_;
    QTimer prazo_;
    bool emCurso_ = false;
    bool pastaRecusada_ = false;
    qint64 bytes_ = 0;
    int arquivos_ = 0;
};

}  // namespace panelora
