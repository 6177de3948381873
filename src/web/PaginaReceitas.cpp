/*
 * Takes a page's bytes to recipes, trying the cheap ways before the dear ones. Size and content
 * are checked first, then the text is made UTF-8 and read as JSON if it starts like JSON. HTML is
 * tried through a short summary and parsed whole only when that yields no recipe. Each way ends in
 * LerObjetos, so recipes come out alike whatever their source.
 */
#include "web/PaginaReceitas.h"

#include "web/ArvorePagina.h"
#include "web/CodificacaoPagina.h"
#include "web/JsonTolerante.h"
#include "web/Microdados.h"
#include "web/ProfundidadePagina.h"
#include "web/ResumoPagina.h"

#include <QUrl>

namespace panelora {
namespace {

// Deeper than any real page, shallow enough for the parser to pass in a moment.
constexpr int kProfundidadeMaxima = 2000;

bool EnderecoWeb(const QUrl& url) {
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https");
}

QString NomeSite(const QString& declarado, const QUrl& base) {
    if (!declarado.isEmpty()) return declarado;
    QString host = base.host();
    if (host.startsWith(u"www.")) host.remove(0, 4);
    return host;
}

std::vector<ReceitaSchemaOrg> LerObjetos(const std::vector<QJsonObject>& objetos, const QUrl& base,
                                         const QString& nomeSite) {
    std::vector<ReceitaSchemaOrg> receitas;
    const OrigemReceita origem{base.toString(), NomeSite(nomeSite, base)};
    for (const QJsonObject& objeto : objetos) {
        ReceitaSchemaOrg lida = LerReceitaSchemaOrg(objeto, origem);
        // A picture written as `/fotos/bolo.jpg` takes its host from `base`, which is why Base
        // must have settled the address before this.
        for (QString& figura : lida.figuras) figura = base.resolved(QUrl(figura)).toString();
        receitas.push_back(std::move(lida));
    }
    return receitas;
}

// A saved page's own address stands in for the one it came from.
QUrl Base(const QUrl& endereco, const ColetaPagina& coleta) {
    // The address the page was fetched from outranks what the page says of itself. A relative
    // candidate has no scheme, fails the test and gives way to the next.
    if (EnderecoWeb(endereco)) return endereco;
    for (const QString& candidato : {coleta.canonico, coleta.ogUrl, coleta.salvoDe})
        if (EnderecoWeb(QUrl(candidato))) return QUrl(candidato);
    return endereco;
}

// A broken block is passed over: the others still hold the recipe.
std::vector<QJsonObject> ObjetosJsonLd(const ColetaPagina& coleta) {
    std::vector<QJsonObject> objetos;
    for (const QByteArray& bloco : coleta.blocosJson)
        if (const std::optional<QJsonValue> json = LerJsonTolerante(bloco))
            for (QJsonObject& objeto : ObjetosReceita(*json)) objetos.push_back(std::move(objeto));
    return objetos;
}

}  // namespace

PaginaLida LerPaginaReceitas(const QByteArray& bytes, const QString& endereco,
                             const QString& charsetServidor) {
    if (bytes.size() > kTamanhoMaximoPagina)
        return {{}, QStringLiteral("A página passa de %1 MB.").arg(kTamanhoMaximoPagina >> 20)};
    if (!PareceTexto(bytes)) return {{}, QStringLiteral("Não é uma página da web.")};
    const QByteArray texto = PaginaEmUtf8(bytes, charsetServidor);
    const QUrl base(endereco);
    // Sixteen bytes allow for some blanks before the first bracket; HTML starts otherwise and goes
    // on below. JSON that reads well but holds no recipe gives an empty list without an error.
    if (const QByteArray inicio = texto.left(16).trimmed();
        inicio.startsWith('{') || inicio.startsWith('[')) {
        const std::optional<QJsonValue> json = LerJsonTolerante(texto);
        if (!json) return {{}, QStringLiteral("O arquivo JSON está danificado.")};
        return {LerObjetos(ObjetosReceita(*json), base, {}), {}};
    }

    // Has to come before any tree is built, as the nesting is what would burden the parser.
    if (AninhamentoExcessivo(texto, kProfundidadeMaxima))
        return {{}, QStringLiteral("A página tem elementos aninhados demais.")};
    // Most pages hold their recipe as JSON-LD, found in a few of their elements; only the
    // others are parsed whole, for their microdata.
    if (const std::optional<QByteArray> resumo = ResumoPagina(texto)) {
        const ArvorePagina arvore(*resumo);
        if (std::vector<QJsonObject> objetos = ObjetosJsonLd(arvore.Coleta()); !objetos.empty())
            return {LerObjetos(objetos, Base(base, arvore.Coleta()), arvore.Coleta().nomeSite), {}};
    }
    // Kept in a variable to the end, because `itensReceita` points into this tree.
    const ArvorePagina arvore(texto);
    const ColetaPagina& coleta = arvore.Coleta();
    std::vector<QJsonObject> objetos = ObjetosJsonLd(coleta);
    // Microdata counts only without JSON-LD: a page may describe the same recipe in both, and it
    // would then appear twice.
    if (objetos.empty())
        for (const GumboNode* item : coleta.itensReceita) objetos.push_back(ObjetoMicrodados(item));
    return {LerObjetos(objetos, Base(base, coleta), coleta.nomeSite), {}};
}

}  // namespace panelora
