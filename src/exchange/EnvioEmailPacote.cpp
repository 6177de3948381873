/*
 * Writes the package message to its file and opens it in the mail program, or tells the failure.
 */
#include "exchange/EnvioEmailPacote.h"

#include "core/Ampulheta.h"
#include "exchange/AberturaEmail.h"
#include "exchange/ArquivoEmail.h"
#include "exchange/EmailPacote.h"

namespace panelora {

void EnviarEmailPacote(Dialogos& dialogos, Progresso& progresso, const QString& pastaAplicacao,
                       const QString& caminhoPacote, const NomesPacote& nomesReceitas) {
    const QString caminho = pastaAplicacao + QString::fromUtf16(kArquivoEmailPacote);
    const bool gravado = GravarArquivoEmailPacote(caminho, nomesReceitas, caminhoPacote);
    // Comes before the result is tested, so the progress and the pointer are restored on failure
    // too, ahead of the message box.
    progresso.Concluir();
    RestaurarPonteiro();
    if (!gravado) return dialogos.Mensagem(TextoFalhaEmail(caminho), IconeMensagem::Critico);
    AbrirMensagemEmail(dialogos, caminho);
}

}  // namespace panelora
