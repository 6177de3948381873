#pragma once

#include <QChar>
#include <QLocale>

namespace panelora {

// The decimal separator of the user's number format: the second character of 0.5 written
// in that format.
QChar SeparadorDecimal(const QLocale& local = QLocale());

// Whether a typed character separates a number's decimals: the user's separator, and the
// comma and the point whatever it is, since a desktop set to C or en_US often serves a cook
// who writes 1,5.
bool EhSeparadorDecimal(QChar caractere, QChar separadorDecimal);

}  // namespace panelora
