/*
 * Scales a recipe to other servings and lists the servings a user can choose. A choice carries an
 * EscalaPedida, FatorDaEscala turns it into a factor for a given recipe, and EscalarReceita
 * applies that factor line by line through EscalarLinha. A line is measured first, then rewritten
 * either as a weight or volume in base units or as a cook's fraction in its own unit. The results
 * are rounded for reading, so scaling should start from the stored recipe, not from a scaled one.
 */
#include "livro/EscalaReceita.h"

#include "livro/EscritaQuantidade.h"
#include "livro/LeituraIngrediente.h"
#include "livro/TextoSemCaixa.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace panelora {
namespace {

// The cook's own form, switched between singular and plural when it is one of them; an
// abbreviation ("xíc.", "cs") is written as it was.
QString FormaUnidade(const UnidadeLida& unidade, double valor) {
    const UnidadeMedida& medida = *unidade.medida;
    const QString chave = ChaveSemCaixa(unidade.forma);
    // Compared by key, so a form that differs from the table's in case alone still counts and
    // comes out in the table's spelling.
    if (chave != ChaveSemCaixa(medida.singular) && chave != ChaveSemCaixa(medida.plural))
        return unidade.forma;
    return FormaNumero(medida, valor);
}

QString Juntar(const QString& minimo, const QString& maximo) {
    // Compares the written texts, not the values, so a range whose ends round to the same number
    // is written once.
    return minimo == maximo ? minimo : minimo + QStringLiteral(" a ") + maximo;
}

LinhaIngrediente EscalarMedida(const LinhaMedida& medida, const UnidadeLida& unidade, double minimo,
                               double maximo) {
    const RegraEscrita& regra = RegraDaClasse(unidade.medida->classe);
    // The upper end picks the unit for both ends, so a range never mixes two. With a threshold of
    // 1000, 400 to 600 g doubled is written "0,8 a 1,2 kg", not "800 a 1,2".
    const MedidaEscrita maior = EscreverMedida(maximo * unidade.medida->emBase, regra);
    const QString menor =
        TextoNumeroMedida(minimo * unidade.medida->emBase / maior.divisor, maior.divisor);
    QString texto = QStringView(maior.unidade).toString();
    if (!unidade.ligacao.isEmpty()) texto += u' ' + unidade.ligacao;
    return NovaLinhaIngrediente(Juntar(menor, maior.numero), texto, medida.linha.nome);
}

QString TextoPorcoesEscolhidas(double porcoes) {
    return TextoNumero(porcoes, u',') +
           (porcoes < kInicioPlural ? QStringLiteral(" porção") : QStringLiteral(" porções"));
}

}  // namespace

std::optional<double> FatorDaEscala(const Receita& receita, const EscalaPedida& escala) {
    // A factor wins over servings when both are given.
    if (escala.fator) return escala.fator;
    if (!escala.porcoes) return 1.0;
    // Zero servings count as none stated, which also keeps the division below from a zero divisor.
    // Asking 12 of a recipe for 8 gives 1.5.
    if (!receita.porcoes || *receita.porcoes <= 0) return std::nullopt;
    return *escala.porcoes / *receita.porcoes;
}

LinhaIngrediente EscalarLinha(const LinhaIngrediente& linha, double fator) {
    const LinhaMedida medida = MedirLinha(linha);
    // At a factor of 1 the line keeps the cook's own writing, which rounding to the rule's
    // fractions could alter.
    if (!medida.valor || fator == 1) return linha;
    const double minimo = medida.valor->minimo * fator;
    const double maximo = medida.valor->maximo * fator;
    const std::optional<UnidadeLida>& unidade = medida.unidade;
    // Household measures stay out of this branch even when they have a volume: a cup scales as a
    // fraction of a cup, not as millilitres.
    if (unidade && unidade->medida->grandeza != Grandeza::Nenhuma &&
        unidade->medida->classe != ClasseUnidade::Caseira)
        return EscalarMedida(medida, *unidade, minimo, maximo);
    const RegraEscrita& regra =
        RegraDaClasse(unidade ? unidade->medida->classe : ClasseUnidade::Contada);
    const QString quantidade = Juntar(TextoFracao(minimo, regra), TextoFracao(maximo, regra));
    // A unit text that was not recognized is carried over as written, with no change of number.
    if (!unidade) return NovaLinhaIngrediente(quantidade, medida.linha.unidade, medida.linha.nome);
    QString texto = FormaUnidade(*unidade, maximo);
    // "2/3 de xícara", but "1 1/3 xícara".
    if (unidade->deAntes && maximo < 1) texto = QStringLiteral("de ") + texto;
    if (!unidade->ligacao.isEmpty()) texto += u' ' + unidade->ligacao;
    return NovaLinhaIngrediente(quantidade, texto, medida.linha.nome);
}

OpcoesPorcoes OpcoesDePorcoes(std::optional<double> porcoes) {
    OpcoesPorcoes resultado;
    if (!porcoes || *porcoes <= 0) {
        const std::pair<const char16_t*, double> fatores[] = {{u"\u00D7\u00BD", 0.5},
                                                              {u"\u00D71", 1},
                                                              {u"\u00D72", 2},
                                                              {u"\u00D73", 3},
                                                              {u"\u00D74", 4}};
        for (const auto& [texto, fator] : fatores)
            resultado.opcoes.push_back({QString::fromUtf16(texto), {std::nullopt, fator}});
        resultado.indiceGuardada = 1;
        return resultado;
    }
    // Twice the recipe's own servings, rounded up, is never below them, so the loop always reaches
    // the point where its own entry is marked.
    const int maximo = std::max(24, static_cast<int>(std::ceil(*porcoes * 2)));
    bool propriaIncluida = false;
    for (int n = 1; n <= maximo; ++n) {
        // A recipe for 2,5 has its own among the whole numbers.
        if (!propriaIncluida && *porcoes <= n) {
            propriaIncluida = true;
            // Taken before the push, so it points at the entry added next. For 2,5 that is at n =
            // 3: index 2, with "2,5" going in ahead of 3. For 4 the whole number is itself the
            // entry, at index 3.
            resultado.indiceGuardada = static_cast<int>(resultado.opcoes.size());
            if (*porcoes < n)
                resultado.opcoes.push_back({TextoPorcoesEscolhidas(*porcoes), {*porcoes, {}}});
        }
        resultado.opcoes.push_back({TextoPorcoesEscolhidas(n), {static_cast<double>(n), {}}});
    }
    return resultado;
}

QString NomeCopiaEscalada(const QString& nome, const OpcaoPorcoes& opcao) {
    return nome.trimmed() + QStringLiteral(" (") + opcao.texto + u')';
}

Receita EscalarReceita(Receita receita, double fator) {
    // `receita` is a copy, so the caller's recipe keeps its quantities; servings that are absent
    // stay absent.
    if (receita.porcoes) *receita.porcoes *= fator;
    // Calories of the whole recipe grow with it; those of one serving stay.
    if (receita.calorias && receita.tipoCalorias != u"P") *receita.calorias *= fator;
    for (LinhaIngrediente& linha : receita.ingredientes) linha = EscalarLinha(linha, fator);
    return receita;
}

}  // namespace panelora
