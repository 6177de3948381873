#pragma once

#include <QString>

#include <optional>

namespace panelora {

// The Base64 text (in Base64Class's lines) of a whole file; nothing when the file is missing,
// empty or cannot be read, so callers leave the attachment out.
std::optional<QString> CodificarArquivoBase64(const QString& caminho);

}  // namespace panelora
