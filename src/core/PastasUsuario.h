#pragma once

#include <QString>

namespace panelora {

// The user's own folders, ending with "/", where the file dialogs open: the book folder is
// hidden and goes with the book, so the user's files do not belong there. The home folder
// when the desktop names none.
QString PastaImagens();
QString PastaDocumentos();

// Whether `caminho`, a file that may not exist yet, lies inside `pasta`, links resolved.
bool DentroDaPasta(const QString& caminho, const QString& pasta);

}  // namespace panelora
