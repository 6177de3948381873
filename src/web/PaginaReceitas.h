#pragma once

#include "livro/ReceitaSchemaOrg.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace panelora {

// A larger page is refused: recipe pages weigh a few hundred KB.
inline constexpr qint64 kTamanhoMaximoPagina = 20 * 1024 * 1024;

struct PaginaLida {
    // In page order; picture addresses made absolute against the page's address.
    std::vector<ReceitaSchemaOrg> receitas;
    QString erro;  // why the bytes are no page at all; empty when they are one
};

// Every recipe of a page (HTML, its JSON-LD first, its microdata when that has none) or of
// a JSON-LD file. `endereco` is where the page came from, empty for a saved file, whose own
// canonical address then stands in; `charsetServidor` the encoding its server declared.
PaginaLida LerPaginaReceitas(const QByteArray& bytes, const QString& endereco,
                             const QString& charsetServidor = {});

}  // namespace panelora
