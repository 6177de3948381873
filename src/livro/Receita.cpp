/*
 * Gives the text forms of a picture state and of a number.
 */
#include "livro/Receita.h"

#include <cmath>

namespace panelora {

QString EstadoFigura::Texto() const {
    switch (tipo_) {
        case TipoFigura::Nenhuma:
            return QStringLiteral("NADA");
        case TipoFigura::Guardada:
            return QStringLiteral("OLD");
        case TipoFigura::Arquivo:
            break;
    }
    return caminho_;
}

QString TextoNumero(std::optional<double> numero, QChar separadorDecimal) {
    if (!numero) return {};
    // Below 1e15 a whole double converts to an integer exactly: 4.0 gives "4", while 2.5 with a
    // comma gives "2,5".
    if (*numero == std::trunc(*numero) && std::abs(*numero) < 1e15)
        return QString::number(static_cast<qlonglong>(*numero));
    return QString::number(*numero, 'g', 15).replace(u'.', separadorDecimal);
}

}  // namespace panelora
