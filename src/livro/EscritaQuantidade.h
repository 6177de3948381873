#pragma once

#include "livro/TabelaEscrita.h"

#include <QString>

namespace panelora {

// A number rounded to the rule's fractions and written as a cook reads it: "1 1/2", "2/3",
// "3". Never rounds a positive number down to nothing: the smallest fraction stays.
QString TextoFracao(double valor, const RegraEscrita& regra);

// A weight or volume of `base` grams or millilitres in the rule's units: whole "500 g" below
// the threshold, "1,2 kg" from it on.
struct MedidaEscrita {
    QString numero;
    std::u16string_view unidade;
    double divisor;  // base units in the unit written
};
MedidaEscrita EscreverMedida(double base, const RegraEscrita& regra);

// `valor` in a unit of `divisor` base units: whole in the base unit, up to three decimals
// in a larger one, so no gram is lost.
QString TextoNumeroMedida(double valor, double divisor);

// The unit's singular or plural, as `valor` needs ("1 1/2 xícara", "2 xícaras").
QString FormaNumero(const UnidadeMedida& unidade, double valor);

}  // namespace panelora
