#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace panelora {

// What the editor's and the search's lists offer: every category, origin, ingredient name
// and unit the book holds, each once and in the book's text order.
struct ListasLivro {
    QStringList classificacoes;
    QStringList origens;
    QStringList ingredientes;
    QStringList unidades;
};

// The distinct values of one column, counted, so that saving and deleting keep them exact
// without reading the book again. Values equal ignoring case are one, shown as first seen.
class ValoresDistintos {
  public:
    void Adicionar(const QString& valor);
    void Remover(const QString& valor);
    // In the order of the book's text comparison.
    QStringList Ordenados() const;

  private:
    struct Valor {
        QString texto;
        int vezes = 0;
    };
    QHash<QString, Valor> valores_;
};

// The four lists' values as counted from the book.
struct ContagemListas {
    ValoresDistintos classificacoes;
    ValoresDistintos origens;
    ValoresDistintos ingredientes;
    ValoresDistintos unidades;

    ListasLivro Listas() const;
};

}  // namespace panelora
