#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace panelora {

class BaixadorArquivos;

// The download behind the online page: the site's index, then the page (every time), its
// banner and the further files (only those missing), one after another into `temporario`.
// Each file holds the bytes fetched followed by CR LF, and is written beside its final name
// and renamed, so a failed or interrupted fetch keeps the earlier copy whole.
class AtualizacaoPagina : public QObject {
    Q_OBJECT
  public:
    // `pastaSite` ends with "/"; `pastaTemporaria` is the folder the files land in.
    AtualizacaoPagina(BaixadorArquivos& baixador, QString pastaSite, QString pastaTemporaria,
                      QObject* pai = nullptr);

    // Starts the download; Concluida follows, whatever was fetched.
    void AtualizarPaginaInternet();

  Q_SIGNALS:
    void Concluida();

  private:
    // Line `numero` of the index's lines to fetch; the page is number 0.
    void BaixarItemPagina(qsizetype numero);
    void BaixarSeAusente(const QString& endereco, const QString& nome,
                         const std::function<void()>& seguinte);
    QString Caminho(const QString& nome) const;

    BaixadorArquivos& baixador_;
    QString pastaSite_;
    QString pastaTemporaria_;
    QStringList linhas_;
};

}  // namespace panelora
