/*
 * Writes one stored recipe to an e-mail file, after checking that the recipe exists and that its
 * type may be sent. Each failure puts one message on `erros` and returns the failure status.
 */
#include "cli/ComandoEmail.h"

#include "cli/ComandosCli.h"
#include "exchange/ArquivoEmail.h"
#include "livro/LivroReceitas.h"

#include <cmath>

namespace panelora {

int ComandoEmail(LivroReceitas& livro, qint64 id, const QString& arquivo, QChar separadorDecimal,
                 QTextStream& erros) {
    const std::optional<Receita> receita = livro.LerReceita(id);
    if (!receita) {
        erros << QStringLiteral("Receita não encontrada: %1").arg(id) << u'\n';
        return kSaidaFalha;
    }
    // The same refusal as the tool bar's button.
    if (std::trunc(receita->tipo.value_or(0)) >= 3) {
        // The fraction is dropped before the comparison: 2.9 counts as 2 and passes, 3.0 is
        // refused, and a missing type counts as 0.
        erros << QStringLiteral("Esta Receita não pode ser Enviada por Email!") << u'\n';
        return kSaidaFalha;
    }
    // A recipe without a picture passes an empty path on, not a path built from an empty name.
    const QString figura =
        receita->figura.isEmpty() ? QString() : livro.CaminhoFigura(receita->figura);
    if (!GravarArquivoEmailReceita(arquivo, *receita, separadorDecimal, figura)) {
        erros << TextoFalhaEmail(arquivo) << u'\n';
        return kSaidaFalha;
    }
    return kSaidaSucesso;
}

}  // namespace panelora
