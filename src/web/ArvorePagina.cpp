/*
 * Parses a page with gumbo and gathers in a single walk what may describe a recipe or tell where
 * the page came from. The constructor does all the work: it picks the allocator, parses, then
 * walks the tree. Percorrer hands elements to Examinar and comments to Comentario, which fill one
 * shared ColetaPagina. Texts are copied out of the tree, while recipe items remain pointers into
 * it.
 */
#include "web/ArvorePagina.h"

#include "web/Microdados.h"

#include <QRegularExpression>

namespace panelora {
namespace {

// Past this the arena's slack would cost more memory than its speed is worth.
constexpr qsizetype kTamanhoArena = 4 * 1024 * 1024;

QString AtributoAparado(const GumboNode* no, const char* nome) {
    return AtributoElemento(no, nome).trimmed();
}

bool ItemReceita(const GumboNode* no) {
    if (!TemAtributo(no, "itemscope")) return false;
    // itemtype may list several types separated by spaces, and only the part after the last slash
    // counts: "schema.org/Recipe" gives "Recipe", as does a bare "recipe", whatever the case.
    for (const QString& tipo : AtributoAparado(no, "itemtype").split(u' ', Qt::SkipEmptyParts))
        if (tipo.section(u'/', -1).compare(u"Recipe", Qt::CaseInsensitive) == 0) return true;
    return false;
}

void Examinar(const GumboNode* no, ColetaPagina& coleta) {
    const GumboElement& elemento = no->v.element;
    switch (elemento.tag) {
        case GUMBO_TAG_SCRIPT:
            // A search inside the type, not an equality, so "application/ld+json; charset=utf-8"
            // is accepted too.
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
            // The first tag with a non-empty content wins; an empty one leaves the field open for
            // a later tag.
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

void Comentario(const GumboNode* no, ColetaPagina& coleta) {
    // The digits in parentheses are skipped and the run of non-blanks after them is kept. Without
    // a match captured(1) is empty, so a later comment can still supply the address.
    static const QRegularExpression salvo(QStringLiteral("saved from url=\\(\\d+\\)(\\S+)"));
    if (coleta.salvoDe.isEmpty())
        coleta.salvoDe = salvo.match(QString::fromUtf8(no->v.text.text)).captured(1);
}

ColetaPagina Percorrer(const GumboNode* raiz) {
    ColetaPagina coleta;
    // A stack of its own instead of recursion, so a deeply nested page cannot exhaust the call
    // stack.
    std::vector<const GumboNode*> pilha{raiz};
    while (!pilha.empty()) {
        const GumboNode* no = pilha.back();
        pilha.pop_back();
        if (no->type == GUMBO_NODE_COMMENT) Comentario(no, coleta);
        // The node's `v` is a union, so its children may be read only once the type is known to
        // have them.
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
        // Pushed last to first, so the first child is popped next: A, B, C go in as C, B, A. This
        // keeps page order, on which the first-wins fields depend.
        for (unsigned i = filhos.length; i > 0; --i)
            pilha.push_back(static_cast<const GumboNode*>(filhos.data[i - 1]));
    }
    return coleta;
}

}  // namespace

ArvorePagina::ArvorePagina(QByteArrayView html) : opcoes_(kGumboDefaultOptions) {
    opcoes_.max_errors = 0;  // their list is of no use here and grows with a broken page
    // A page of exactly 4 MiB still uses the arena; a larger one keeps gumbo's default allocator.
    if (html.size() <= kTamanhoArena) {
        opcoes_.allocator = &ArenaGumbo::Alocar;
        opcoes_.deallocator = &ArenaGumbo::Liberar;
        opcoes_.userdata = &arena_;
    }
    saida_ = gumbo_parse_with_options(&opcoes_, html.data(), static_cast<size_t>(html.size()));
    coleta_ = Percorrer(saida_->document);
}

ArvorePagina::~ArvorePagina() {
    // Needs the options used for parsing, so that memory goes back to the allocator it came from.
    // The arena is a member and is destroyed only after this body, so the tree is still valid
    // here.
    gumbo_destroy_output(&opcoes_, saida_);
}

}  // namespace panelora
