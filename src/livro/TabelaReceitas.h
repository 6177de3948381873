#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <vector>

namespace panelora {

// The list's columns, left to right.
enum ColunaLista { kColunaNome, kColunaTipo, kColunaOrigem, kColunaPreparo, kColunaCalorias };
inline constexpr int kQuantidadeColunas = 5;

// One recipe as the list shows it: the five column texts and the hidden tag.
struct TextosReceita {
    std::array<QStringView, kQuantidadeColunas> colunas;
    QStringView tag;
};

// The rows of the recipe list, their texts laid end to end in one block: a book of 100,000
// recipes then costs a few allocations instead of a million small ones, which filling,
// sorting and freeing it would each pay for.
class TabelaReceitas {
  public:
    void Reservar(size_t linhas);
    void Adicionar(qint64 idReceita, const TextosReceita& textos, bool temFigura);

    size_t Tamanho() const { return ids_.size(); }
    qint64 Id(size_t linha) const { return ids_[linha]; }
    QStringView Texto(size_t linha, int coluna) const { return Trecho(linha, coluna); }
    QStringView Tag(size_t linha) const { return Trecho(linha, kQuantidadeColunas); }
    bool TemFigura(size_t linha) const { return figuras_[linha]; }
    // The rows came best match first, an order the list keeps until a header is clicked.
    void MarcarPorRelevancia() { porRelevancia_ = true; }
    bool PorRelevancia() const { return porRelevancia_; }

  private:
    static constexpr size_t kTrechosPorLinha = kQuantidadeColunas + 1;

    QStringView Trecho(size_t linha, size_t trecho) const;

    QString textos_;
    std::vector<qsizetype> inicios_{0};  // where each text starts; the next one's start ends it
    std::vector<qint64> ids_;
    std::vector<bool> figuras_;
    bool porRelevancia_ = false;
};

}  // namespace panelora
