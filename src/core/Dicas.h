#pragma once

#include <QString>

#include <random>

namespace panelora {

inline constexpr int kQuantidadeDicas = 13;

// Tip `indice` (0 to 12) of the tip of the day; tip 8 ends with the site address.
QString TextoDica(int indice, const QString& enderecoSite);

// An index drawn uniformly among the tips.
int SortearDica(std::mt19937& gerador);

}  // namespace panelora
