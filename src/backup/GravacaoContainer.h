#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

#include <memory>

namespace panelora {

class DeflacaoBlocos;
class Progresso;

// A container file written as its content is made, so the content never stands whole in
// memory or on disk: the same bytes CompactarArquivo makes of a file holding it. It is written
// beside `destino` and takes its name at Confirmar, so a failure leaves an older one whole.
// `progresso` advances once per kTamanhoBlocoDeflacao bytes packed.
class GravacaoContainer {
  public:
    GravacaoContainer(const QString& destino, int nivel, Progresso* progresso = nullptr);
    ~GravacaoContainer();
    GravacaoContainer(const GravacaoContainer&) = delete;
    GravacaoContainer& operator=(const GravacaoContainer&) = delete;

    // False once anything failed, the content outgrowing the trailer's length included.
    bool Escrever(QByteArrayView dados);
    // The stream's end and the trailer, then the file's rename into place.
    bool Confirmar();

  private:
    QSaveFile saida_;
    std::unique_ptr<DeflacaoBlocos> deflacao_;
    bool falhou_ = false;
};

}  // namespace panelora
