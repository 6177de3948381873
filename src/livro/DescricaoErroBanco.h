#pragma once

#include <QString>

#include <optional>

namespace panelora {

// What the error box says of a failure of the book file at `caminho`, from the engine's
// (extended) result code: the common cases in Portuguese, naming the book. None for the
// rest, which keep the engine's own text.
std::optional<QString> DescricaoErroBanco(int numero, const QString& caminho);

}  // namespace panelora
