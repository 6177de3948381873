#pragma once

#include <QChar>

namespace panelora {

// The control codes of the editing keys, Ctrl + the letter (Ctrl+Shift+Z redoes too).
inline constexpr int kBackspace = 8;
inline constexpr int kSelecionarTudo = 1;
inline constexpr int kCopiar = 3;
inline constexpr int kColar = 22;
inline constexpr int kRecortar = 24;
inline constexpr int kRefazer = 25;
inline constexpr int kDesfazer = 26;

// Backspace and the editing commands: select all, copy, paste, cut, undo and redo.
bool EhComandoEdicao(int codigo);

// The key filter of the typed fields: the code to let through, or 0 to drop the key.
// The editing keys always pass. Text mode drops the control codes below 30 (the
// apostrophe passes: every value reaches the book as a bound parameter); numeric mode lets
// only digits, "-" and a decimal separator in, the comma and the point both becoming the
// user's separator.
int FiltrarTecla(int codigo, bool numerico, QChar separadorDecimal);

}  // namespace panelora
