/*
 * Puts two substitute faces ahead of Verdana, whatever its letter case, and builds the screen font
 * from that list; "Arial" would come back alone.
 */
#include "core/FonteTela.h"

namespace panelora {

QStringList FamiliasFonte(const QString& familia) {
    if (familia.compare(u"Verdana", Qt::CaseInsensitive) != 0) return {familia};
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), familia};
}

QFont FonteVerdana(int pontos, bool negrito) {
    QFont fonte;
    fonte.setFamilies(FamiliasFonte(QStringLiteral("Verdana")));
    fonte.setPointSize(pontos);
    fonte.setBold(negrito);
    return fonte;
}

}  // namespace panelora
