#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace panelora {

// The date as the user's short format writes it, the form the program puts into CDATE.
QString EscreverDataCurta(const QDate& data, const QLocale& local = QLocale());

// Reads a date in ISO form or in the user's short format; two-digit years fall in
// 1930–2029. Invalid when neither fits.
QDate LerDataCurta(const QString& texto, const QLocale& local = QLocale());

}  // namespace panelora
