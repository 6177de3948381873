/*
 * Checks the conversion between Receita and schema.org Recipe objects in JSON, in both directions,
 * and the search for such objects in larger JSON data. ObjetosReceita finds the recipe objects,
 * LerReceitaSchemaOrg turns one into a Receita with picture addresses and notices, and
 * EscreverReceitaSchemaOrg goes the other way. The same property may come in many shapes, so
 * several tests are tables of small objects with the value each must give.
 */
#include "livro/ReceitaSchemaOrg.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace panelora {
namespace {

QJsonValue Json(const char* texto) {
    QJsonParseError erro;
    const QJsonDocument documento = QJsonDocument::fromJson(texto, &erro);
    // A bad literal is reported without ending the test. ASSERT needs a function that returns
    // void, so this one goes on with the empty object that a failed parse gives.
    EXPECT_EQ(erro.error, QJsonParseError::NoError) << texto;
    return documento.isArray() ? QJsonValue(documento.array()) : QJsonValue(documento.object());
}

ReceitaSchemaOrg Ler(const char* texto, OrigemReceita origem = {}) {
    return LerReceitaSchemaOrg(Json(texto).toObject(), origem);
}

TEST(ReceitaSchemaOrg, ReadsEveryPartTheBookHolds) {
    const ReceitaSchemaOrg lida = Ler(R"({
        "@type": "Recipe", "name": "Bolo de Fub&aacute; <em>cremoso</em>",
        "recipeCategory": ["Bolos", "Sobremesas"], "recipeCuisine": "Mineira",
        "recipeYield": ["12", "12 fatias"], "prepTime": "PT15M", "cookTime": "PT1H5M",
        "nutrition": {"@type": "NutritionInformation", "calories": "1.250 kcal"},
        "description": "O bolo da v&oacute;.", "url": "https://outra.example/bolo",
        "image": {"@type": "ImageObject", "url": "https://site.example/bolo.jpg"},
        "recipeIngredient": ["3 ovos", "2 x&iacute;caras de fub&aacute;", "  "],
        "recipeInstructions": [
            {"@type": "HowToSection", "name": "Massa", "itemListElement": [
                {"@type": "HowToStep", "name": "Bata", "text": "Bata os ovos."},
                {"@type": "HowToStep", "text": "Junte o fub&aacute;.<br>Misture."}]},
            {"@type": "HowToSection", "name": "Forno", "itemListElement": ["Asse por 40 minutos."]}]
    })",
                                      {u"https://site.example/bolo"_qs, u"Site"_qs});
    const Receita& r = lida.receita;
    EXPECT_EQ(r.nome, u"Bolo de Fubá cremoso"_qs);
    EXPECT_EQ(r.classificacao, u"Bolos"_qs);
    EXPECT_EQ(r.origem, u"Mineira"_qs);
    EXPECT_EQ(r.porcoes, 12);
    // No total time is given, so 15 minutes of preparation and 65 of cooking add up to 80.
    EXPECT_EQ(r.preparo, u"1 hora e 20 minutos"_qs);
    // The dot in 1.250 groups thousands; it is not a decimal point.
    EXPECT_EQ(r.calorias, 1250);
    EXPECT_EQ(r.tipoCalorias, u"P"_qs);
    // A section's name takes a line of its own, a step's name is dropped when the step has text,
    // and a br tag starts a new line.
    EXPECT_EQ(r.modo,
              u"Massa\r\nBata os ovos.\r\nJunte o fubá.\r\nMisture.\r\nForno\r\n"
              u"Asse por 40 minutos."_qs);
    // The address added after the description is that of the page passed to Ler, not the object's
    // own url.
    EXPECT_EQ(r.observacao, u"O bolo da vó.\r\nhttps://site.example/bolo"_qs);
    ASSERT_EQ(r.ingredientes.size(), 2u);
    EXPECT_EQ(TextoLinha(r.ingredientes[1]), u"2 xícaras de fubá"_qs);
    EXPECT_EQ(lida.figuras, QStringList{u"https://site.example/bolo.jpg"_qs});
    EXPECT_TRUE(lida.avisos.isEmpty());
}

TEST(ReceitaSchemaOrg, TakesTheFirstNumberOfAYield) {
    // Each yield is raw JSON, quotes included, put into the object as it stands. A range such as
    // 4-6 gives its first number, 4. Zero is treated like a text without digits and leaves the
    // portions unset.
    const struct {
        const char* yield;
        std::optional<double> porcoes;
    } casos[] = {
        {R"("8 porções")", 8},
        {R"("Serve 4")", 4},
        {R"(["4", "4 servings"])", 4},
        {"6", 6},
        {R"("4-6")", 4},
        {R"("uma dúzia")", std::nullopt},
        {R"("0")", std::nullopt},
        {R"({"@value": "10"})", 10},
    };
    for (const auto& caso : casos) {
        const QByteArray objeto =
            QByteArray(R"({"@type": "Recipe", "recipeYield": )") + caso.yield + "}";
        EXPECT_EQ(Ler(objeto.constData()).receita.porcoes, caso.porcoes) << caso.yield;
    }
}

TEST(ReceitaSchemaOrg, ReadsTheMethodInEveryShape) {
    // Inside these raw strings \n is a JSON escape, which the parser turns into a line break and
    // modo holds as CR LF. A step's name serves only when it has no text, and a bare number gives
    // an empty method.
    const struct {
        const char* instrucoes;
        const char16_t* modo;
    } casos[] = {
        {R"("Misture tudo.\nAsse.")", u"Misture tudo.\r\nAsse."},
        {R"("<ol><li>Misture.</li><li>Asse.</li></ol>")", u"Misture.\r\nAsse."},
        {R"(["Misture.", "Asse."])", u"Misture.\r\nAsse."},
        {R"([{"@type": "HowToStep", "name": "Só o nome"}])", u"Só o nome"},
        {R"({"@type": "ItemList", "itemListElement": [{"@type": "HowToStep", "text": "Um"}]})",
         u"Um"},
        {"42", u""},
    };
    for (const auto& caso : casos) {
        const QByteArray objeto =
            QByteArray(R"({"@type": "Recipe", "recipeInstructions": )") + caso.instrucoes + "}";
        EXPECT_EQ(Ler(objeto.constData()).receita.modo, QString::fromUtf16(caso.modo))
            << caso.instrucoes;
    }
}

TEST(ReceitaSchemaOrg, FallsBackOnTheSiteAndWhatTheObjectLacks) {
    // A zero totalTime counts as not given, so prepTime is used. The ingredients property, an
    // older name for recipeIngredient, is a single text here and is split at its line break. With
    // no cuisine, the site name becomes the origin.
    const ReceitaSchemaOrg lida =
        Ler(R"({"@type": "Recipe", "image": ["a.jpg", {"url": "b.jpg"}], "totalTime": "PT0S",
                "prepTime": "PT10M", "ingredients": "1 ovo\n2 copos de leite"})",
            {{}, u"Cozinha da Ana"_qs});
    EXPECT_EQ(lida.receita.nome, u"Receita sem nome"_qs);
    EXPECT_EQ(lida.receita.origem, u"Cozinha da Ana"_qs);
    EXPECT_EQ(lida.receita.preparo, u"10 minutos"_qs);
    EXPECT_EQ(lida.receita.ingredientes.size(), 2u);
    EXPECT_EQ(lida.figuras, (QStringList{u"a.jpg"_qs, u"b.jpg"_qs}));
    // With neither cuisine nor site name, the publisher's name is taken.
    EXPECT_EQ(Ler(R"({"@type": "Recipe", "publisher": {"name": "Editora"}})").receita.origem,
              u"Editora"_qs);
}

TEST(ReceitaSchemaOrg, CutsAHugeIngredientListAndSaysSo) {
    QJsonArray linhas;
    for (int i = 0; i < 5000; ++i) linhas << QStringLiteral("%1 g de sal").arg(i);
    const ReceitaSchemaOrg lida = LerReceitaSchemaOrg(
        QJsonObject{{u"@type"_qs, u"Recipe"_qs}, {u"recipeIngredient"_qs, linhas}}, {});
    EXPECT_EQ(lida.receita.ingredientes.size(), size_t(kMaximoIngredientesLidos));
    // One notice covers all 1000 dropped lines. The literal 4000 ties this test to the limit, so a
    // change to kMaximoIngredientesLidos needs one here too.
    ASSERT_EQ(lida.avisos.size(), 1);
    EXPECT_TRUE(lida.avisos.first().contains(u"4000"_qs)) << lida.avisos.first().toStdString();
}

TEST(ReceitaSchemaOrg, FindsRecipesWhereverPagesPutThem) {
    // The @type decides, whether alone, in a list or as a full address, so an article named Recipe
    // gives nothing. The search enters arrays, @graph and mainEntity but stops at a recipe: B,
    // inside A's hasPart, is not reported.
    const struct {
        const char* json;
        QStringList nomes;
    } casos[] = {
        {R"({"@type": "Recipe", "name": "A"})", {u"A"_qs}},
        {R"([{"@type": "Person"}, {"@type": "Recipe", "name": "A"}, {"@type": "Recipe", "name": "B"}])",
         {u"A"_qs, u"B"_qs}},
        {R"({"@context": "https://schema.org", "@graph": [{"@type": "WebSite"},
            {"@type": ["Recipe", "NewsArticle"], "name": "A"}]})",
         {u"A"_qs}},
        {R"({"@type": "WebPage", "mainEntity": {"@type": "http://schema.org/Recipe", "name": "A"}})",
         {u"A"_qs}},
        {R"({"@type": "Recipe", "name": "A", "hasPart": {"@type": "Recipe", "name": "B"}})",
         {u"A"_qs}},
        {R"({"@type": "Article", "name": "Recipe"})", {}},
    };
    for (const auto& caso : casos) {
        QStringList nomes;
        for (const QJsonObject& objeto : ObjetosReceita(Json(caso.json)))
            nomes << objeto.value(u"name"_qs).toString();
        EXPECT_EQ(nomes, caso.nomes) << caso.json;
    }
}

Receita Completa() {
    Receita receita;
    receita.nome = u"Pão de Queijo"_qs;
    receita.data = QDate(2024, 3, 9);
    receita.classificacao = u"Pães"_qs;
    receita.origem = u"Minas Gerais"_qs;
    receita.porcoes = 4;
    receita.preparo = u"1 hora e 20 minutos"_qs;
    receita.calorias = 800;
    receita.tipoCalorias = u"R"_qs;
    receita.modo = u"Misture.\r\n\r\nAsse & sirva.\r\n"_qs;
    receita.observacao = u"Congela bem.\r\nServir quente."_qs;
    receita.figura = u"F0000012.img"_qs;
    receita.ingredientes = {NovaLinhaIngrediente(u"500"_qs, u"g"_qs, u"polvilho"_qs),
                            NovaLinhaIngrediente({}, {}, u"sal"_qs)};
    return receita;
}

TEST(ReceitaSchemaOrg, WritesAStoredRecipeAsARecipeObject) {
    const QJsonObject objeto = EscreverReceitaSchemaOrg(Completa());
    // The whole object is compared, so an extra key fails the test, while key order does not
    // matter. Calories of 800 with type R are divided by the 4 portions, giving 200 kcal. The
    // blank line in modo makes no step, and CR LF becomes a plain line feed in the description.
    EXPECT_EQ(objeto, Json(R"({
        "@context": "https://schema.org", "@type": "Recipe", "name": "Pão de Queijo",
        "recipeCategory": "Pães", "recipeCuisine": "Minas Gerais", "recipeYield": "4",
        "totalTime": "PT1H20M", "recipeIngredient": ["500 g polvilho", "sal"],
        "recipeInstructions": [{"@type": "HowToStep", "text": "Misture."},
                               {"@type": "HowToStep", "text": "Asse & sirva."}],
        "nutrition": {"@type": "NutritionInformation", "calories": "200 kcal"},
        "description": "Congela bem.\nServir quente.", "dateCreated": "2024-03-09",
        "image": "Fotos/F0000012.img"})")
                          .toObject());

    // The round trip is not exact: modo comes back without its blank line, and the calories come
    // back as the 200 that were written, not the 800 stored.
    const Receita lida = LerReceitaSchemaOrg(objeto, {}).receita;
    EXPECT_EQ(lida.nome, u"Pão de Queijo"_qs);
    EXPECT_EQ(lida.classificacao, u"Pães"_qs);
    EXPECT_EQ(lida.origem, u"Minas Gerais"_qs);
    EXPECT_EQ(lida.porcoes, 4);
    EXPECT_EQ(lida.preparo, u"1 hora e 20 minutos"_qs);
    EXPECT_EQ(lida.modo, u"Misture.\r\nAsse & sirva."_qs);
    EXPECT_EQ(lida.observacao, u"Congela bem.\r\nServir quente."_qs);
    EXPECT_EQ(lida.calorias, 200);
    EXPECT_EQ(lida.ingredientes.size(), 2u);
}

}  // namespace
}  // namespace panelora
