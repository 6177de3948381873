#pragma once

#include <QByteArray>
#include <QIODevice>

namespace panelora {

// A write-only device on an open file descriptor that remembers its first failure. QFile
// forgets a failed write at the next one, and writers such as the PDF engine never look at
// what a write returns, so a full disk would otherwise pass for a whole file.
class SaidaDescritor : public QIODevice {
  public:
    explicit SaidaDescritor(int descritor) : descritor_(descritor) {}
    ~SaidaDescritor() override;

    bool isSequential() const override { return true; }
    // Writes out what is held; false when this or any earlier write failed.
    bool Descarregar();
    bool Falhou() const { return falhou_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dados, qint64 tamanho) override;

  private:
    int descritor_;
    QByteArray pendente_;
    bool falhou_ = false;
};

}  // namespace panelora
