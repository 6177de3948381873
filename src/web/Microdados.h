#pragma once

#include <QJsonObject>
#include <QString>

struct GumboInternalNode;

namespace panelora {

// The item an `itemscope` element describes, as the JSON-LD object that says the same:
// its type's last word as `@type`, each `itemprop` a key (a list when repeated), nested
// items as objects.
QJsonObject ObjetoMicrodados(const GumboInternalNode* escopo);

// An element's attribute `nome` as written; empty when it has none.
QString AtributoElemento(const GumboInternalNode* elemento, const char* nome);
bool TemAtributo(const GumboInternalNode* elemento, const char* nome);

// The text of an element and its descendants, a line break where a block ends.
QString TextoElemento(const GumboInternalNode* elemento);

}  // namespace panelora
