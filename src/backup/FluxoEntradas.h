#pragma once

#include <QFile>
#include <QIODevice>
#include <QString>

#include <vector>

namespace panelora {

struct ArquivoEntrada {
    QString nome;     // the entry's name field
    QString caminho;  // empty for a file that cannot be reached
};

// The entries of a backup read as one stream, each file opened when its turn comes, so
// they pass straight into the deflate with one buffer at a time in memory. A missing or
// empty file is left out. A file that shrinks while it is read, or is too long for the
// length field, makes the read fail.
class FluxoEntradas : public QIODevice {
  public:
    explicit FluxoEntradas(std::vector<ArquivoEntrada> arquivos);

    bool isSequential() const override { return true; }

  protected:
    qint64 readData(char* dados, qint64 maximo) override;
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    enum class Proximo { Aberto, Fim, Erro };
    Proximo AbrirProximo();

    std::vector<ArquivoEntrada> arquivos_;
    size_t proximo_ = 0;
    QByteArray cabecalho_;
    qsizetype entregueCabecalho_ = 0;
    QFile atual_;
    qint64 restante_ = 0;
};

}  // namespace panelora
