/*
 * Reads the decimal separator out of a formatted 0.5, or gives a point when that text is too
 * short.
 */
#include "core/SeparadorDecimal.h"

#include <QString>

namespace panelora {

QChar SeparadorDecimal(const QLocale& local) {
    const QString meio = local.toString(0.5);
    return meio.size() > 1 ? meio.at(1) : QChar(u'.');
}

}  // namespace panelora
