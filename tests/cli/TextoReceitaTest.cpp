/*
 * Checks the plain text of a recipe by comparing it whole, so order, blank lines and line ends all
 * count. The tests start from one complete recipe, or from a copy of it with the optional parts
 * emptied, and share the expected ingredients and method.
 */
#include "ReceitaExemplo.h"
#include "cli/TextoReceita.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::ReceitaExemplo;

// Salt has no amount or unit and leaves no gap before its name. The stored CR LF become plain line
// feeds, and the blank line that ends the stored method is dropped.
constexpr char kIngredientesEModo[] =
    "Ingredientes:\n"
    "- 500 g polvilho\n"
    "- sal\n"
    "\n"
    "Modo de preparar:\n"
    "Misture.\n"
    "Asse.\n";

// Only what a recipe must have; 0 is what the book stores for servings and calories nobody
// gave.
Receita Minima() {
    Receita receita = ReceitaExemplo();
    receita.origem = receita.classificacao = receita.preparo = receita.tipoCalorias = QString();
    receita.porcoes = receita.calorias = 0;
    // Notes that hold nothing but a line break must count as empty, or their heading would be
    // printed.
    receita.observacao = QStringLiteral("\r\n");
    return receita;
}

TEST(TextoReceita, WritesEveryPartInPageOrder) {
    // The separator passed in decides how 2.5 is written: "2,5" here, and "1.5" where a point is
    // passed.
    EXPECT_EQ(TextoReceita(ReceitaExemplo(), u',').toStdString(),
              std::string("Pão de Queijo\n"
                          "Origem: Minas Gerais\n"
                          "\n"
                          "Tipo: Pães\n"
                          "Tempo de preparo: 40 minutos\n"
                          "Rendimento: 2,5 porções\n"
                          "Calorias: 120 por porção\n"
                          "\n") +
                  kIngredientesEModo +
                  "\n"
                  "Informações adicionais:\n"
                  "Congela bem.\n"
                  "Servir quente.\n");
}

TEST(TextoReceita, LeavesOutWhatTheRecipeDoesNotGive) {
    EXPECT_EQ(TextoReceita(Minima(), u'.').toStdString(),
              std::string("Pão de Queijo\n\n") + kIngredientesEModo);
}

TEST(TextoReceita, NamesServingsAndCaloriesByTheirKind) {
    struct Caso {
        std::optional<double> porcoes;
        std::optional<double> calorias;
        const char16_t* tipoCalorias;
        std::string detalhes;
    };
    // 1 and 1.5 take the singular "porção" and 4 the plural. "P" means calories per serving, "R"
    // per recipe, and an empty kind names neither. A kind without calories prints nothing.
    const Caso casos[] = {
        {1, 250, u"P", "Rendimento: 1 porção\nCalorias: 250 por porção\n\n"},
        {1.5, 250, u"R", "Rendimento: 1.5 porção\nCalorias: 250 por receita\n\n"},
        {4, 250, u"", "Rendimento: 4 porções\nCalorias: 250\n\n"},
        {std::nullopt, std::nullopt, u"P", ""},
    };
    for (const Caso& caso : casos) {
        Receita receita = Minima();
        receita.porcoes = caso.porcoes;
        receita.calorias = caso.calorias;
        receita.tipoCalorias = QString::fromUtf16(caso.tipoCalorias);
        EXPECT_EQ(TextoReceita(receita, u'.').toStdString(),
                  "Pão de Queijo\n\n" + caso.detalhes + kIngredientesEModo);
    }
}

}  // namespace
}  // namespace panelora
