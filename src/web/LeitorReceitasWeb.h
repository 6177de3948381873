#pragma once

#include "livro/Receita.h"
#include "web/BaixadorArquivos.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <vector>

namespace panelora {

struct PaginaLida;

// A recipe of a page, ready for the book: its picture fetched and checked.
struct ReceitaWeb {
    Receita receita;
    QByteArray figura;   // a BMP, JPEG, GIF or PNG picture; empty for none
    QStringList avisos;  // what was cut or came without, in the cook's words
};

struct EntradaLida {
    std::vector<ReceitaWeb> receitas;
    QString erro;  // why the input gave nothing; empty when it was read
};

// Reads the recipes of an input: a saved page or JSON-LD file, or an http/https address,
// fetched with the downloader's limits, and each recipe's picture. Pages are parsed on a
// few threads of their own, so several inputs read at once and a window never waits;
// answers come through the event loop.
class LeitorReceitasWeb : public QObject {
    Q_OBJECT
  public:
    using Resposta = std::function<void(EntradaLida)>;

    explicit LeitorReceitasWeb(LimitesDownload limitesPagina = {},
                               LimitesDownload limitesFigura = {std::chrono::seconds(8),
                                                                10 * 1024 * 1024},
                               QObject* pai = nullptr);

    // Calls `pronta` once, always later, never from inside this call.
    void Ler(const QString& entrada, Resposta pronta);

  private:
    void LerPagina(QByteArray bytes, QString endereco, QString tipo, Resposta pronta);
    void ReceberPagina(PaginaLida pagina, Resposta pronta);
    void BaixarFiguras(std::shared_ptr<EntradaLida> entrada,
                       std::shared_ptr<std::vector<QStringList>> figuras, size_t proxima,
                       Resposta pronta);

    BaixadorArquivos paginas_;
    BaixadorArquivos figuras_;
    // Hosts whose picture let the time limit pass: the next pictures there are not waited for.
    QSet<QString> hostsMudos_;
    // Last, so it is the first to go: it waits for the pages still being parsed.
    QThreadPool analise_;
};

// Whether the input names a web address rather than a file.
bool EhEnderecoWeb(const QString& entrada);

}  // namespace panelora
