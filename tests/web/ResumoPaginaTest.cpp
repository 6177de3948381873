/*
 * Checks ResumoPagina, which either cuts a page down to a shorter one or returns nothing, so that
 * the page goes to the whole parse. The first test runs it over the HTML fixtures on disk and
 * hands each cut to ConfereResumo, which parses page and cut with ArvorePagina and compares what
 * the two trees collected. The second uses short snippets to mark where refusing ends and cutting
 * begins.
 */
#include "support/ArquivosTeste.h"
#include "web/ArvorePagina.h"
#include "web/ResumoPagina.h"

#include <QDir>

#include <gtest/gtest.h>

namespace panelora {
namespace {

QByteArray Pagina(const QString& nome) {
    return teste::BytesArquivo(QStringLiteral(PAGINAS_TESTE "/") + nome);
}

// Whatever the page, a cut it gives must hold for the parser what the whole page holds.
void ConfereResumo(const QByteArray& pagina, const QByteArray& resumo, const QString& nome) {
    const ArvorePagina inteira(pagina);
    const ArvorePagina cortada(resumo);
    const ColetaPagina& esperada = inteira.Coleta();
    const ColetaPagina& achada = cortada.Coleta();
    // Microdata is not among the parts compared below, so a page with recipe items in its markup
    // must have been refused instead of cut.
    EXPECT_TRUE(esperada.itensReceita.empty()) << nome.toStdString();
    EXPECT_EQ(achada.blocosJson, esperada.blocosJson) << nome.toStdString();
    EXPECT_EQ(achada.nomeSite, esperada.nomeSite) << nome.toStdString();
    EXPECT_EQ(achada.canonico, esperada.canonico) << nome.toStdString();
    EXPECT_EQ(achada.ogUrl, esperada.ogUrl) << nome.toStdString();
    EXPECT_EQ(achada.salvoDe, esperada.salvoDe) << nome.toStdString();
}

TEST(ResumoPagina, HoldsWhatTheWholePageGivesTheJsonLdReading) {
    // Pages whose tree moves or hides elements are left to the whole parse.
    const QStringList recusadas = {u"microdados.html"_qs,      u"json_e_microdados.html"_qs,
                                   u"svg_com_html.html"_qs,    u"tabela.html"_qs,
                                   u"select_template.html"_qs, u"salvo_duas_vezes.html"_qs};
    // A new .html fixture joins the test by itself and is expected to be cut unless it is listed
    // above.
    const QStringList nomes = QDir(QStringLiteral(PAGINAS_TESTE)).entryList({u"*.html"_qs});
    // A wrong folder would give an empty list, and the loop below would then pass without checking
    // anything.
    ASSERT_GT(nomes.size(), recusadas.size());
    for (const QString& nome : nomes) {
        const QByteArray pagina = Pagina(nome);
        const std::optional<QByteArray> resumo = ResumoPagina(pagina);
        // Fails both ways: when a listed page is cut and when another one is refused.
        EXPECT_EQ(resumo.has_value(), !recusadas.contains(nome)) << nome.toStdString();
        if (resumo) ConfereResumo(pagina, *resumo, nome);
    }
}

TEST(ResumoPagina, LeavesToTheWholeParseWhatMovesOrHidesTheParts) {
    const char* const paginas[] = {
        "<template><script type=\"application/ld+json\">{}</script></template>",
        "<frameset><frame src=a></frameset>",
        "<math><mi>x</mi></math>",
        "<svg><a href=\"/\"><path/></a></svg>",
        "<svg><title><b>x</b></title></svg>",
        "<svg><path></div></svg>",
        "<svg></svg/><script type=\"application/ld+json\">{}</script>",
        "<svg></svg ><script type=\"application/ld+json\">{}</script>",
        "</><svg></svg><script type=\"application/ld+json\">{}</script>",
        "<table><tr><td><meta property=\"og:url\" content=\"https://a.example/\">",
        "<select><option>1<style>x</style></select>",
        "<span itemscope itemtype=\"https://schema.org/Recipe\">",
        "<span itemscope itemtype=\"https://schema.org/Reci&#112;e\">",
    };
    // Several snippets have a near twin in the accepted list below. A meta inside a table cell is
    // refused, one after the table's end is not; a style inside a select is refused, a script is
    // not; an itemtype of Recipe is refused, Person is not. In the last refused snippet &#112; is
    // the letter p, so the type reads as Recipe just once the entity is decoded.
    for (const char* pagina : paginas) EXPECT_FALSE(ResumoPagina(pagina).has_value()) << pagina;
    // Elsewhere the same elements are read where they stand.
    for (const char* pagina : {"<svg><g><path/></g><title>t</title></svg><p>",
                               "<table><tr><td>1</td></tr></table><meta name=a content=b>",
                               "<select><option>1</option><script></script></select><meta>",
                               "<span itemscope itemtype=\"https://schema.org/Person\">"})
        EXPECT_TRUE(ResumoPagina(pagina).has_value()) << pagina;
}

}  // namespace
}  // namespace panelora
