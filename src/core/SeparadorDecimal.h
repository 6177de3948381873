#pragma once

#include <QChar>
#include <QLocale>

namespace panelora {

// The decimal separator of the user's number format: the second character of 0.5 written
// in that format.
QChar SeparadorDecimal(const QLocale& local = QLocale());

}  // namespace panelora
