#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace panelora {

// The program's files and packages hold their texts in Windows-1252. Every byte has a
// character (the five bytes the code page leaves unassigned keep their C1 code points), so
// bytes that pass through text come back whole, as pictures inside packages must.

// One byte per character; a character the code page lacks is written as "?".
QByteArray CodificarWindows1252(QStringView texto);

QString DecodificarWindows1252(QByteArrayView bytes);
// The same into `saida`, which has room for one character per byte; returns the end of
// what was written.
char16_t* DecodificarWindows1252(QByteArrayView bytes, char16_t* saida);

}  // namespace panelora
