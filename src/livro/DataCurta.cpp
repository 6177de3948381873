/*
 * Tries ISO first, then the locale's short form, where a year read before 1930 moves up a century:
 * 1929 becomes 2029.
 */
#include "livro/DataCurta.h"

namespace panelora {

QDate LerDataCurta(const QString& texto, const QLocale& local) {
    const QString limpo = texto.trimmed();
    QDate data = QDate::fromString(limpo, Qt::ISODate);
    if (data.isValid()) return data;
    data = local.toDate(limpo, QLocale::ShortFormat);
    if (data.isValid() && data.year() < 1930) data = data.addYears(100);
    return data;
}

}  // namespace panelora
