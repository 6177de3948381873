#include "livro/TextoSemCaixa.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

// "ab\u0301" against "Áb": a trailing mark adds nothing to the key, so the accent on Á decides.
TEST(CompararSemCaixa, IgnoresCaseButNotAccents) {
    // An accented letter sorts between its plain letter and the next one: "pão" comes after "Pao",
    // but "Ábacaxi" still comes before "b", which plain code point order would not give.
    const struct {
        const char* a;
        const char* b;
        int esperado;
    } casos[] = {
        {"Çá", "çÁ", 0},           {"BOLO", "bolo", 0},    {"ca", "çá", -1},
        {"Ábacaxi", "abacate", 1}, {"Ábacaxi", "b", -1},   {"", "a", -1},
        {"abc", "ab", 1},          {"pão", "Pao", 1},      {"Pão de", "pao", 1},
        {"ŒUF", "œuf", 0},         {"ab\u0301", "Áb", -1},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(CompararSemCaixa(std::string_view(c.a), std::string_view(c.b)), c.esperado)
            << c.a << " vs " << c.b;
        // Negating works only because the result is exactly -1, 0 or 1, not just any number of the
        // right sign.
        EXPECT_EQ(CompararSemCaixa(std::string_view(c.b), std::string_view(c.a)), -c.esperado);
    }
}

// The UTF-8 comparison takes shortcuts over plain ASCII and Latin-1; after a shared start of
// any ASCII or Latin-1 character, it must still order as the QString rules do.
TEST(CompararSemCaixa, UTF8OrdersAsTheFullRulesAfterASharedStart) {
    const char* const finais[][2] = {{"a", "B"}, {"á", "a"}, {"ß", "ss"}, {"ǅ", "a"}, {"", "a"}};
    for (char32_t c = 1; c < 0x100; ++c) {
        for (const auto& f : finais) {
            const QByteArray inicio = QByteArray("x") + QString::fromUcs4(&c, 1).toUtf8();
            const QByteArray a = inicio + f[0];
            const QByteArray b = inicio + f[1];
            SCOPED_TRACE(static_cast<unsigned>(c));
            EXPECT_EQ(CompararSemCaixa(std::string_view(a.constData(), a.size()),
                                       std::string_view(b.constData(), b.size())),
                      CompararSemCaixa(QString::fromUtf8(a), QString::fromUtf8(b)));
        }
    }
}

// "ſ" folds to "s": text beyond Latin-1 is still found.
// Folding as it goes must order exactly as folding whole copies does, pairs included.
TEST(CompararDobrado, OrdersAsFoldedCopiesDo) {
    // The table holds no expected results: they are computed from toCaseFolded, so Qt decides rows
    // such as "ß" against "SS". The last rows hold letters that take two UTF-16 units each, where
    // folding a single unit would go wrong.
    const char* const casos[][2] = {
        {"caju", "Caju"}, {"CAJU", "caju"}, {"Ção", "ção"}, {"ab", "abc"},
        {"Abc", "ab"},    {"ǅ", "ǆ"},       {"ß", "SS"},    {"é", "É"},
        {"𝐀a", "𝐀A"},     {"𐐀", "𐐨"},       {"a𐐀", "A𐐨b"},  {"", "a"},
    };
    // QString::compare promises only a sign, so its result is reduced to -1, 0 or 1 before
    // comparing.
    const auto sinal = [](int v) { return (v > 0) - (v < 0); };
    for (const auto& c : casos) {
        const QString a = QString::fromUtf8(c[0]);
        const QString b = QString::fromUtf8(c[1]);
        SCOPED_TRACE(std::string(c[0]) + " / " + c[1]);
        EXPECT_EQ(CompararDobrado(a, b), sinal(a.toCaseFolded().compare(b.toCaseFolded())));
        EXPECT_EQ(CompararDobrado(b, a), -CompararDobrado(a, b));
    }
}

TEST(CorrespondeLike, WildcardsEscapeAndCase) {
    // An escape of 0 means the pattern has none. "%ca" against "Canjica" needs a retry: taking the
    // first "ca" leaves "njica" over, so the match must move on to the last one. With a backslash
    // as escape, "50\%" accepts only a real percent sign and refuses "500".
    const struct {
        const char* padrao;
        const char* texto;
        char32_t escape;
        bool esperado;
    } casos[] = {
        {"%", "", 0, true},
        {"ca%", "Canjica", 0, true},
        {"%ca%", "Bolo de CACAU", 0, true},
        {"%ca", "Canjica", 0, true},
        {"pão%", "PÃO DE QUEIJO", 0, true},
        {"pao%", "PÃO DE QUEIJO", 0, false},
        {"_ão", "PÃO", 0, true},
        {"a_c", "abbc", 0, false},
        {"%a%b%c%", "xxaxxbxxcxx", 0, true},
        {"50\\%", "50%", U'\\', true},
        {"50\\%", "500", U'\\', false},
        {"a\\_b", "a_b", U'\\', true},
        {"a\\_b", "axb", U'\\', false},
        {"%%%", "qualquer", 0, true},
        {"abc", "ab", 0, false},
        {"%ção", "AÇÃO", 0, true},
        {"%sopa%", "Caldo ſopa", 0, true},
        {"%ÿ%", "Ÿ", 0, true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CorrespondeLike(c.padrao, c.texto, c.escape), c.esperado)
            << c.padrao << " ~ " << c.texto;
}

}  // namespace
}  // namespace panelora
