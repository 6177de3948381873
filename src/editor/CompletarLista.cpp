/*
 * Looks texts up in a list ignoring case, by prefix for an index or by whole value for a yes or
 * no.
 */
#include "editor/CompletarLista.h"

namespace panelora {

int ProcurarItemPorPrefixo(const QStringList& itens, const QString& texto) {
    if (texto.isEmpty()) return -1;
    for (int i = 0; i < itens.size(); ++i)
        if (itens[i].startsWith(texto, Qt::CaseInsensitive)) return i;
    return -1;
}

bool ValorNaLista(const QStringList& itens, const QString& valor) {
    const QString procurado = valor.toUpper();
    // value(i) gives an empty text past the end, where itens[i] would be out of range.
    for (int i = 0; i <= itens.size(); ++i)
        if (itens.value(i).toUpper() == procurado) return true;
    return false;
}

}  // namespace panelora
