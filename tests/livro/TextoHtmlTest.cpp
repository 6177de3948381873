/*
 * Table tests for turning text taken from web pages into the book's own. LinhasTextoHtml strips an
 * HTML text down to its plain lines, while MinutosTexto reads a duration as whole minutes and
 * TextoMinutos writes those minutes out in Portuguese. The duration test also sends its minutes
 * through DuracaoIso and back. The rows share no state, and a failing one prints its input.
 */
#include "livro/DuracaoIso.h"
#include "livro/TextoHtml.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

// Entities are decoded repeatedly: "&amp;eacute;" ends as "é", and an escaped "&lt;li&gt;" still
// splits lines like a real tag. Control characters and soft hyphens vanish, runs of blanks shrink
// to one space and empty lines give no entry. An unknown entity, a lone "<" and references to NUL
// or a surrogate stay as written.
TEST(TextoHtml, ReadsWhatPagesPutInsideTheirTexts) {
    const struct {
        const char16_t* texto;
        QStringList linhas;
    } casos[] = {
        {u"P&atilde;o de a&ccedil;&uacute;car &amp; mel", {u"Pão de açúcar & mel"_qs}},
        {u"Receita da v&oacute; D&#39;Ajuda &#x2013; f&aacute;cil",
         {u"Receita da vó D'Ajuda – fácil"_qs}},
        {u"Bolo &amp;amp; caf&amp;eacute; &amp;#39;top&amp;#39;", {u"Bolo & café 'top'"_qs}},
        {u"<p>Bata os ovos.</p><p>Junte o <b>açúcar</b>.<br>Asse.</p>",
         {u"Bata os ovos."_qs, u"Junte o açúcar."_qs, u"Asse."_qs}},
        {u"&lt;li&gt;Um&lt;/li&gt;&lt;li&gt;Dois&lt;/li&gt;", {u"Um"_qs, u"Dois"_qs}},
        {u"  Misture\t\u0007bem \u00A0 a massa\r\n\r\n\u00ADSirva  ",
         {u"Misture bem a massa"_qs, u"Sirva"_qs}},
        {u"5 < 10 e 3 > 2, &naoexiste; & fim &#0; &#xD800;",
         {u"5 < 10 e 3 > 2, &naoexiste; & fim &#0; &#xD800;"_qs}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(LinhasTextoHtml(QString::fromUtf16(caso.texto)), caso.linhas)
            << QString::fromUtf16(caso.texto).toStdString();
}

// Days count as 1440 minutes, so P1DT2H5M is 1440 + 120 + 5 = 1565. PT1M30S rounds to 2, yet
// seconds alone, years and a number without a unit are refused.
TEST(DuracaoIso, TurnsDurationsIntoTheBooksWordsAndBack) {
    const struct {
        const char16_t* texto;
        std::optional<qint64> minutos;
        const char16_t* palavras;
    } casos[] = {
        {u"PT1H20M", 80, u"1 hora e 20 minutos"},
        {u"PT90M", 90, u"1 hora e 30 minutos"},
        {u"P0DT0H45M", 45, u"45 minutos"},
        {u"PT2H", 120, u"2 horas"},
        {u"P1DT2H5M", 1565, u"1 dia, 2 horas e 5 minutos"},
        {u"PT1M30S", 2, u"2 minutos"},
        {u"1 hora e 20 minutos", 80, u"1 hora e 20 minutos"},
        {u"40 min", 40, u"40 minutos"},
        {u"1h30", 90, u"1 hora e 30 minutos"},
        {u"2 horas", 120, u"2 horas"},
        {u"1 hour 5 minutes", 65, u"1 hora e 5 minutos"},
        {u"P1Y", std::nullopt, u""},
        {u"PT", std::nullopt, u""},
        {u"rápido", std::nullopt, u""},
        {u"20 segundos", std::nullopt, u""},
        {u"40", std::nullopt, u""},
    };
    for (const auto& caso : casos) {
        const std::optional<qint64> minutos = MinutosTexto(QString::fromUtf16(caso.texto));
        EXPECT_EQ(minutos, caso.minutos) << QString::fromUtf16(caso.texto).toStdString();
        // Refused rows pass 0 here and expect an empty text, so zero minutes must produce no
        // words.
        EXPECT_EQ(TextoMinutos(minutos.value_or(0)), QString::fromUtf16(caso.palavras));
        if (minutos) {
            // Minutes are compared, not text, because several spellings such as PT90M and "1h30"
            // share one value.
            EXPECT_EQ(MinutosDuracaoIso(DuracaoIso(*minutos)), minutos);
        }
    }
}

}  // namespace
}  // namespace panelora
