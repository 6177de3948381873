#include "search/ConsultaPesquisa.h"

#include "search/LimiteCalorias.h"

#include <QStringList>

#include <cmath>

namespace panelora {
namespace {

constexpr QChar kEscape = u'\\';

struct CriterioTexto {
    QString CriteriosPesquisa::*campo;
    const char16_t* condicao;
    bool contem;  // a part of the column rather than all of it
};

// The calorie limit is not among them: it is a number, not a text.
const CriterioTexto kCriteriosTexto[] = {
    {&CriteriosPesquisa::nome, u"Nome Like ? Escape '\\'", true},
    {&CriteriosPesquisa::tipo, u"Classificacao = ?", false},
    {&CriteriosPesquisa::origem, u"Origem = ?", false},
    {&CriteriosPesquisa::ingrediente,
     u"id_receitas In (Select id_receitas from Ingredientes Where Ingrediente = ?)", false},
    {&CriteriosPesquisa::preparo, u"Preparo Like ? Escape '\\'", true},
};

// A cook who types "50%" means those characters, so "%" and "_" lose their wildcard role.
QString PadraoContem(const QString& texto) {
    QString padrao = QStringLiteral("%");
    for (const QChar c : texto) {
        if (c == u'%' || c == u'_' || c == kEscape) padrao += kEscape;
        padrao += c;
    }
    return padrao + u'%';
}

}  // namespace

bool AlgumCriterio(const CriteriosPesquisa& criterios) {
    if (criterios.somenteComImagem || !criterios.calorias.trimmed().isEmpty()) return true;
    for (const CriterioTexto& criterio : kCriteriosTexto)
        if (!(criterios.*criterio.campo).trimmed().isEmpty()) return true;
    return false;
}

std::optional<ConsultaLista> MontarFiltroPesquisa(const CriteriosPesquisa& criterios,
                                                  QChar separadorDecimal) {
    ConsultaLista filtro;
    QStringList condicoes;
    for (const CriterioTexto& criterio : kCriteriosTexto) {
        const QString valor = (criterios.*criterio.campo).trimmed();
        if (valor.isEmpty()) continue;
        condicoes << QString::fromUtf16(criterio.condicao);
        filtro.parametros << (criterio.contem ? PadraoContem(valor) : valor);
    }
    // An empty name means no picture, as much as NULL does.
    if (criterios.somenteComImagem)
        condicoes << QStringLiteral("Figura Is Not Null And Figura <> ''");
    if (const QString calorias = criterios.calorias.trimmed(); !calorias.isEmpty()) {
        const std::optional<double> limite = LerLimiteCalorias(calorias, separadorDecimal);
        if (!limite) return std::nullopt;
        condicoes << QStringLiteral("Calorias <= ?");
        filtro.parametros << *limite;
        filtro.limiteCalorias = static_cast<int>(std::floor(*limite));
    }
    filtro.condicoes = condicoes.join(QStringLiteral(" And "));
    return filtro;
}

}  // namespace panelora
