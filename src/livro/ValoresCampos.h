#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace panelora {

// Whether a typed character separates a number's decimals: the user's separator, and the
// comma and the point whatever it is, since a desktop set to C or en_US often serves a cook
// who writes 1,5.
bool EhSeparadorDecimal(QChar caractere, QChar separadorDecimal);

// A servings or calories field as typed: empty gives 0; otherwise digits with an optional
// leading minus and at most one decimal separator (the user's, the comma or the point). Empty when
// it is no number (pasted text,
// "--3"), since storing it would put garbage in a numeric column.
std::optional<double> LerNumeroCampo(const QString& texto, QChar separadorDecimal);

// A stored number as its field shows it: empty for 0 or none, fractions with the user's
// decimal separator.
QString EscreverNumeroCampo(std::optional<double> valor, QChar separadorDecimal);

// The book keeps line breaks as CR LF, the form the page, print and package readers split
// on; the multi-line fields use LF alone.
QString QuebrasParaBanco(const QString& texto);
QString QuebrasParaCampo(const QString& texto);

}  // namespace panelora
