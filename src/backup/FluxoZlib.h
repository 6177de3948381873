#pragma once

#include "livro/Progresso.h"

#include <QByteArrayView>
#include <QIODevice>

#include <memory>

namespace panelora {

// zlib through fixed-size buffers, so memory stays the same whatever the size of the data.
// Both return zlib's result as compress2 and uncompress would, or kErroAcessoArquivo.

// Deflates all of `entrada` into `saida` as one zlib stream; `lidos` gets the bytes read.
// Blocks of it are deflated on `linhas` threads (0: one per core), each primed with the 32 KB
// before it, so the bytes are the same for any number of threads, within a fraction of a
// percent of one deflate's size, and compress2's own when the source is at most one block.
// Memory grows with the threads, never with the source. `progresso` advances after each
// block of kTamanhoBlocoDeflacao source bytes written and is kept painted in between.
inline constexpr qint64 kTamanhoBlocoDeflacao = 512 * 1024;
qint32 DeflarFluxo(QIODevice& entrada, QIODevice& saida, int nivel, qint64& lidos,
                   Progresso* progresso = nullptr, int linhas = 0);

// The same stream, written as its source is made rather than read from a device: the same
// bytes as DeflarFluxo of the whole source, however the writes split it.
class DeflacaoBlocos {
  public:
    DeflacaoBlocos(QIODevice& saida, int nivel, Progresso* progresso = nullptr, int linhas = 0);
    ~DeflacaoBlocos();
    DeflacaoBlocos(const DeflacaoBlocos&) = delete;
    DeflacaoBlocos& operator=(const DeflacaoBlocos&) = delete;

    // False once anything failed; Concluir then tells what.
    bool Escrever(QByteArrayView dados);
    // Ends the stream; zlib's result or kErroAcessoArquivo.
    qint32 Concluir();
    qint64 Lidos() const { return lidos_; }

  private:
    struct Estado;
    bool Enviar(bool ultimo);

    QIODevice& saida_;
    int nivel_;
    qint64 lidos_ = 0;
    qint32 erro_ = 0;  // Z_OK
    std::unique_ptr<Estado> estado_;
};

// Inflates the next `tamanhoFluxo` bytes of `entrada` into `saida`, producing at most
// `limiteSaida` bytes. `progresso` advances after each kTamanhoBlocoInflacao bytes read.
inline constexpr qint64 kTamanhoBlocoInflacao = 256 * 1024;
qint32 InflarFluxo(QIODevice& entrada, qint64 tamanhoFluxo, QIODevice& saida, qint64 limiteSaida,
                   Progresso* progresso = nullptr);

}  // namespace panelora
