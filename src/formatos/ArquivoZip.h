#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace panelora {

// A zip archive from another program, read through libzip (loaded on first use). Entries are only
// read into memory, never written out by their names, so a name such as "../../x" reaches nothing;
// what an entry unpacks to is bounded, whatever its header claims.
class ArquivoZip {
  public:
    // Absent when the file is no zip archive libzip can open.
    static std::optional<ArquivoZip> Abrir(const QString& caminho);
    ~ArquivoZip();
    ArquivoZip(ArquivoZip&&) noexcept;
    ArquivoZip& operator=(ArquivoZip&&) noexcept;

    QStringList Nomes() const;
    // The entry's bytes; absent when it is missing, damaged or unpacks past `limite`.
    std::optional<QByteArray> Ler(const QString& nome, qint64 limite) const;

  private:
    struct Aberto;
    explicit ArquivoZip(std::unique_ptr<Aberto> aberto);
    std::unique_ptr<Aberto> aberto_;
};

// Whether the bytes start a zip archive.
bool PareceZip(const QByteArray& inicio);

// A gzip stream's contents; absent when it is no gzip stream or unpacks past `limite`.
std::optional<QByteArray> DescompactarGzip(const QByteArray& bytes, qint64 limite);

}  // namespace panelora
