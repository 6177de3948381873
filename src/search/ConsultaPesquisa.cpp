/*
 * Turns the raw search fields into criteria for the book. AlgumCriterio tells whether anything was
 * asked at all, and LerCriteriosPesquisa copies the fields and parses the calorie limit; the
 * second does not repeat the first's check, so the caller makes both.
 */
#include "search/ConsultaPesquisa.h"

#include "search/LimiteCalorias.h"

namespace panelora {

// A typed ingredient flag alone does not count, as it only describes the ingredient text.
bool AlgumCriterio(const CamposPesquisa& campos) {
    if (campos.somenteComImagem) return true;
    for (const QString* texto : {&campos.nome, &campos.tipo, &campos.origem, &campos.ingrediente,
                                 &campos.calorias, &campos.preparo, &campos.texto})
        if (!texto->trimmed().isEmpty()) return true;
    return false;
}

std::optional<CriteriosPesquisa> LerCriteriosPesquisa(const CamposPesquisa& campos,
                                                      QChar separadorDecimal) {
    // The texts are passed on untrimmed; only the calorie limit is trimmed, for its parser.
    CriteriosPesquisa criterios{.nome = campos.nome,
                                .tipo = campos.tipo,
                                .origem = campos.origem,
                                .ingrediente = campos.ingrediente,
                                .ingredienteDigitado = campos.ingredienteDigitado,
                                .preparo = campos.preparo,
                                .texto = campos.texto,
                                .somenteComImagem = campos.somenteComImagem};
    // A blank limit leaves `calorias` unset and still succeeds, while an unreadable one fails the
    // whole reading.
    if (const QString calorias = campos.calorias.trimmed(); !calorias.isEmpty()) {
        criterios.calorias = LerLimiteCalorias(calorias, separadorDecimal);
        if (!criterios.calorias) return std::nullopt;
    }
    return criterios;
}

}  // namespace panelora
