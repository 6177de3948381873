/*
 * Runs the commands that rescale a recipe and that merge several into a shopping list, and
 * compares their text, JSON and exit status. Each test first stores the cake of GuardarBolo, so
 * its four ingredient lines are the base of the amounts expected throughout. Where JSON is asked
 * for, Json() checks success and syntax before a test looks inside.
 */
#include "cli/CliNoLivro.h"
#include "support/LivroTeste.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Execucao;

struct PorcoesCli : teste::CliNoLivro {
    // The lines cover a unit with singular and plural, a count without unit, a single pinch and an
    // ingredient with no amount. An empty `porcoes` stores a recipe that does not say how many it
    // serves.
    qint64 GuardarBolo(std::optional<double> porcoes) {
        Receita bolo = teste::ReceitaTeste(u"Bolo"_qs,
                                           {u"2 xícaras (chá) de farinha de trigo"_qs, u"3 ovos"_qs,
                                            u"1 pitada de sal"_qs, u"açúcar a gosto"_qs});
        bolo.porcoes = porcoes;
        return teste::Guardar(livro, bolo);
    }

    // Uses EXPECT because ASSERT cannot stand in a function that returns a value; broken output
    // gives a null document, and the caller's comparisons then fail too.
    QJsonDocument Json(const Execucao& execucao) {
        EXPECT_EQ(execucao.status, kSaidaSucesso) << execucao.erros.toStdString();
        QJsonParseError erro;
        const QJsonDocument documento = QJsonDocument::fromJson(execucao.saida.toUtf8(), &erro);
        EXPECT_EQ(erro.error, QJsonParseError::NoError) << execucao.saida.toStdString();
        return documento;
    }
};

TEST_F(PorcoesCli, ShowsTheRecipeForOtherServingsAsTextAndJson) {
    const QString id = QString::number(GuardarBolo(8));
    // 12 over the stored 8 is a factor of 1.5: 2 becomes 3, 3 becomes 4 1/2, 1 becomes 1 1/2, and
    // the line without an amount stays as written.
    const Execucao texto = Rodar({u"mostrar"_qs, id, u"--porcoes"_qs, u"12"_qs});
    ASSERT_EQ(texto.status, kSaidaSucesso) << texto.erros.toStdString();
    EXPECT_TRUE(texto.saida.contains(u"Rendimento: 12 porções\n"_qs)) << texto.saida.toStdString();
    EXPECT_TRUE(
        texto.saida.contains(u"- 3 xícaras (chá) de farinha de trigo\n"
                             u"- 4 1/2 ovos\n- 1 1/2 pitada de sal\n- açúcar a gosto\n"_qs))
        << texto.saida.toStdString();

    // 4 over 8 halves: 2 xícaras become 1 xícara, the unit turning singular with its amount.
    const QJsonObject objeto =
        Json(Rodar({u"mostrar"_qs, id, u"--json"_qs, u"--porcoes"_qs, u"4"_qs})).object();
    EXPECT_EQ(objeto.value(u"recipeYield"_qs), u"4"_qs);
    EXPECT_EQ(objeto.value(u"recipeIngredient"_qs),
              (QJsonArray{u"1 xícara (chá) de farinha de trigo"_qs, u"1 1/2 ovos"_qs,
                          u"1/2 pitada de sal"_qs, u"açúcar a gosto"_qs}));
}

TEST_F(PorcoesCli, ARecipeWithoutServingsTakesAFactorOnly) {
    const QString id = QString::number(GuardarBolo(std::nullopt));
    // A serving count needs a stored one to be divided by. What is lacking is in the recipe, not
    // in the command, so this is no usage error.
    const Execucao porcoes = Rodar({u"mostrar"_qs, id, u"--porcoes"_qs, u"4"_qs});
    EXPECT_EQ(porcoes.status, kSaidaFalha);
    EXPECT_EQ(porcoes.erros, u"A receita %1 não tem rendimento: use --fator.\n"_qs.arg(id));
    const Execucao fator = Rodar({u"mostrar"_qs, id, u"--fator"_qs, u"0,5"_qs});
    ASSERT_EQ(fator.status, kSaidaSucesso);
    EXPECT_TRUE(fator.saida.contains(u"- 1 xícara (chá) de farinha de trigo\n"_qs));
}

// One line of the shopping list as --json writes it.
QJsonObject ItemCompras(const QString& ingrediente, int quantidade, const QJsonValue& unidade,
                        const QJsonArray& receitas) {
    return {{u"ingrediente"_qs, ingrediente},
            {u"quantidade"_qs, quantidade},
            {u"unidade"_qs, unidade},
            {u"receitas"_qs, receitas}};
}

TEST_F(PorcoesCli, ListsWhatToBuyForSeveralRecipesAsJson) {
    const qint64 bolo = GuardarBolo(8);
    const qint64 torta = teste::Guardar(
        livro, teste::ReceitaTeste(u"Torta"_qs, {u"500 g de farinha de trigo"_qs, u"2 Ovos"_qs,
                                                 u"1 colher (sopa) de Açúcar"_qs}));
    // Torta counts twice. Eggs: 3 + 2 x 2 = 7, Ovos joining ovos under the first spelling. Sugar:
    // 1 x 2 = 2 spoons, the line without an amount adding its recipe but no quantity.
    const QJsonArray itens =
        Json(Rodar({u"compras"_qs, QString::number(bolo), u"%1x2"_qs.arg(torta), u"--json"_qs}))
            .array();
    const QJsonArray esperados = {
        ItemCompras(u"farinha de trigo"_qs, 2, u"xícaras (chá)"_qs, {bolo}),
        ItemCompras(u"ovos"_qs, 7, QJsonValue(), {bolo, torta}),
        ItemCompras(u"sal"_qs, 1, u"pitada"_qs, {bolo}),
        ItemCompras(u"açúcar"_qs, 2, u"colheres (sopa)"_qs, {bolo, torta}),
        // A weight where the first recipe gave a volume stays apart.
        ItemCompras(u"farinha de trigo"_qs, 1000, u"g"_qs, {torta}),
    };
    EXPECT_EQ(itens, esperados) << QJsonDocument(itens).toJson().toStdString();

    // Torta is unscaled here, so eggs are 3 + 2 = 5, and the flour given by weight goes under its
    // recipe's name at the end.
    const Execucao texto = Rodar({u"compras"_qs, QString::number(bolo), QString::number(torta)});
    ASSERT_EQ(texto.status, kSaidaSucesso);
    EXPECT_TRUE(
        texto.saida.startsWith(u"Lista de Compras\nReceitas: Bolo, Torta\n\n"
                               u"- 2 xícaras (chá) de farinha de trigo\n- 5 ovos\n"_qs))
        << texto.saida.toStdString();
    EXPECT_TRUE(texto.saida.endsWith(u"\nTorta:\n- 500 g de farinha de trigo\n"_qs))
        << texto.saida.toStdString();
}

TEST_F(PorcoesCli, AnUnknownRecipeFailsAndWrongScalesAreUsageErrors) {
    const QString id = QString::number(GuardarBolo(8));
    // One unknown id stops the whole list, even for the recipe that exists, and the message names
    // the id without its scale.
    const Execucao desconhecida = Rodar({u"compras"_qs, id, u"999x2"_qs});
    EXPECT_EQ(desconhecida.status, kSaidaFalha);
    EXPECT_EQ(desconhecida.erros, u"Receita não encontrada: 999\n"_qs);
    EXPECT_TRUE(desconhecida.saida.isEmpty());
    const QStringList errados[] = {
        {u"mostrar"_qs, id, u"--porcoes"_qs, u"0"_qs},
        {u"mostrar"_qs, id, u"--porcoes"_qs},
        {u"mostrar"_qs, id, u"--porcoes"_qs, u"-2"_qs},
        {u"mostrar"_qs, id, u"--fator"_qs, u"nan"_qs},
        {u"mostrar"_qs, id, u"--porcoes"_qs, u"4"_qs, u"--fator"_qs, u"2"_qs},
        {u"compras"_qs},
        {u"compras"_qs, u"--json"_qs},
        {u"compras"_qs, id + u"x"_qs},
        {u"compras"_qs, id + u"x0"_qs},
        {u"compras"_qs, u"x2"_qs},
        {u"imprimir"_qs, u"--pdf"_qs, u"a.pdf"_qs, u"--porcoes"_qs, u"2"_qs},
    };
    for (const QStringList& argumentos : errados)
        EXPECT_EQ(Rodar(argumentos).status, kSaidaUsoErrado) << argumentos.join(u' ').toStdString();
}

}  // namespace
}  // namespace panelora
