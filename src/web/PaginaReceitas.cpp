#include "web/PaginaReceitas.h"

#include "web/ArenaGumbo.h"
#include "web/CodificacaoPagina.h"
#include "web/JsonTolerante.h"
#include "web/Microdados.h"
#include "web/ProfundidadePagina.h"

#include <QRegularExpression>
#include <QUrl>

#include <gumbo.h>

#include <memory>

namespace panelora {
namespace {

// Deeper than any real page, shallow enough for the parser to pass in a moment.
constexpr int kProfundidadeMaxima = 2000;

// What a walk through the page gathers.
struct Coleta {
    std::vector<QByteArray> blocosJson;
    std::vector<const GumboNode*> itensReceita;
    QString nomeSite;
    QString canonico;
    QString ogUrl;
    QString salvoDe;  // the address a browser notes in a saved page
};

QString AtributoAparado(const GumboNode* no, const char* nome) {
    const GumboAttribute* atributo = gumbo_get_attribute(&no->v.element.attributes, nome);
    return atributo ? QString::fromUtf8(atributo->value).trimmed() : QString();
}

bool ItemReceita(const GumboNode* no) {
    if (!gumbo_get_attribute(&no->v.element.attributes, "itemscope")) return false;
    for (const QString& tipo : AtributoAparado(no, "itemtype").split(u' ', Qt::SkipEmptyParts))
        if (tipo.section(u'/', -1).compare(u"Recipe", Qt::CaseInsensitive) == 0) return true;
    return false;
}

void Examinar(const GumboNode* no, Coleta& coleta) {
    const GumboElement& elemento = no->v.element;
    switch (elemento.tag) {
        case GUMBO_TAG_SCRIPT:
            if (AtributoAparado(no, "type").contains(u"ld+json", Qt::CaseInsensitive) &&
                elemento.children.length > 0) {
                const auto* texto = static_cast<const GumboNode*>(elemento.children.data[0]);
                if (texto->type == GUMBO_NODE_TEXT || texto->type == GUMBO_NODE_CDATA)
                    coleta.blocosJson.emplace_back(texto->v.text.text);
            }
            break;
        case GUMBO_TAG_META: {
            const QString propriedade =
                (AtributoAparado(no, "property") + AtributoAparado(no, "name")).toLower();
            if (propriedade == u"og:site_name" && coleta.nomeSite.isEmpty())
                coleta.nomeSite = AtributoAparado(no, "content");
            else if (propriedade == u"og:url" && coleta.ogUrl.isEmpty())
                coleta.ogUrl = AtributoAparado(no, "content");
            break;
        }
        case GUMBO_TAG_LINK:
            if (AtributoAparado(no, "rel").compare(u"canonical", Qt::CaseInsensitive) == 0 &&
                coleta.canonico.isEmpty())
                coleta.canonico = AtributoAparado(no, "href");
            break;
        default:
            break;
    }
}

void Comentario(const GumboNode* no, Coleta& coleta) {
    static const QRegularExpression salvo(QStringLiteral("saved from url=\\(\\d+\\)(\\S+)"));
    if (coleta.salvoDe.isEmpty())
        coleta.salvoDe = salvo.match(QString::fromUtf8(no->v.text.text)).captured(1);
}

Coleta Percorrer(const GumboNode* raiz) {
    Coleta coleta;
    std::vector<const GumboNode*> pilha{raiz};
    while (!pilha.empty()) {
        const GumboNode* no = pilha.back();
        pilha.pop_back();
        if (no->type == GUMBO_NODE_COMMENT) Comentario(no, coleta);
        if (no->type != GUMBO_NODE_ELEMENT && no->type != GUMBO_NODE_DOCUMENT) continue;
        const GumboVector& filhos =
            no->type == GUMBO_NODE_DOCUMENT ? no->v.document.children : no->v.element.children;
        if (no->type == GUMBO_NODE_ELEMENT) {
            Examinar(no, coleta);
            // A recipe item's parts are read with it.
            if (ItemReceita(no)) {
                coleta.itensReceita.push_back(no);
                continue;
            }
        }
        for (unsigned i = filhos.length; i > 0; --i)
            pilha.push_back(static_cast<const GumboNode*>(filhos.data[i - 1]));
    }
    return coleta;
}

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
        for (QString& figura : lida.figuras) figura = base.resolved(QUrl(figura)).toString();
        receitas.push_back(std::move(lida));
    }
    return receitas;
}

// Past this the arena's slack would cost more memory than its speed is worth.
constexpr qsizetype kTamanhoArena = 4 * 1024 * 1024;

}  // namespace

PaginaLida LerPaginaReceitas(const QByteArray& bytes, const QString& endereco,
                             const QString& charsetServidor) {
    if (bytes.size() > kTamanhoMaximoPagina)
        return {{}, QStringLiteral("A página passa de %1 MB.").arg(kTamanhoMaximoPagina >> 20)};
    if (!PareceTexto(bytes)) return {{}, QStringLiteral("Não é uma página da web.")};
    const QByteArray texto = PaginaEmUtf8(bytes, charsetServidor);
    QUrl base(endereco);
    if (const QByteArray inicio = texto.left(16).trimmed();
        inicio.startsWith('{') || inicio.startsWith('[')) {
        const std::optional<QJsonValue> json = LerJsonTolerante(texto);
        if (!json) return {{}, QStringLiteral("O arquivo JSON está danificado.")};
        return {LerObjetos(ObjetosReceita(*json), base, {}), {}};
    }

    if (AninhamentoExcessivo(texto, kProfundidadeMaxima))
        return {{}, QStringLiteral("A página tem elementos aninhados demais.")};
    GumboOptions opcoes = kGumboDefaultOptions;
    opcoes.max_errors = 0;  // their list is of no use here and grows with a broken page
    ArenaGumbo arena;
    if (texto.size() <= kTamanhoArena) {
        opcoes.allocator = &ArenaGumbo::Alocar;
        opcoes.deallocator = &ArenaGumbo::Liberar;
        opcoes.userdata = &arena;
    }
    const auto destruir = [&opcoes](GumboOutput* saida) { gumbo_destroy_output(&opcoes, saida); };
    const std::unique_ptr<GumboOutput, decltype(destruir)> saida(
        gumbo_parse_with_options(&opcoes, texto.constData(), static_cast<size_t>(texto.size())),
        destruir);
    const Coleta coleta = Percorrer(saida->document);
    if (!EnderecoWeb(base)) {
        for (const QString& candidato : {coleta.canonico, coleta.ogUrl, coleta.salvoDe})
            if (EnderecoWeb(QUrl(candidato))) {
                base = QUrl(candidato);
                break;
            }
    }
    std::vector<QJsonObject> objetos;
    // A broken block is passed over: the others still hold the recipe.
    for (const QByteArray& bloco : coleta.blocosJson)
        if (const std::optional<QJsonValue> json = LerJsonTolerante(bloco))
            for (QJsonObject& objeto : ObjetosReceita(*json)) objetos.push_back(std::move(objeto));
    if (objetos.empty())
        for (const GumboNode* item : coleta.itensReceita) objetos.push_back(ObjetoMicrodados(item));
    return {LerObjetos(objetos, base, coleta.nomeSite), {}};
}

}  // namespace panelora
