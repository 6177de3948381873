/*
 * Table-driven tests for the helpers that read what the site sends: the lines of its index, the
 * file name in an index line and the banner name in a page. Each row pairs an input with the exact
 * answer, and a refused name comes back as an empty string. The last test covers the site address,
 * which an environment variable replaces.
 */
#include "mainwindow/EnderecoSite.h"
#include "mainwindow/IndicePagina.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

// No value and an empty list differ: without the exact first line index.file the answer is
// std::nullopt, while index.file alone gives an empty list. A tail without CR LF is dropped, so an
// index cut short inside its last address yields one address fewer, not a broken one.
TEST(LinhasIndicePagina, KeepsTheLinesEndedByCrLfAfterTheFirst) {
    const struct {
        const char* nome;
        QByteArray indice;
        std::optional<QStringList> linhas;
    } casos[] = {
        {"page and two pictures",
         "index.file\r\nhttp://s/p.htm\r\nhttp://s/a.gif\r\nhttp://s/b.jpg\r\n",
         QStringList{u"http://s/p.htm"_qs, u"http://s/a.gif"_qs, u"http://s/b.jpg"_qs}},
        {"last line without CR LF", "index.file\r\nhttp://s/p.htm\r\nhttp://s/a.gif",
         QStringList{u"http://s/p.htm"_qs}},
        {"bare LF is no line break", "index.file\r\nhttp://s/p.htm\nhttp://s/a.gif\r\n",
         QStringList{u"http://s/p.htm\nhttp://s/a.gif"_qs}},
        {"first line alone", "index.file\r\n", QStringList{}},
        {"first line without CR LF", "index.file", QStringList{}},
        {"empty line fetched as given", "index.file\r\n\r\n", QStringList{u""_qs}},
        {"error page", "<html>404</html>\r\nhttp://s/p.htm\r\n", std::nullopt},
        {"first line with a space", "index.file \r\nhttp://s/p.htm\r\n", std::nullopt},
        {"first line in capitals", "INDEX.FILE\r\nhttp://s/p.htm\r\n", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(LinhasIndicePagina(caso.indice), caso.linhas) << caso.nome;
}

// The byte E1 is á in Latin-1; decoded as UTF-8 it would be an incomplete sequence and the letter
// would be lost.
TEST(LinhasIndicePagina, ReadsOneByteAsOneCharacter) {
    EXPECT_EQ(LinhasIndicePagina("index.file\r\nhttp://s/p\xe1gina.htm\r\n"),
              QStringList{u"http://s/página.htm"_qs});
}

// The dot names, a backslash, a colon or a control character give an empty name, yet dots inside a
// name, as in a..b, are allowed.
TEST(NomeArquivoItem, IsThePlainNameAfterTheLastSlash) {
    const struct {
        const char16_t* linha;
        const char16_t* nome;
    } casos[] = {
        {u"http://s/panelora/img/foto.gif", u"foto.gif"},
        {u"foto.gif", u"foto.gif"},
        {u"http://s/dir/", u""},
        {u"http://s/..", u""},
        {u"http://s/.", u""},
        {u"http://s/a..b", u"a..b"},
        {u"http://s/x\\..\\..\\fora.txt", u""},
        {u"http://s/c:fora.txt", u""},
        {u"http://s/nome\tcom.tab", u""},
        {u"http://s/nome\u0001.gif", u""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(NomeArquivoItem(QString::fromUtf16(caso.linha)), QString::fromUtf16(caso.nome))
            << QString::fromUtf16(caso.linha).toStdString();
}

// bnrvtl0001.gif is exactly 14 characters, so the cut ends before the quote; a page that ends
// sooner gives what is left.
TEST(NomeBanner, IsTheFourteenCharactersFromTheFirstMark) {
    const struct {
        QByteArray pagina;
        const char16_t* nome;
    } casos[] = {
        {"<img src=\"bnrvtl0001.gif\"> bnrvtl0002.gif", u"bnrvtl0001.gif"},
        {"...bnrvtl01", u"bnrvtl01"},
        {"<p>sem faixa</p>", u""},
        {"bnrvtl/../../x", u""},
        {"bnrvtl\\..\\a.gif", u""},
        {"bnrvtlc:\\a.gif", u""},
        {"<a>bnrvtl1\r\n.gif", u""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(NomeBanner(caso.pagina), QString::fromUtf16(caso.nome)) << caso.pagina.data();
}

TEST(EnderecoSite, TheEnvironmentReplacesTheBuiltInAddress) {
    qputenv("PANELORA_SITE", "http://127.0.0.1:8080");
    EXPECT_EQ(EnderecoSite(), u"http://127.0.0.1:8080"_qs);
    EXPECT_EQ(PastaSite(EnderecoSite()), u"http://127.0.0.1:8080/panelora/"_qs);
    // Unset first, so that the next reads get the built-in address.
    qunsetenv("PANELORA_SITE");
    EXPECT_TRUE(EnderecoSite().startsWith(u"http"_qs));
    EXPECT_NE(EnderecoSite(), u"http://127.0.0.1:8080"_qs);
}

}  // namespace
}  // namespace panelora
