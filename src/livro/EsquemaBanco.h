#pragma once

#include <QString>

namespace panelora {

inline constexpr char16_t kNomeArquivoBanco[] = u"dadosr.lst";

// The installation step: a folder without the book file, or with an empty file in its
// place, gets a new, empty book. Any other file is left untouched. Throws ErroBanco when
// the book cannot be made.
void CriarBancoSeAusente(const QString& caminhoBanco);

}  // namespace panelora
