#pragma once

#include <QString>
#include <QStringList>

namespace panelora {

// The first item, from the top, that begins with `texto` ignoring case; -1 when none
// does or `texto` is empty.
int ProcurarItemPorPrefixo(const QStringList& itens, const QString& texto);

// True when `valor` equals one of the items ignoring case. The place past the last item
// reads as the empty text, so an empty value is always found: callers rely on it never
// to add an empty unit or category to a list.
bool ValorNaLista(const QStringList& itens, const QString& valor);

}  // namespace panelora
