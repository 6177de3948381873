#pragma once

#include <QString>

namespace panelora {

// What every entry point does before it reads the book, under the locks a restore and a save
// take: a change of book and pictures a crash left half made is finished, the picture changes
// of a crashed save are settled, and the working files of killed runs go. Throws ErroBanco
// when a half-made change cannot be finished.
void AcertarPastaLivro(const QString& pastaAplicacao);

}  // namespace panelora
