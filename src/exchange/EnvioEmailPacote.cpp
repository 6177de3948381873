#include "exchange/EnvioEmailPacote.h"

#include "core/Ampulheta.h"
#include "exchange/ArquivoEmail.h"
#include "exchange/EmailPacote.h"

namespace panelora {

void EnviarEmailPacote(Dialogos& dialogos, Progresso& progresso, const QString& pastaAplicacao,
                       const QString& caminhoPacote, const QString& listaReceitas) {
    const QString caminho = pastaAplicacao + QString::fromUtf16(kArquivoEmailPacote);
    // The names apart again, so that each is escaped on its own.
    const QStringList nomes = listaReceitas.split(QStringLiteral("<LI>"), Qt::SkipEmptyParts);
    const bool gravado = GravarArquivoEmailPacote(caminho, nomes, caminhoPacote);
    progresso.Concluir();
    RestaurarPonteiro();
    if (!gravado) return dialogos.Mensagem(TextoFalhaEmail(caminho), IconeMensagem::Critico);
    dialogos.AbrirNoSistema(caminho);
}

}  // namespace panelora
