#pragma once

#include <QChar>

class QWidget;

namespace panelora {

enum class ModoTecla { Texto, Numerico, TextoComEnter };

// Runs every key press of `campo` (a line edit, a text edit, an editable combo box)
// through FiltrarTecla. Keys that type nothing (arrows, Delete, Tab) are not filtered.
void AplicarFiltroTeclas(QWidget* campo, ModoTecla modo, QChar separadorDecimal);

// The code a key press types, as the filter sees it: Ctrl+letter gives its control code
// (Ctrl+V is 22), Enter 13, a character its own code; 0 when the press types nothing.
int CodigoTecla(int tecla, Qt::KeyboardModifiers modificadores, const QString& texto);

}  // namespace panelora
