#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

class QComboBox;
class QRect;
class QWidget;

namespace panelora {

// The editor's editable lists (category, ingredient, unit) share one flag,
// SuprimirAutoCompletar: while it is set, the next change of a list's text is not
// completed.

// An editor list placed in twips: editable, a key refused with a beep once its text holds
// `limite` characters, the text key filter, the text cut to `limite` when the focus
// leaves, Backspace and Delete setting the flag, and every text change completed.
QComboBox* CriarListaEditor(QWidget* pai, const char* nome, const QRect& area, const QString& dica,
                            int limite, bool& suprimirAutoCompletar, QChar separadorDecimal);

// Completes the list's text with the tail of the first item that begins with it, the
// tail selected so that the next typed character replaces it.
void AutoCompletarCombo(QComboBox* lista, bool& suprimirAutoCompletar);

// True when `valor` equals one of the list's items, ignoring case; always for "".
bool LocalizarValorCombo(const QComboBox* combo, const QString& valor);

// Puts a text the program chose into the list without completing it: a stored "Doce"
// must not turn into the item "Doces" behind the user's back.
void DefinirTextoLista(QComboBox* lista, const QString& texto, bool& suprimirAutoCompletar);

// Adds items and keeps the list's text (Qt would show the first item of an empty list).
void AdicionarItensLista(QComboBox* lista, const QStringList& itens);

// The list emptied, items and text, and filled with `itens`.
void RecarregarLista(QComboBox* lista, const QStringList& itens, bool& suprimirAutoCompletar);

QStringList ItensLista(const QComboBox* lista);

}  // namespace panelora
