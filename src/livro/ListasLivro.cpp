/*
 * Keeps counts of the distinct values in four columns and gives them back as sorted lists. A bulk
 * read goes through ContagemUtf8, which counts exact bytes, and Transferir then folds those counts
 * into ValoresDistintos, where spellings that differ only in case become one. Single changes go
 * straight to ValoresDistintos.
 */
#include "livro/ListasLivro.h"

#include "livro/TextoSemCaixa.h"

#include <algorithm>

namespace panelora {

void ValoresDistintos::Somar(const QString& valor, int vezes) {
    if (valor.isEmpty()) return;
    Valor& contado = valores_[valor.toCaseFolded()];
    // A count of zero means the entry was just created by the lookup, so the first spelling is
    // kept.
    if (contado.vezes == 0) contado.texto = valor;
    contado.vezes += vezes;
}

void ValoresDistintos::Remover(const QString& valor) {
    if (valor.isEmpty()) return;
    const auto contado = valores_.find(valor.toCaseFolded());
    // The entry goes with its last use, so a value that returns later is shown in its new
    // spelling.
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

void ContagemUtf8::Adicionar(std::string_view valor) {
    if (valor.empty()) return;
    const qsizetype tamanho = static_cast<qsizetype>(valor.size());
    // Looked up without a copy; only a value not seen before is stored.
    const auto posicao = posicoes_.constFind(QByteArray::fromRawData(valor.data(), tamanho));
    if (posicao != posicoes_.cend()) {
        ++valores_[static_cast<size_t>(*posicao)].second;
        return;
    }
    // The stored key needs its own bytes, since the one used for the lookup only points into the
    // caller's. The position is recorded before the value is appended, so it equals the value's
    // index.
    QByteArray copia(valor.data(), tamanho);
    posicoes_.insert(copia, static_cast<qsizetype>(valores_.size()));
    valores_.emplace_back(std::move(copia), 1);
}

void ContagemUtf8::Transferir(ValoresDistintos& destino) const {
    for (const auto& [valor, vezes] : valores_) destino.Somar(QString::fromUtf8(valor), vezes);
}

ListasLivro ContagemListas::Listas() const {
    return {classificacoes.Ordenados(), origens.Ordenados(), ingredientes.Ordenados(),
            unidades.Ordenados()};
}

}  // namespace panelora
