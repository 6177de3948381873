/*
 * Appends the texts of each row to one string and records where each ends, so a text is found by
 * arithmetic instead of being stored apart. Both ways of adding write the five columns, then the
 * tag, then call Terminar. A view handed out points into that string, so adding a row may
 * invalidate it.
 */
#include "livro/TabelaReceitas.h"

#include <QStringDecoder>

namespace panelora {

void TabelaReceitas::Reservar(size_t linhas) {
    ids_.reserve(linhas);
    figuras_.reserve(linhas);
    // One more than the texts, for the 0 that `inicios_` begins with.
    inicios_.reserve(linhas * kTrechosPorLinha + 1);
}

void TabelaReceitas::Adicionar(qint64 idReceita, const TextosReceita& textos, bool temFigura) {
    for (QStringView texto : textos.colunas) {
        textos_ += texto;
        inicios_.push_back(textos_.size());
    }
    textos_ += textos.tag;
    inicios_.push_back(textos_.size());
    Terminar(idReceita, temFigura);
}

void TabelaReceitas::AdicionarUtf8(
    qint64 idReceita, const std::array<std::string_view, kQuantidadeColunas + 1>& textos,
    bool temFigura) {
    // Each text decoded on its own, so a broken sequence spoils only its own column, as
    // QString::fromUtf8 would.
    QStringDecoder decodificador(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    for (const std::string_view texto : textos) {
        const qsizetype inicio = textos_.size();
        // A UTF-8 text never takes more UTF-16 units than bytes.
        textos_.resize(inicio + static_cast<qsizetype>(texto.size()));
        const QChar* fim = decodificador.appendToBuffer(
            textos_.data() + inicio,
            QByteArrayView(texto.data(), static_cast<qsizetype>(texto.size())));
        // Cuts the unused room, so the next text starts right after this one: "pão" takes 4 bytes
        // but leaves 3 units.
        textos_.resize(fim - textos_.constData());
        inicios_.push_back(textos_.size());
    }
    Terminar(idReceita, temFigura);
}

// Completes a row: Tamanho counts `ids_`, so this comes after its six texts are in.
void TabelaReceitas::Terminar(qint64 idReceita, bool temFigura) {
    ids_.push_back(idReceita);
    figuras_.push_back(temFigura);
}

QStringView TabelaReceitas::Trecho(size_t linha, size_t trecho) const {
    // Text 1 of row 2 is 2 * 6 + 1 = 13 and runs from `inicios_[13]` to `inicios_[14]`. `linha`
    // must be below Tamanho, as it is not checked here.
    const size_t indice = linha * kTrechosPorLinha + trecho;
    return QStringView(textos_).sliced(inicios_[indice], inicios_[indice + 1] - inicios_[indice]);
}

}  // namespace panelora
