/*
 * Checks that the recipe exists before the scale, since FatorDaEscala takes the recipe itself; an
 * empty string means no error.
 */
#include "cli/ReceitaEscalada.h"

namespace panelora {

QString ErroEscala(const std::optional<Receita>& receita, qint64 id, const EscalaPedida& escala) {
    if (!receita) return QStringLiteral("Receita não encontrada: %1").arg(id);
    if (!FatorDaEscala(*receita, escala))
        return QStringLiteral("A receita %1 não tem rendimento: use --fator.").arg(id);
    return {};
}

}  // namespace panelora
