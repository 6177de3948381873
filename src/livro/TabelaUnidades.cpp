/*
 * Holds the fixed vocabulary for reading ingredient lines: units, number words, words that qualify
 * a unit and phrases that mean no quantity. The tables are constants built into the program, and
 * callers see them through spans that stay valid as long as it runs.
 */
#include "livro/TabelaUnidades.h"

// A compiled table rather than a resource file: it is read at every line, needs no start-up
// parsing and has no missing-file failure, and a change to it is still a change of rows only.
// Forms are matched ignoring case and accents, and a space matches any run of blanks (none
// beside punctuation), so "Xicara(cha)" is found as "xícara (chá)".

namespace panelora {
namespace {

using C = ClasseUnidade;
using G = Grandeza;

// The class decides how a quantity is written and the grandeza what it converts into, so they can
// differ: a cup is written in fractions like a spoon, yet counts as volume, and 2 cups are 2 * 240
// = 480 ml. "(chá)" and "de chá" have rows of their own so that a change of number keeps the
// cook's wording: "xícara de chá" becomes "xícaras de chá". A short form can begin a longer one,
// as "colher" does "colher de sopa"; a reader that settled for the short one would leave "de sopa"
// to the ingredient. A row with G::Nenhuma has 0 as its last value.
constexpr UnidadeMedida kUnidades[] = {
    {u"xícara (chá)", u"xícaras (chá)", u"xíc. (chá)|xíc (chá)", C::Caseira, G::Volume, 240},
    {u"xícara de chá", u"xícaras de chá", u"xíc. de chá|xícara (de chá)|xícaras (de chá)",
     C::Caseira, G::Volume, 240},
    {u"xícara", u"xícaras", u"xíc.|xíc|xícs", C::Caseira, G::Volume, 240},
    {u"colher (sopa)", u"colheres (sopa)", u"c. (sopa)|colher (de sopa)|colheres (de sopa)",
     C::Caseira, G::Volume, 15},
    {u"colher de sopa", u"colheres de sopa", u"c. de sopa|c. sopa|cs|csp|col. sopa|col. de sopa",
     C::Caseira, G::Volume, 15},
    {u"colher (chá)", u"colheres (chá)", u"c. (chá)|colher (de chá)|colheres (de chá)", C::Caseira,
     G::Volume, 5},
    {u"colher de chá", u"colheres de chá", u"c. de chá|c. chá|cc|cch|col. chá|col. de chá",
     C::Caseira, G::Volume, 5},
    {u"colher (sobremesa)", u"colheres (sobremesa)", u"", C::Caseira, G::Nenhuma, 0},
    {u"colher de sobremesa", u"colheres de sobremesa", u"", C::Caseira, G::Nenhuma, 0},
    {u"colher (café)", u"colheres (café)", u"", C::Caseira, G::Nenhuma, 0},
    {u"colher de café", u"colheres de café", u"", C::Caseira, G::Nenhuma, 0},
    {u"colher", u"colheres", u"", C::Caseira, G::Nenhuma, 0},
    {u"copo americano", u"copos americanos", u"copo (americano)|copos (americanos)", C::Caseira,
     G::Nenhuma, 0},
    {u"copo", u"copos", u"", C::Caseira, G::Nenhuma, 0},
    {u"concha", u"conchas", u"", C::Caseira, G::Nenhuma, 0},
    {u"g", u"g", u"grama|gramas|gr|grs|gr.", C::Peso, G::Peso, 1},
    {u"kg", u"kg", u"quilo|quilos|kilo|kilos|quilograma|quilogramas|kgs", C::Peso, G::Peso, 1000},
    {u"ml", u"ml", u"mililitro|mililitros|mls", C::Volume, G::Volume, 1},
    {u"l", u"l", u"litro|litros|lt|lts|lt.", C::Volume, G::Volume, 1000},
    {u"lata", u"latas", u"", C::Contada, G::Nenhuma, 0},
    {u"pacote", u"pacotes", u"pct|pct.|pcte|pacotinho|pacotinhos", C::Contada, G::Nenhuma, 0},
    {u"caixa", u"caixas", u"cx|cx.|caixinha|caixinhas", C::Contada, G::Nenhuma, 0},
    {u"vidro", u"vidros", u"", C::Contada, G::Nenhuma, 0},
    {u"garrafa", u"garrafas", u"", C::Contada, G::Nenhuma, 0},
    {u"pote", u"potes", u"potinho|potinhos", C::Contada, G::Nenhuma, 0},
    {u"sachê", u"sachês", u"sache|saches|envelope|envelopes", C::Contada, G::Nenhuma, 0},
    {u"tablete", u"tabletes", u"", C::Contada, G::Nenhuma, 0},
    {u"dente", u"dentes", u"", C::Contada, G::Nenhuma, 0},
    {u"cabeça", u"cabeças", u"", C::Contada, G::Nenhuma, 0},
    {u"maço", u"maços", u"", C::Contada, G::Nenhuma, 0},
    {u"ramo", u"ramos", u"raminho|raminhos", C::Contada, G::Nenhuma, 0},
    {u"folha", u"folhas", u"", C::Contada, G::Nenhuma, 0},
    {u"fatia", u"fatias", u"", C::Contada, G::Nenhuma, 0},
    {u"pedaço", u"pedaços", u"", C::Contada, G::Nenhuma, 0},
    {u"pitada", u"pitadas", u"", C::Contada, G::Nenhuma, 0},
    {u"punhado", u"punhados", u"", C::Contada, G::Nenhuma, 0},
    {u"unidade", u"unidades", u"un|un.|und|und.", C::Contada, G::Nenhuma, 0},
    {u"dúzia", u"dúzias", u"", C::Contada, G::Nenhuma, 0},
};

// Words with two genders need both forms, as each is matched as a whole word. "meia xícara" gives
// 0.5 * 240 = 120 ml.
constexpr PalavraNumero kPalavrasNumero[] = {
    {u"um", 1},   {u"uma", 1},    {u"meio", 0.5}, {u"meia", 0.5}, {u"dois", 2}, {u"duas", 2},
    {u"três", 3}, {u"quatro", 4}, {u"cinco", 5},  {u"seis", 6},   {u"sete", 7}, {u"oito", 8},
    {u"nove", 9}, {u"dez", 10},   {u"onze", 11},  {u"doze", 12},
};

// "um pouco" and "um pouquinho" begin with "um", which the number words give as 1, so these
// phrases have to take precedence or "um pouco de sal" would become one of something.
constexpr std::u16string_view kMarcasSemQuantidade[] = {
    u"a gosto",       u"q.b.",           u"qb",           u"quanto baste",  u"para untar",
    u"para fritar",   u"para polvilhar", u"para decorar", u"para servir",   u"opcional",
    u"um pouco",      u"um pouquinho",   u"para regar",   u"para pincelar", u"para finalizar",
    u"para enfeitar",
};

// Gender and number are spelled out because the forms are compared as they stand. "bem cheia"
// needs its own entry, since text that starts with "bem" does not start with "cheia".
constexpr std::u16string_view kModificadoresUnidade[] = {
    u"rasa",      u"rasas",    u"cheia",     u"cheias",  u"bem cheia", u"bem cheias", u"generosa",
    u"generosas", u"nivelada", u"niveladas", u"pequena", u"pequenas",  u"pequeno",    u"pequenos",
    u"grande",    u"grandes",  u"média",     u"médias",  u"médio",     u"médios",
};

}  // namespace

// The span takes its length from the array, so a new entry reaches callers with no change here;
// the same holds for the three functions below.
std::span<const std::u16string_view> TabelaModificadoresUnidade() {
    return kModificadoresUnidade;
}

std::span<const UnidadeMedida> TabelaUnidades() {
    return kUnidades;
}

std::span<const PalavraNumero> TabelaPalavrasNumero() {
    return kPalavrasNumero;
}

std::span<const std::u16string_view> TabelaMarcasSemQuantidade() {
    return kMarcasSemQuantidade;
}

}  // namespace panelora
