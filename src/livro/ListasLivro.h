#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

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
    void Adicionar(const QString& valor) { Somar(valor, 1); }
    // The value counted `vezes` times at once.
    void Somar(const QString& valor, int vezes);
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

// A column's values counted as a query reads them, by their exact UTF-8 bytes: a book holds a
// few hundred names over a million lines, so only the distinct ones are converted and folded.
class ContagemUtf8 {
  public:
    void Adicionar(std::string_view valor);
    // The count as one value, each distinct value's times and length (native 32-bit numbers)
    // then its bytes, in the order first seen: so an SQL aggregate hands it back whole, and of
    // the values equal ignoring case the one shown is still the first one read.
    QByteArray EmBytes() const;
    // Adds what EmBytes wrote to `destino`; a value cut short ends the reading.
    static void TransferirBytes(std::string_view bytes, ValoresDistintos& destino);

  private:
    struct Valor {
        std::string texto;
        size_t chave;
        int vezes;
    };
    void Crescer();

    // An open-addressed table over valores_, each slot a position + 1 (0 when free): a
    // lookup per line is most of the count, and this one costs a hash and a compare.
    std::vector<quint32> vagas_ = std::vector<quint32>(64);
    std::vector<Valor> valores_;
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
