/*
 * Tests how numbers and line breaks pass between the form's fields and the book. LerNumeroCampo
 * reads typed text, EscreverNumeroCampo writes a number with the user's separator, and the two
 * Quebras functions convert line endings in opposite directions. They are free functions tested on
 * fixed values, with nothing shared.
 */
#include "livro/ValoresCampos.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

TEST(LerNumeroCampo, TakesNumbersWrittenWithEitherSeparator) {
    const struct {
        const char* texto;
        QChar separador;
        std::optional<double> numero;
    } casos[] = {
        {"", u',', 0.0},
        {"   ", u',', 0.0},
        {" 8 ", u',', 8.0},
        {"1,5", u',', 1.5},
        {"-3", u',', -3.0},
        {",5", u',', 0.5},
        {"5,", u',', 5.0},
        {"1.5", u'.', 1.5},
        {"1.5", u',', 1.5},
        {"1,5", u'.', 1.5},
        {"1.2,3", u',', std::nullopt},
        {"--3", u',', std::nullopt},
        {"3-", u',', std::nullopt},
        {"1,2,3", u',', std::nullopt},
        {"doze", u',', std::nullopt},
        {"-", u',', std::nullopt},
        {"1 000", u',', std::nullopt},
        {"\u0661", u',', std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LerNumeroCampo(QString::fromUtf8(c.texto), c.separador), c.numero)
            << c.texto << " with " << c.separador.toLatin1();
}

// Zero and no value both show as an empty field, so reading that field back gives 0 for either.
TEST(EscreverNumeroCampo, ShowsNothingForZeroAndTheUsersSeparatorInFractions) {
    EXPECT_EQ(EscreverNumeroCampo(std::nullopt, u','), QString());
    EXPECT_EQ(EscreverNumeroCampo(0, u','), QString());
    EXPECT_EQ(EscreverNumeroCampo(0.0, u','), QString());
    EXPECT_EQ(EscreverNumeroCampo(250, u','), QStringLiteral("250"));
    EXPECT_EQ(EscreverNumeroCampo(-3, u','), QStringLiteral("-3"));
    EXPECT_EQ(EscreverNumeroCampo(1.5, u','), QStringLiteral("1,5"));
    EXPECT_EQ(EscreverNumeroCampo(1.5, u'.'), QStringLiteral("1.5"));
}

// The input mixes both endings: the CR LF already there must stay as it is and not become CR CR
// LF.
TEST(QuebrasDeLinha, TheBookHoldsCrLfAndTheFieldsLf) {
    EXPECT_EQ(QuebrasParaBanco(QStringLiteral("a\nb\r\nc\n")), QStringLiteral("a\r\nb\r\nc\r\n"));
    EXPECT_EQ(QuebrasParaCampo(QStringLiteral("a\r\nb\r\n")), QStringLiteral("a\nb\n"));
}

}  // namespace
}  // namespace panelora
