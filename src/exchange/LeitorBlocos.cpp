#include "exchange/LeitorBlocos.h"

#include <algorithm>

namespace panelora {
namespace {

constexpr QByteArrayView kAbertura = "<RECEITA>";
constexpr qint64 kTrecho = 1024 * 1024;
// Above twice the largest picture a reader takes, so every picture it would decode is whole.
constexpr qsizetype kCabecaBloco = 48 * 1024 * 1024;
// Room for the ingredients after a picture.
constexpr qsizetype kCaudaBloco = 1024 * 1024;

}  // namespace

LeitorBlocos::LeitorBlocos(QIODevice& texto) : texto_(texto) {
    const qsizetype marca = ProximaMarca(0);
    inicio_ = buffer_.first(marca);
    haBloco_ = marca < buffer_.size();
    posicao_ = std::min(buffer_.size(), marca + kAbertura.size());
}

void LeitorBlocos::Ler() {
    const qsizetype antes = buffer_.size();
    buffer_.resize(antes + kTrecho);
    const qint64 lidos = texto_.read(buffer_.data() + antes, kTrecho);
    falhou_ = falhou_ || lidos < 0;
    fim_ = lidos <= 0;
    buffer_.resize(antes + std::max<qint64>(lidos, 0));
}

qsizetype LeitorBlocos::ProximaMarca(qsizetype busca) {
    for (;;) {
        const qsizetype marca = buffer_.indexOf(kAbertura, busca);
        if (marca >= 0) return marca;
        if (fim_) return buffer_.size();
        busca = std::max(posicao_, buffer_.size() - kAbertura.size() + 1);
        // Searched already and too long to keep: the middle goes.
        if (busca - posicao_ > kCabecaBloco + kCaudaBloco) {
            const qsizetype corte = posicao_ + kCabecaBloco;
            const qsizetype removidos = busca - kCaudaBloco - corte;
            buffer_.remove(corte, removidos);
            busca -= removidos;
        }
        Ler();
    }
}

std::optional<QByteArray> LeitorBlocos::Proximo() {
    if (!haBloco_) return std::nullopt;
    // Moved down only now and then: most blocks are far shorter than what is read at once.
    if (posicao_ > kTrecho) {
        buffer_.remove(0, posicao_);
        posicao_ = 0;
    }
    const qsizetype marca = ProximaMarca(posicao_);
    QByteArray bloco = buffer_.sliced(posicao_, marca - posicao_);
    haBloco_ = marca < buffer_.size();
    posicao_ = std::min(buffer_.size(), marca + kAbertura.size());
    return bloco;
}

}  // namespace panelora
