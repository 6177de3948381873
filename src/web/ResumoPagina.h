#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace panelora {

// The parts of a page its JSON-LD reading looks at (the <script> elements that may hold
// JSON-LD, every <meta> and <link>, the comment where a browser notes a saved page's address)
// cut out in page order, so that the HTML parser finds in them at once what it would find in
// the whole page. The cut follows the HTML tokenizer: comments, script data with its escapes,
// raw text, quoted attribute values, CDATA inside SVG. Nothing when the page holds what
// moves or hides those parts in the tree: a template, a frameset, MathML, SVG beyond plain
// drawings, a select or a table around them, a microdata recipe, two saved-page comments.
std::optional<QByteArray> ResumoPagina(QByteArrayView pagina);

}  // namespace panelora
