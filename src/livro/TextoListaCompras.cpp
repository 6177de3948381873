/*
 * Builds the list's text by appending to one string, naming each recipe in the heading through
 * NomeReceitaComprada.
 */
#include "livro/TextoListaCompras.h"

#include <QStringList>

namespace panelora {

QString NomeReceitaComprada(const ReceitaComprada& receita) {
    // Collapses line breaks and runs of spaces, so a name cannot split the heading's line.
    const QString nome = receita.receita.nome.simplified();
    // A factor of exactly 1 adds no suffix; 0.5 adds " ×0,5", with a comma whatever the user's
    // separator.
    if (receita.fator == 1) return nome;
    return nome + QStringLiteral(" \u00D7") + TextoNumero(receita.fator, u',');
}

QString TextoListaCompras(const ListaCompras& lista, std::span<const ReceitaComprada> receitas) {
    QStringList nomes;
    for (const ReceitaComprada& receita : receitas) nomes << NomeReceitaComprada(receita);
    QString texto = QStringLiteral("Lista de Compras\nReceitas: ") +
                    nomes.join(QStringLiteral(", ")) + QStringLiteral("\n\n");
    for (const ItemCompra& item : lista.itens) texto += QStringLiteral("- ") + item.texto + u'\n';
    for (const GrupoAparte& grupo : lista.aparte) {
        texto += u'\n' + grupo.nomeReceita.simplified() + QStringLiteral(":\n");
        for (const ItemCompra& item : grupo.itens)
            texto += QStringLiteral("- ") + item.texto + u'\n';
    }
    return texto;
}

}  // namespace panelora
