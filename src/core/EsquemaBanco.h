#pragma once

#include <QString>

namespace panelora {

inline constexpr char16_t kNomeArquivoBanco[] = u"dadosr.lst";

// The installation step: a folder without the book file gets a new, empty one. An
// existing file is left untouched. Throws ErroBanco when the file cannot be made.
void CriarBancoSeAusente(const QString& caminhoBanco);

}  // namespace panelora
