/*
 * Keeps a use count for each value, so a value leaves its list only when its last use is removed.
 * Each Remover must therefore match an earlier Adicionar.
 */
#include "core/ListasLivro.h"

#include "core/TextoSemCaixa.h"

#include <algorithm>

namespace panelora {

void ValoresDistintos::Adicionar(const QString& valor) {
    if (valor.isEmpty()) return;
    // operator[] creates a missing entry with count zero, and the first addition sets the shown
    // text: "Sal" then "sal" stay one entry, "Sal", counted twice.
    Valor& contado = valores_[valor.toCaseFolded()];
    if (contado.vezes++ == 0) contado.texto = valor;
}

void ValoresDistintos::Remover(const QString& valor) {
    if (valor.isEmpty()) return;
    const auto contado = valores_.find(valor.toCaseFolded());
    if (contado != valores_.end() && --contado->vezes <= 0) valores_.erase(contado);
}

QStringList ValoresDistintos::Ordenados() const {
    QStringList textos;
    textos.reserve(valores_.size());
    for (const Valor& valor : valores_) textos << valor.texto;
    std::sort(textos.begin(), textos.end(),
              [](const QString& a, const QString& b) { return CompararSemCaixa(a, b) < 0; });
    return textos;
}

ListasLivro ContagemListas::Listas() const {
    // The order must follow the fields of ListasLivro: all four are QStringList, so a swap would
    // still compile.
    return {classificacoes.Ordenados(), origens.Ordenados(), ingredientes.Ordenados(),
            unidades.Ordenados()};
}

}  // namespace panelora
