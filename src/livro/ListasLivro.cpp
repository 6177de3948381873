/*
 * Counts a column's distinct values and turns them into sorted lists. ContagemUtf8 tells values
 * apart by exact bytes; EmBytes packs its counts and TransferirBytes feeds them to
 * ValoresDistintos::Somar, where spellings that differ only in case merge.
 */
#include "livro/ListasLivro.h"

#include "livro/TextoSemCaixa.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace panelora {

void ValoresDistintos::Somar(const QString& valor, int vezes) {
    if (valor.isEmpty()) return;
    // A missing key is created here with zero times, which marks it as new below: "Sal" and then
    // "sal" leave one entry, shown as "Sal", counted twice.
    Valor& contado = valores_[valor.toCaseFolded()];
    if (contado.vezes == 0) contado.texto = valor;
    contado.vezes += vezes;
}

void ValoresDistintos::Remover(const QString& valor) {
    if (valor.isEmpty()) return;
    const auto contado = valores_.find(valor.toCaseFolded());
    // The entry goes with its last use; a value that was never counted is ignored.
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
    const size_t chave = std::hash<std::string_view>{}(valor);
    // The table's size stays a power of two (64, then doubled), so the mask does the work of a
    // remainder.
    const size_t mascara = vagas_.size() - 1;
    size_t vaga = chave & mascara;
    // Tries the following slots, wrapping at the end, until the value or a free slot turns up.
    // Crescer keeps free slots available, so the search ends.
    for (; vagas_[vaga] != 0; vaga = (vaga + 1) & mascara) {
        Valor& visto = valores_[vagas_[vaga] - 1];
        if (visto.chave == chave && visto.texto == valor) {
            ++visto.vezes;
            return;
        }
    }
    valores_.push_back({std::string(valor), chave, 1});
    vagas_[vaga] = static_cast<quint32>(valores_.size());
    // At most half the slots stay taken: the 33rd distinct value takes 64 slots to 128.
    if (valores_.size() * 2 > vagas_.size()) Crescer();
}

void ContagemUtf8::Crescer() {
    vagas_.assign(vagas_.size() * 2, 0);
    const size_t mascara = vagas_.size() - 1;
    for (size_t i = 0; i < valores_.size(); ++i) {
        // The stored hash spares reading the texts again, and as the values are already distinct,
        // only a free slot is sought.
        size_t vaga = valores_[i].chave & mascara;
        while (vagas_[vaga] != 0) vaga = (vaga + 1) & mascara;
        vagas_[vaga] = static_cast<quint32>(i + 1);
    }
}

QByteArray ContagemUtf8::EmBytes() const {
    QByteArray bytes;
    for (const Valor& valor : valores_) {
        // "sal" counted twice becomes the numbers 2 and 3 and then its three bytes, 11 in all.
        const quint32 cabecalho[] = {static_cast<quint32>(valor.vezes),
                                     static_cast<quint32>(valor.texto.size())};
        bytes.append(reinterpret_cast<const char*>(cabecalho), sizeof cabecalho);
        bytes.append(valor.texto.data(), static_cast<qsizetype>(valor.texto.size()));
    }
    return bytes;
}

void ContagemUtf8::TransferirBytes(std::string_view bytes, ValoresDistintos& destino) {
    quint32 cabecalho[2];
    while (bytes.size() >= sizeof cabecalho) {
        // Copied out because the bytes may not be aligned for 32-bit numbers.
        std::memcpy(cabecalho, bytes.data(), sizeof cabecalho);
        bytes.remove_prefix(sizeof cabecalho);
        const auto [vezes, tamanho] = cabecalho;
        if (bytes.size() < tamanho) return;
        destino.Somar(QString::fromUtf8(bytes.data(), static_cast<qsizetype>(tamanho)),
                      static_cast<int>(vezes));
        bytes.remove_prefix(tamanho);
    }
}

ListasLivro ContagemListas::Listas() const {
    return {classificacoes.Ordenados(), origens.Ordenados(), ingredientes.Ordenados(),
            unidades.Ordenados()};
}

}  // namespace panelora
