#pragma once

#include <QByteArrayView>

namespace panelora {

// Whether a page's elements nest deeper than `limite`, counted from its tags without
// building the tree. The HTML parser's time grows with the square of the depth, so a page
// of a hundred thousand nested elements would hold it for minutes; real pages stay under a
// hundred. Void elements and those whose end tag may be left out are not counted.
bool AninhamentoExcessivo(QByteArrayView pagina, int limite);

}  // namespace panelora
