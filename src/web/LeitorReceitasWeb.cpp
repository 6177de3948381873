/*
 * An input string becomes recipes with pictures in stages that hop between threads. The bytes are
 * downloaded or read from disk on the object's own thread, parsed on a pool thread, and the result
 * is posted back to the object's thread, where pictures are fetched one after another before the
 * answer goes out. The half-built answer travels from step to step in a shared pointer, which
 * keeps it alive across the downloads. The set of silent hosts is touched only after the hop back,
 * so it needs no lock.
 */
#include "web/LeitorReceitasWeb.h"

#include "livro/ArquivoFigura.h"
#include "web/PaginaReceitas.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace panelora {
namespace {

// The charset out of a Content-Type: `text/html; charset="utf-8"` gives `utf-8`, with or without
// the quotes. No match captures nothing, and the empty result stands for a server that declared
// none.
QString CharsetTipo(const QString& tipo) {
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*\"?([^\";\\s]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return charset.match(tipo).captured(1);
}

// A file as a page: its size is checked before it is read, so a huge one is never held.
std::optional<QByteArray> LerArquivo(const QString& caminho, QString& erro) {
    const QFileInfo info(caminho);
    if (!info.isFile()) {
        erro = QStringLiteral("Arquivo não encontrado.");
        return std::nullopt;
    }
    if (info.size() > kTamanhoMaximoPagina) {
        erro = QStringLiteral("A página passa de %1 MB.").arg(kTamanhoMaximoPagina >> 20);
        return std::nullopt;
    }
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        erro = QStringLiteral("Não foi possível ler o arquivo.");
        return std::nullopt;
    }
    // Read for its size, not the limit's, which would be held for each page; a file grown
    // since is still read up to the limit, so the page's own check sees it.
    QByteArray bytes = arquivo.read(info.size() + 1);
    // The extra byte is what tells a grown file: 101 bytes read from one sized 100. The total
    // stops at one byte over the limit, just enough for LerPaginaReceitas to refuse it.
    if (bytes.size() > info.size()) bytes += arquivo.read(kTamanhoMaximoPagina + 1 - bytes.size());
    return bytes;
}

}  // namespace

bool EhEnderecoWeb(const QString& entrada) {
    return entrada.startsWith(u"http://", Qt::CaseInsensitive) ||
           entrada.startsWith(u"https://", Qt::CaseInsensitive);
}

LeitorReceitasWeb::LeitorReceitasWeb(LimitesDownload limitesPagina, LimitesDownload limitesFigura,
                                     QObject* pai)
    : QObject(pai), paginas_(limitesPagina), figuras_(limitesFigura) {
    // At least one thread, or no page would ever be parsed; at most four even on a larger machine,
    // since each page may bring megabytes of text and its tree.
    analise_.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
}

void LeitorReceitasWeb::Ler(const QString& entrada, Resposta pronta) {
    if (EhEnderecoWeb(entrada)) {
        paginas_.Baixar(entrada, [this, pronta = std::move(pronta)](ArquivoBaixado pagina) {
            if (!pagina.erro.isEmpty()) return pronta({{}, pagina.erro});
            LerPagina(pagina.corpo, pagina.endereco.toString(), pagina.tipo, pronta);
        });
        return;
    }
    // A `file:` URL becomes a path; anything else is taken as a path as it stands. The test below
    // looks for "://" and not for a scheme, because QUrl reads the drive of `C:/bolo.html` as the
    // scheme `c`.
    const QUrl url(entrada);
    const QString caminho = url.isLocalFile() ? url.toLocalFile() : entrada;
    QString erro;
    std::optional<QByteArray> bytes;
    // Another scheme is no file of ours either.
    if (!url.isLocalFile() && entrada.contains(u"://"))
        erro = QStringLiteral("Endereço recusado (só http e https): ") + entrada;
    else
        bytes = LerArquivo(caminho, erro);
    // The file has been read by now, but even a failure waits for the event loop, which keeps the
    // promise that `pronta` never runs inside Ler.
    QTimer::singleShot(0, this, [this, bytes, erro, pronta = std::move(pronta)] {
        if (!bytes) return pronta({{}, erro});
        LerPagina(*bytes, {}, {}, pronta);
    });
}

void LeitorReceitasWeb::LerPagina(QByteArray bytes, QString endereco, QString tipo,
                                  Resposta pronta) {
    // Runs on a pool thread, so it owns all it needs and uses `this` only as the target to post
    // to. The parsed page sits behind a shared pointer, so passing the call along copies no
    // recipes.
    analise_.start([this, bytes = std::move(bytes), endereco = std::move(endereco),
                    tipo = std::move(tipo), pronta = std::move(pronta)]() mutable {
        auto pagina =
            std::make_shared<PaginaLida>(LerPaginaReceitas(bytes, endereco, CharsetTipo(tipo)));
        bytes.clear();
        // The pool is waited for before this object goes, so `this` is still here.
        QMetaObject::invokeMethod(this, [this, pagina, pronta = std::move(pronta)]() mutable {
            ReceberPagina(std::move(*pagina), std::move(pronta));
        });
    });
}

// Splits the page into two lists that share an index: `figuras[i]` holds the addresses for
// `receitas[i]`, so both must grow together. A page with an error has no recipes, and
// BaixarFiguras then answers at once.
void LeitorReceitasWeb::ReceberPagina(PaginaLida pagina, Resposta pronta) {
    auto entrada = std::make_shared<EntradaLida>();
    entrada->erro = pagina.erro;
    auto figuras = std::make_shared<std::vector<QStringList>>();
    for (ReceitaSchemaOrg& lida : pagina.receitas) {
        entrada->receitas.push_back({std::move(lida.receita), {}, std::move(lida.avisos)});
        figuras->push_back(std::move(lida.figuras));
    }
    BaixarFiguras(entrada, figuras, 0, std::move(pronta));
}

// One picture after another: a page holds a few recipes at most.
void LeitorReceitasWeb::BaixarFiguras(std::shared_ptr<EntradaLida> entrada,
                                      std::shared_ptr<std::vector<QStringList>> figuras,
                                      size_t proxima, Resposta pronta) {
    // The end of the chain, and the one place it answers from. The entry is moved out, so no step
    // may touch it afterwards.
    if (proxima == figuras->size()) return pronta(std::move(*entrada));
    const QStringList& candidatas = (*figuras)[proxima];
    if (candidatas.isEmpty()) return BaixarFiguras(entrada, figuras, proxima + 1, pronta);
    // The first address is the page's main picture; the others are its other sizes.
    const QString endereco = candidatas.first();
    const QString host = QUrl(endereco).host();
    // With three pictures on one silent host and the default limit of 8 seconds, only the first
    // costs the wait, not all three. The set lasts as long as the reader, so later inputs skip
    // that host too.
    if (hostsMudos_.contains(host)) {
        entrada->receitas[proxima].avisos
            << QStringLiteral("Receita sem foto (o servidor não respondeu a tempo): ") + endereco;
        return BaixarFiguras(entrada, figuras, proxima + 1, pronta);
    }
    figuras_.Baixar(endereco, [this, entrada, figuras, proxima, endereco, host,
                               pronta = std::move(pronta)](ArquivoBaixado figura) {
        if (figura.semResposta) hostsMudos_.insert(host);
        ReceitaWeb& receita = entrada->receitas[proxima];
        // A failed picture costs the recipe only its picture and leaves a notice. The bytes must
        // pass the format check and also decode, since a right beginning does not prove a whole
        // image.
        if (!figura.erro.isEmpty())
            receita.avisos
                << QStringLiteral("Receita sem foto (%1): %2").arg(figura.erro, endereco);
        else if (!EhFigura(figura.corpo) || QImage::fromData(figura.corpo).isNull())
            receita.avisos << QStringLiteral("Receita sem foto (não é uma imagem): ") + endereco;
        else
            receita.figura = std::move(figura.corpo);
        BaixarFiguras(entrada, figuras, proxima + 1, pronta);
    });
}

}  // namespace panelora
