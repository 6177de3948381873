#include "livro/TabelaReceitas.h"

namespace panelora {

void TabelaReceitas::Reservar(size_t linhas) {
    ids_.reserve(linhas);
    figuras_.reserve(linhas);
    inicios_.reserve(linhas * kTrechosPorLinha + 1);
}

void TabelaReceitas::Adicionar(qint64 idReceita, const TextosReceita& textos, bool temFigura) {
    for (QStringView texto : textos.colunas) {
        textos_ += texto;
        inicios_.push_back(textos_.size());
    }
    textos_ += textos.tag;
    inicios_.push_back(textos_.size());
    ids_.push_back(idReceita);
    figuras_.push_back(temFigura);
}

QStringView TabelaReceitas::Trecho(size_t linha, size_t trecho) const {
    const size_t indice = linha * kTrechosPorLinha + trecho;
    return QStringView(textos_).sliced(inicios_[indice], inicios_[indice + 1] - inicios_[indice]);
}

}  // namespace panelora
