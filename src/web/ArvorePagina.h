#pragma once

#include "web/ArenaGumbo.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <gumbo.h>

#include <vector>

namespace panelora {

// What the reading of a page takes from its tree, in page order.
struct ColetaPagina {
    std::vector<QByteArray> blocosJson;
    // Microdata recipe items; what lies inside them belongs to them, not to the page.
    std::vector<const GumboNode*> itensReceita;
    QString nomeSite;
    QString canonico;
    QString ogUrl;
    QString salvoDe;  // the address a browser notes in a saved page
};

// HTML parsed by gumbo; its tree, and so the items of its collection, live as long as it.
class ArvorePagina {
  public:
    explicit ArvorePagina(QByteArrayView html);
    ~ArvorePagina();
    ArvorePagina(const ArvorePagina&) = delete;
    ArvorePagina& operator=(const ArvorePagina&) = delete;

    const ColetaPagina& Coleta() const { return coleta_; }

  private:
    ArenaGumbo arena_;
    GumboOptions opcoes_;
    GumboOutput* saida_;
    ColetaPagina coleta_;
};

}  // namespace panelora
