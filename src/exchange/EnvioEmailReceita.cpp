/*
 * Sends the recipe on the detail screen by mail: it refuses when no recipe is shown or the type is
 * too high, looks up the picture's path, writes the mail file, and opens it only if the write
 * succeeded.
 */
#include "exchange/EnvioEmailReceita.h"

#include "core/Ampulheta.h"
#include "core/MostrarErro.h"
#include "exchange/AberturaEmail.h"
#include "exchange/ArquivoEmail.h"
#include "exchange/EmailReceita.h"

#include <cmath>

namespace panelora {

void imgEmail_Click(ContextoTela& contexto, const std::optional<ReceitaMostrada>& mostrada) {
    Dialogos& dialogos = contexto.dialogos;
    if (!mostrada)
        return dialogos.Mensagem(
            QStringLiteral("Necessário estar na Tela de Dados de uma Receita para o Envio!"),
            IconeMensagem::Critico);
    const Receita& receita = mostrada->receita;
    // The type is cut to its whole part and a missing one counts as 0, so 2.9 passes and 3 is
    // refused.
    if (std::trunc(receita.tipo.value_or(0)) >= 3)
        return dialogos.Mensagem(QStringLiteral("Esta Receita não pode ser Enviada por Email!"),
                                 IconeMensagem::Informacao);
    MostrarAmpulheta();
    QString figura;
    ExecutarProtegido(contexto.dialogos, [&] {
        figura = contexto.livro.CaminhoFiguraMostrada(receita.id, mostrada->figura);
    });
    const QString caminho = contexto.PastaAplicacao() + QString::fromUtf16(kArquivoEmailReceita);
    const bool gravado =
        GravarArquivoEmailReceita(caminho, receita, contexto.separadorDecimal, figura);
    // Hidden on both outcomes, before the error box or the mail program comes up.
    EsconderAmpulheta();
    if (!gravado) return dialogos.Mensagem(TextoFalhaEmail(caminho), IconeMensagem::Critico);
    AbrirMensagemEmail(dialogos, caminho);
}

}  // namespace panelora
