#pragma once

#include "core/Dialogos.h"
#include "exchange/EmailPacote.h"
#include "livro/Progresso.h"

#include <QString>

namespace panelora {

// The end of the package button, once the package is packed: ~temppct.eml in the program
// folder, the progress full and the message panel gone, the message opened in the mail
// program. A message that cannot be written is told and nothing is opened.
void EnviarEmailPacote(Dialogos& dialogos, Progresso& progresso, const QString& pastaAplicacao,
                       const QString& caminhoPacote, const NomesPacote& nomesReceitas);

}  // namespace panelora
