#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace panelora {

// Reads a date in ISO form (the program's own) or in the user's short format (a typed
// one); two-digit years fall in 1930–2029. Invalid when neither fits.
QDate LerDataCurta(const QString& texto, const QLocale& local = QLocale());

}  // namespace panelora
