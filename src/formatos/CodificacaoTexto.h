#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

namespace panelora {

// Texts from other programs come in whatever their system wrote: UTF-8, Windows-1252,
// Latin-1 or the old DOS code page 850. Named encodings are decoded by the C library's
// iconv, so any name it knows can be forced.
class DecodificadorTexto {
  public:
    // Absent when the system knows no encoding of that name.
    static std::optional<DecodificadorTexto> Criar(const QString& nome);
    ~DecodificadorTexto();
    DecodificadorTexto(DecodificadorTexto&&) noexcept;
    DecodificadorTexto& operator=(DecodificadorTexto&&) noexcept;

    const QString& Nome() const { return nome_; }
    // Bytes it can't decode become U+FFFD, so a line is never lost for one bad byte.
    QString Decodificar(QByteArrayView bytes);

  private:
    struct Conversor;
    DecodificadorTexto(QString nome, std::unique_ptr<Conversor> conversor);

    QString nome_;
    std::unique_ptr<Conversor> conversor_;  // none for UTF-8, which Qt decodes itself
};

// The encoding a sample of a text file was most likely written in: "UTF-8" when it is valid
// UTF-8, else "CP850" when its high bytes fall where that code page keeps Portuguese
// letters, else "WINDOWS-1252" (which reads Latin-1 too).
QString DetectarCodificacao(QByteArrayView amostra);

}  // namespace panelora
