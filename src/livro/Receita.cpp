#include "livro/Receita.h"

#include <cmath>

namespace panelora {

QString EstadoFigura::Texto() const {
    switch (tipo_) {
        case Tipo::Nenhuma:
            return QStringLiteral("NADA");
        case Tipo::Guardada:
            return QStringLiteral("OLD");
        case Tipo::Arquivo:
            break;
    }
    return caminho_;
}

QString TextoNumero(std::optional<double> numero, QChar separadorDecimal) {
    if (!numero) return {};
    if (*numero == std::trunc(*numero) && std::abs(*numero) < 1e15)
        return QString::number(static_cast<qlonglong>(*numero));
    return QString::number(*numero, 'g', 15).replace(u'.', separadorDecimal);
}

}  // namespace panelora
