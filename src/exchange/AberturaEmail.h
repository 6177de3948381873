#pragma once

#include "core/Dialogos.h"

#include <QString>

namespace panelora {

// Opens a message file in the system's mail program. When nothing can open it, says where
// the file is, by its full path, and offers to open its folder.
void AbrirMensagemEmail(Dialogos& dialogos, const QString& caminho);

// The question asked then.
QString TextoMensagemNaoAberta(const QString& caminho);

}  // namespace panelora
