#pragma once

#include <QChar>

namespace panelora {

// The key filter of the typed fields: the code to let through, or 0 to drop the key.
// Backspace, copy, paste and cut always pass. Text mode drops the apostrophe and the
// control codes below 30; numeric mode lets only digits, "-" and the decimal separator in.
int FiltrarTecla(int codigo, bool numerico, QChar separadorDecimal);

}  // namespace panelora
