/*
 * Holds the writing rules, one row per class of unit, and finds the row of a class.
 */
#include "livro/TabelaEscrita.h"

#include <algorithm>

namespace panelora {
namespace {

// Repeated denominators only fill the three places: {2, 2, 2} means halves.
constexpr RegraEscrita kRegras[] = {
    {ClasseUnidade::Caseira, {2, 3, 4}, 0, u"", u""},
    {ClasseUnidade::Peso, {1, 1, 1}, 1000, u"g", u"kg"},
    {ClasseUnidade::Volume, {1, 1, 1}, 1000, u"ml", u"l"},
    {ClasseUnidade::Contada, {2, 2, 2}, 0, u"", u""},
};

}  // namespace

std::span<const RegraEscrita> TabelaEscrita() {
    return kRegras;
}

// The search result is used without a check, so each ClasseUnidade needs a row above.
const RegraEscrita& RegraDaClasse(ClasseUnidade classe) {
    return *std::find_if(std::begin(kRegras), std::end(kRegras),
                         [classe](const RegraEscrita& regra) { return regra.classe == classe; });
}

}  // namespace panelora
