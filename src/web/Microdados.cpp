/*
 * Walks a parsed Gumbo tree to rebuild microdata as JSON objects and to gather an element's text.
 * Both walks keep their own stack of nodes, so a deeply nested page does not use up the call
 * stack; only items within items recurse, up to a fixed depth. Strings are copied out of the tree,
 * so the results may outlive it.
 */
#include "web/Microdados.h"

#include <QJsonArray>

#include <gumbo.h>

#include <vector>

namespace panelora {
namespace {

// Items inside items: a recipe's nutrition, its steps. Deeper is not a real page.
constexpr int kProfundidadeItens = 8;

// The elements that stand on lines of their own in TextoElemento. Others, such as `b` or `span`,
// leave the line unbroken.
bool Bloco(GumboTag tag) {
    switch (tag) {
        case GUMBO_TAG_P:
        case GUMBO_TAG_BR:
        case GUMBO_TAG_LI:
        case GUMBO_TAG_DIV:
        case GUMBO_TAG_H1:
        case GUMBO_TAG_H2:
        case GUMBO_TAG_H3:
        case GUMBO_TAG_H4:
        case GUMBO_TAG_TR:
        case GUMBO_TAG_UL:
        case GUMBO_TAG_OL:
            return true;
        default:
            return false;
    }
}

// The children of `no` pushed so that the first is taken first.
void Empilhar(const GumboNode* no, std::vector<const GumboNode*>& pilha) {
    const GumboVector& filhos = no->v.element.children;
    for (unsigned i = filhos.length; i > 0; --i)
        pilha.push_back(static_cast<const GumboNode*>(filhos.data[i - 1]));
}

// Where the value sits depends on the element. An attribute that is missing in the fixed cases
// gives an empty string, not a null, so Objeto still records the key.
QJsonValue ValorPropriedade(const GumboNode* no) {
    switch (no->v.element.tag) {
        case GUMBO_TAG_META:
            return AtributoElemento(no, "content");
        case GUMBO_TAG_IMG:
        case GUMBO_TAG_SOURCE:
        case GUMBO_TAG_VIDEO:
        case GUMBO_TAG_AUDIO:
        case GUMBO_TAG_IFRAME:
        case GUMBO_TAG_EMBED:
            return AtributoElemento(no, "src");
        case GUMBO_TAG_A:
        case GUMBO_TAG_LINK:
        case GUMBO_TAG_AREA:
            return AtributoElemento(no, "href");
        case GUMBO_TAG_OBJECT:
            return AtributoElemento(no, "data");
        case GUMBO_TAG_DATA:
        case GUMBO_TAG_METER:
            return AtributoElemento(no, "value");
        case GUMBO_TAG_TIME:
            // The attribute holds the machine's form, such as `PT30M`, where the text may say "30
            // minutos"; without it the text has to do.
            if (TemAtributo(no, "datetime")) return AtributoElemento(no, "datetime");
            break;
        default:
            // Some portals put the value in content= on any element.
            if (TemAtributo(no, "content")) return AtributoElemento(no, "content");
            break;
    }
    return TextoElemento(no);
}

// A first value stays bare, a second turns it into a list: "ovos", then "sal", gives ["ovos",
// "sal"], and a third is appended.
void Acrescentar(QJsonObject& objeto, const QString& chave, const QJsonValue& valor) {
    const QJsonValue anterior = objeto.value(chave);
    if (anterior.isUndefined()) {
        objeto.insert(chave, valor);
        return;
    }
    QJsonArray lista = anterior.isArray() ? anterior.toArray() : QJsonArray{anterior};
    lista.append(valor);
    objeto.insert(chave, lista);
}

QJsonObject Objeto(const GumboNode* escopo, int profundidade) {
    QJsonObject objeto;
    const QString tipo = AtributoElemento(escopo, "itemtype").trimmed().section(u'/', -1);
    if (!tipo.isEmpty()) objeto.insert(u"@type"_qs, tipo);
    std::vector<const GumboNode*> pilha;
    Empilhar(escopo, pilha);
    while (!pilha.empty()) {
        const GumboNode* no = pilha.back();
        pilha.pop_back();
        if (no->type != GUMBO_NODE_ELEMENT) continue;
        // An element with `itemscope` is still a property of this item, but its inside belongs to
        // the nested one. A plain property's children are walked as well, since they may hold
        // further properties.
        const bool escopoProprio = TemAtributo(no, "itemscope");
        if (const QString nomes = AtributoElemento(no, "itemprop"); !nomes.trimmed().isEmpty()) {
            // Starts as null and stays so for an item nested too deep, which the check below then
            // leaves out.
            QJsonValue valor;
            if (!escopoProprio)
                valor = ValorPropriedade(no);
            else if (profundidade < kProfundidadeItens)
                valor = Objeto(no, profundidade + 1);
            // One `itemprop` may hold several names; `image thumbnailUrl` stores the same value
            // under both.
            for (const QString& nome : nomes.split(u' ', Qt::SkipEmptyParts))
                if (!valor.isUndefined() && !valor.isNull()) Acrescentar(objeto, nome, valor);
        }
        // A nested item's properties are its own.
        if (!escopoProprio) Empilhar(no, pilha);
    }
    return objeto;
}

}  // namespace

// The node must be an element: Gumbo keeps element and text data in one union, so a text node
// would be misread.
QString AtributoElemento(const GumboNode* elemento, const char* nome) {
    const GumboAttribute* atributo = gumbo_get_attribute(&elemento->v.element.attributes, nome);
    return atributo ? QString::fromUtf8(atributo->value) : QString();
}

// Tells an empty attribute from a missing one, which AtributoElemento cannot: `content=""` still
// wins over the element's text.
bool TemAtributo(const GumboNode* elemento, const char* nome) {
    return gumbo_get_attribute(&elemento->v.element.attributes, nome) != nullptr;
}

QJsonObject ObjetoMicrodados(const GumboNode* escopo) {
    return Objeto(escopo, 0);
}

// `a<br>b` gives "a", two line breaks, "b", since a block adds one before and one after itself.
// Blank lines are left in for the caller.
QString TextoElemento(const GumboNode* elemento) {
    QString texto;
    // A null marks the end of a block element, where its line ends.
    std::vector<const GumboNode*> pilha{elemento};
    while (!pilha.empty()) {
        const GumboNode* no = pilha.back();
        pilha.pop_back();
        if (!no) {
            texto += u'\n';
            continue;
        }
        if (no->type == GUMBO_NODE_TEXT || no->type == GUMBO_NODE_WHITESPACE ||
            no->type == GUMBO_NODE_CDATA) {
            // The source's own line breaks are layout; only a block's end is a line.
            QString parte = QString::fromUtf8(no->v.text.text);
            for (QChar& c : parte)
                if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
            texto += parte;
        } else if (no->type == GUMBO_NODE_ELEMENT && no->v.element.tag != GUMBO_TAG_SCRIPT &&
                   no->v.element.tag != GUMBO_TAG_STYLE) {
            if (Bloco(no->v.element.tag)) {
                // The null goes in below the children, so it comes out once all their text has
                // been added.
                texto += u'\n';
                pilha.push_back(nullptr);
            }
            Empilhar(no, pilha);
        }
    }
    return texto;
}

}  // namespace panelora
