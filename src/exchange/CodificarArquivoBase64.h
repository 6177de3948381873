#pragma once

#include <QIODevice>
#include <QString>

#include <optional>

namespace panelora {

// The Base64 text (in Base64Class's lines) of a whole file; nothing when the file is missing,
// empty or cannot be read, so callers leave the attachment out.
std::optional<QString> CodificarArquivoBase64(const QString& caminho);

// The same lines written to `destino` as the file is read, a block at a time, so a large
// attachment never sits whole in memory. False, with nothing written, for a missing or
// empty file; false after a partial text when reading or writing fails midway.
bool GravarArquivoBase64(const QString& caminho, QIODevice& destino);

}  // namespace panelora
