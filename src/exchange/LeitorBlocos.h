#pragma once

#include <QByteArray>
#include <QIODevice>

#include <optional>

namespace panelora {

// The recipe blocks of an unpacked package text, read from its device one at a time, so a
// text of any size is read in the memory of a block or two.
class LeitorBlocos {
  public:
    // Reads from the device's current position up to the first block.
    explicit LeitorBlocos(QIODevice& texto);

    // The bytes before the first "<RECEITA>": the signature line.
    const QByteArray& Inicio() const { return inicio_; }
    // Whether the text holds a block at all; before the first Proximo.
    bool TemBlocos() const { return haBloco_; }
    // The next block's bytes after its "<RECEITA>"; none when there are no more. A block far
    // longer than any picture it may hold keeps its start and its end: the oversized picture
    // between is then refused as it would be whole, and its recipe still comes in.
    std::optional<QByteArray> Proximo();
    bool Falhou() const { return falhou_; }

  private:
    // Until the next mark, or the text's end; the search goes on from `busca`.
    qsizetype ProximaMarca(qsizetype busca);
    void Ler();

    QIODevice& texto_;
    QByteArray buffer_;
    QByteArray inicio_;
    qsizetype posicao_ = 0;
    bool haBloco_ = false;
    bool fim_ = false;
    bool falhou_ = false;
};

}  // namespace panelora
