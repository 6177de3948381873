#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace panelora {

// The number in a calorie limit text (already trimmed), written as the numeric key filter
// allows: an optional leading minus, digits and at most one decimal separator (the user's,
// the comma or the point). Empty when the text is anything else (pasting lets any text in)
// or its whole part does not fit a 32-bit integer.
std::optional<double> LerLimiteCalorias(const QString& texto, QChar separadorDecimal);

}  // namespace panelora
