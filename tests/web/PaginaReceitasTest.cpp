/*
 * Feeds pages to LerPaginaReceitas and compares the recipes, notes, picture addresses and error
 * text that come back. Fixture files go through LerPagina, which passes along the address a page
 * was fetched from, or none for a saved page; Nomes then reduces the result to a list that the
 * table tests compare in one step. Where the exact bytes, the charset or the size matter, the
 * tests build the page in memory and call the reader directly. Nothing is shared between the
 * tests, so their order does not matter.
 */
#include "support/ArquivosTeste.h"
#include "web/PaginaReceitas.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

// An empty `endereco` stands for a page saved to disk, whose address can come just from its own
// markup. No charset is passed on, so a fixture has to be decoded from its bytes alone.
PaginaLida LerPagina(const char* nome, const QString& endereco = {}) {
    const QByteArray bytes =
        teste::BytesArquivo(QStringLiteral(PAGINAS_TESTE "/") + QString::fromLatin1(nome));
    // GoogleTest's ASSERT macros need a function returning void, so this is an EXPECT: an empty
    // fixture is reported by name and the reading still goes on with no bytes.
    EXPECT_FALSE(bytes.isEmpty()) << nome;
    return LerPaginaReceitas(bytes, endereco);
}

// Order and duplicates are kept, so comparing this list also checks how many recipes were found
// and in which order.
QStringList Nomes(const PaginaLida& pagina) {
    QStringList nomes;
    for (const ReceitaSchemaOrg& lida : pagina.receitas) nomes << lida.receita.nome;
    return nomes;
}

TEST(PaginaReceitas, FindsEveryRecipeInEachShapeOfPage) {
    const struct {
        const char* pagina;
        QStringList nomes;
    } casos[] = {
        {"topo.html", {u"Brigadeiro de Panela"_qs}},
        {"lista.html", {u"Arroz Carreteiro"_qs}},
        {"grafo.html", {u"Moqueca Baiana"_qs}},
        {"entidade_principal.html", {u"Feijão Tropeiro"_qs}},
        {"entidades.html", {u"Bolo de Cenoura & Chocolate da Vó"_qs}},
        {"bloco_quebrado.html", {u"Pudim de Leite"_qs}},
        {"microdados.html", {u"Cuscuz Paulista"_qs}},
        {"latin1.html", {u"Pão de Queijo Mineiro – o clássico"_qs}},
        {"duas_receitas.html", {u"Caipirinha"_qs, u"Caipiroska"_qs}},
        {"sem_receita.html", {}},
        {"receita.json", {u"Tapioca"_qs}},
    };
    for (const auto& caso : casos) {
        const PaginaLida pagina = LerPagina(caso.pagina);
        // Holding no recipe is not an error: sem_receita.html must give an empty list and an empty
        // `erro` alike.
        EXPECT_EQ(pagina.erro, QString()) << caso.pagina;
        EXPECT_EQ(Nomes(pagina), caso.nomes) << caso.pagina;
    }
}

// Pages whose JSON-LD, site name or address hides where a scan of the bytes that ignores
// the tokenizer's rules would go wrong: each reads as the whole page's tree says.
TEST(PaginaReceitas, ReadsOnlyWhatThePagesTreeHolds) {
    const struct {
        const char* pagina;
        QStringList nomes;
        // Compared whole, so {} demands that the recipe's origin be empty; it does not mean that
        // the row leaves the origin unchecked.
        QString origem;
        QString endereco;  // the end of the notes: the address the page names for itself
    } casos[] = {
        {"comentario_com_script.html", {u"Depois do comentario vazio"_qs}, u"Site Certo"_qs, {}},
        {"atributo_com_maior.html",
         {u"Fora do atributo"_qs},
         u"Cozinha > Sala"_qs,
         u"https://certo.example/receita"_qs},
        {"fecho_maiusculo.html", {u"Maiusculas"_qs, u"Misturadas"_qs, u"nao fecha"_qs}, {}, {}},
        {"script_escapado.html", {u"Depois do escape curto"_qs, u"Escape sem script"_qs}, {}, {}},
        {"script_grande_antes.html", {u"Depois do script grande"_qs}, {}, {}},
        {"texto_bruto.html",
         {u"Depois do textarea"_qs},
         u"noscript.example"_qs,
         u"https://noscript.example/r"_qs},
        {"svg.html", {u"Depois do SVG"_qs}, u"Site do SVG"_qs, {}},
        {"svg_com_html.html", {u"No foreignObject"_qs, u"Script SVG"_qs}, {}, {}},
        {"json_e_microdados.html", {u"Fora do item"_qs}, {}, {}},
        {"tabela.html",
         {u"Na div da tabela"_qs, u"Na tabela"_qs},
         u"tabela.example"_qs,
         u"https://tabela.example/"_qs},
        {"select_template.html", {u"Fora do template"_qs}, {}, {}},
        {"salvo_duas_vezes.html",
         {u"Salva"_qs},
         u"primeiro.example"_qs,
         u"https://primeiro.example/r"_qs},
        // A charset named past where browsers look for it is not heeded.
        {"charset_tardio.html", {u"Olá tardio"_qs}, {}, {}},
        {"fim_no_meio.html", {u"Antes do fim"_qs}, {}, {}},
    };
    for (const auto& caso : casos) {
        const PaginaLida pagina = LerPagina(caso.pagina);
        EXPECT_EQ(Nomes(pagina), caso.nomes) << caso.pagina;
        // Every recipe of a page must carry the same origin and address. A page that gave no
        // recipes would skip this loop, but the comparison of names above has failed by then.
        for (const ReceitaSchemaOrg& lida : pagina.receitas) {
            EXPECT_EQ(lida.receita.origem, caso.origem) << caso.pagina;
            // Every string ends with the empty one, so a row without an address puts no demand on
            // the notes here.
            EXPECT_TRUE(lida.receita.observacao.endsWith(caso.endereco))
                << caso.pagina << ": " << lida.receita.observacao.toStdString();
        }
    }
}

TEST(PaginaReceitas, ASavedPageTakesItsOwnAddressAndSiteName) {
    const PaginaLida pagina = LerPagina("topo.html");
    // An ASSERT, because front() on an empty list is undefined: the test has to stop here if
    // nothing was read.
    ASSERT_EQ(pagina.receitas.size(), 1u);
    const ReceitaSchemaOrg& lida = pagina.receitas.front();
    EXPECT_EQ(lida.receita.origem, u"Doces da Vila"_qs);
    EXPECT_EQ(lida.receita.porcoes, 20);
    EXPECT_EQ(lida.receita.preparo, u"30 minutos"_qs);
    // The page's address closes the notes on a line of its own, parted from the text by CRLF, the
    // same line end that separates the steps of `modo`.
    EXPECT_EQ(lida.receita.observacao,
              u"O doce de festa.\r\nhttps://docesdavila.example/receitas/brigadeiro"_qs);
    EXPECT_EQ(lida.figuras, QStringList{u"https://docesdavila.example/fotos/brigadeiro.jpg"_qs});
    EXPECT_EQ(lida.receita.ingredientes.size(), 3u);
    EXPECT_EQ(
        lida.receita.modo,
        u"Leve tudo ao fogo baixo, mexendo sempre.\r\nDesligue quando desgrudar do fundo."_qs);

    // Fetched, the page's real address wins, and the host names a site that gives no name.
    const PaginaLida baixada = LerPagina("lista.html", u"https://www.portal.example/arroz"_qs);
    EXPECT_EQ(baixada.receitas.front().receita.origem, u"Gaúcha"_qs);
    const PaginaLida semNome =
        LerPagina("entidade_principal.html", u"https://www.portal.example/f"_qs);
    EXPECT_EQ(semNome.receitas.front().receita.origem, u"portal.example"_qs);
    EXPECT_TRUE(
        semNome.receitas.front().receita.observacao.endsWith(u"https://www.portal.example/f"_qs));
}

TEST(PaginaReceitas, ReadsSectionsTimesAndCaloriesOfAGraph) {
    // The recipe is copied out, since the page returned by LerPagina is a temporary that dies at
    // the end of this statement; a reference into it would dangle.
    const Receita receita = LerPagina("grafo.html").receitas.front().receita;
    // Sections are flattened into the text: each section's name takes a line of its own just ahead
    // of its steps, so two sections with one and two steps give five lines.
    EXPECT_EQ(receita.modo,
              u"Tempero\r\nTempere o peixe com limão e sal.\r\nCozimento\r\n"
              u"Monte as camadas na panela de barro.\r\nCozinhe por 20 minutos."_qs);
    EXPECT_EQ(receita.preparo, u"1 hora e 20 minutos"_qs);
    EXPECT_EQ(receita.porcoes, 4);
    EXPECT_EQ(receita.classificacao, u"Peixes"_qs);
    EXPECT_EQ(receita.calorias, 420);
    EXPECT_EQ(receita.tipoCalorias, u"P"_qs);
}

TEST(PaginaReceitas, ToleratesEntitiesControlCharactersAndTrailingCommas) {
    const Receita receita = LerPagina("entidades.html").receitas.front().receita;
    // No address was passed in and the notes end with their own text, so a page without an address
    // must not gain an empty last line.
    EXPECT_EQ(receita.observacao, u"Fofinho & fácil. Receita da D'Ajuda"_qs);
    EXPECT_EQ(receita.modo,
              u"Bata tudo no liquidificador.\r\nAsse em forno m'edio por 40 minutos."_qs);
    EXPECT_EQ(receita.porcoes, 8);
    ASSERT_EQ(receita.ingredientes.size(), 2u);
    // TextoLinha gives the ingredient back as one text, so this holds however the reader divided
    // the line into its parts.
    EXPECT_EQ(TextoLinha(receita.ingredientes[1]), u"2 xícaras (chá) de açúcar"_qs);
}

TEST(PaginaReceitas, ReadsMicrodataWhenNoJsonLdHoldsARecipe) {
    const PaginaLida pagina = LerPagina("microdados.html", u"https://portal.example/cuscuz/"_qs);
    ASSERT_EQ(pagina.receitas.size(), 1u);
    const ReceitaSchemaOrg& lida = pagina.receitas.front();
    EXPECT_EQ(lida.receita.classificacao, u"Salgados"_qs);
    EXPECT_EQ(lida.receita.preparo, u"1 hora e 10 minutos"_qs);
    EXPECT_EQ(lida.receita.porcoes, 10);
    EXPECT_EQ(lida.receita.calorias, 310);
    EXPECT_EQ(lida.receita.modo, u"Refogue o tomate.\r\nJunte a farinha."_qs);
    ASSERT_EQ(lida.receita.ingredientes.size(), 2u);
    EXPECT_EQ(TextoLinha(lida.receita.ingredientes[0]), u"2 xícaras de farinha de milho"_qs);
    EXPECT_EQ(lida.figuras, QStringList{u"https://portal.example/cuscuz/img/cuscuz.jpg"_qs});
}

TEST(PaginaReceitas, ReadsEachPageInTheEncodingItDeclares) {
    const struct {
        // Raw bytes, not text. The first literal is broken after \x93 because the "f" of "forte"
        // is a hex digit and would be taken into the escape.
        QByteArray pagina;
        QString charset;
        const char16_t* nome;
    } casos[] = {
        {"<meta charset=\"windows-1252\"><script type=\"application/ld+json\">"
         "{\"@type\":\"Recipe\",\"name\":\"Caf\xe9 \x93"
         "forte\x94\"}</script>",
         {},
         u"Café “forte”"},
        {"<meta charset=\"utf-8\"><script type=\"application/ld+json\">"
         "{\"@type\":\"Recipe\",\"name\":\"Caf\xc3\xa9\"}</script>",
         {},
         u"Café"},
        {"<script "
         "type=\"application/ld+json\">{\"@type\":\"Recipe\",\"name\":\"Caf\xe9\"}</script>",
         u"ISO-8859-1"_qs, u"Café"},
        {"<script "
         "type=\"application/ld+json\">{\"@type\":\"Recipe\",\"name\":\"Caf\xe9\"}</script>",
         {},
         u"Café"},
        {"\xef\xbb\xbf<meta charset=\"iso-8859-1\"><script type=\"application/ld+json\">"
         "{\"@type\":\"Recipe\",\"name\":\"Caf\xc3\xa9\"}</script>",
         {},
         u"Café"},
    };
    // The rows rank the sources of the encoding. Bytes 0x93 and 0x94 must become curly quotes, as
    // windows-1252 has them. With no declaration at all, a lone 0xE9, which is not valid UTF-8,
    // still reads as é. In the last row the UTF-8 byte order mark beats the meta tag: C3 A9 is é,
    // not the two characters ISO-8859-1 would make of it.
    for (const auto& caso : casos) {
        const PaginaLida pagina = LerPaginaReceitas(caso.pagina, {}, caso.charset);
        ASSERT_EQ(pagina.receitas.size(), 1u) << caso.pagina.constData();
        EXPECT_EQ(pagina.receitas.front().receita.nome, QString::fromUtf16(caso.nome));
    }
}

TEST(PaginaReceitas, RefusesWhatIsNoPage) {
    const struct {
        // The PNG header is built with its length, 8 + 4 + 4 = 16 bytes, because a plain literal
        // would end at its first zero byte.
        QByteArray bytes;
        const char16_t* erro;
    } casos[] = {
        {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), u"Não é uma página da web."},
        {"   \n", u"Não é uma página da web."},
        {"{\"@type\": \"Recipe\", \"name\": ", u"O arquivo JSON está danificado."},
        {QByteArray(kTamanhoMaximoPagina + 1, ' '), u"A página passa de 20 MB."},
    };
    for (const auto& caso : casos) {
        const PaginaLida pagina = LerPaginaReceitas(caso.bytes, {});
        // The last row is nothing but spaces, like the second, yet expects the message about size:
        // the length has to be judged before the content.
        EXPECT_EQ(pagina.erro, QString::fromUtf16(caso.erro));
        EXPECT_TRUE(pagina.receitas.empty());
    }
}

// Markup that never ends, or a comment end that never comes, read in one pass, not once for
// each tag or comment.
TEST(PaginaReceitas, ReadsPagesOfEndlessMarkupInOnePass) {
    // No clock is read here. Scanning to the end from each of the million "<a" would cost about
    // 10^12 byte steps, so a reader that did so would show as a test that seems to hang.
    const QByteArray bloco =
        "<script type=\"application/ld+json\">{\"@type\":\"Recipe\",\"name\":\"Longa\"}</script>";
    for (const QByteArray& resto :
         {QByteArray("<!--x-->").repeated(300000), QByteArray("<a").repeated(1000000)})
        EXPECT_EQ(Nomes(LerPaginaReceitas(bloco + resto, {})), QStringList{u"Longa"_qs});
}

// Depth that would overflow a recursive reader: refused or read, never a crash.
TEST(PaginaReceitas, SurvivesDeepNesting) {
    const qsizetype profundidade = 100000;
    const QByteArray json = "<script type=\"application/ld+json\">" +
                            QByteArray(profundidade, '[') + QByteArray(profundidade, ']') +
                            "</script><script type=\"application/ld+json\">"
                            "{\"@type\":\"Recipe\",\"name\":\"Fundo\"}</script>";
    // The first block is 100000 arrays deep and yields no recipe, but it must not cost the page
    // the ordinary block after it.
    EXPECT_EQ(Nomes(LerPaginaReceitas(json, {})), QStringList{u"Fundo"_qs});
    // Input that starts with a brace is taken as JSON, so this depth meets the JSON reader
    // directly and gets its error, not the one about nested elements.
    EXPECT_EQ(LerPaginaReceitas(QByteArray(profundidade, '{'), {}).erro,
              u"O arquivo JSON está danificado."_qs);
    const QByteArray divs = QByteArray("<div itemscope itemtype=\"https://schema.org/Recipe\">") +
                            QByteArray("<div itemprop=\"name\">").repeated(profundidade) + "X";
    // None of the divs is closed, so 100001 of them are open at once when the text is reached.
    EXPECT_EQ(LerPaginaReceitas(divs, {}).erro, u"A página tem elementos aninhados demais."_qs);
    // A script's end tag in capitals still ends it, so the depth after it is counted.
    EXPECT_EQ(LerPaginaReceitas("<SCRIPT>var x;</SCRIPT>" + divs, {}).erro,
              u"A página tem elementos aninhados demais."_qs);
    // Unclosed paragraphs and line breaks close themselves: a long page is no deep one.
    const QByteArray longa = QByteArray("<p>Linha<br><img src=x>").repeated(profundidade) +
                             "<script type=\"application/ld+json\">"
                             "{\"@type\":\"Recipe\",\"name\":\"Longa\"}</script>";
    // The limit has to count elements open at the same time, not tags: these 300000 start tags
    // pass where the 100001 nested divs were refused.
    EXPECT_EQ(Nomes(LerPaginaReceitas(longa, {})), QStringList{u"Longa"_qs});
}

}  // namespace
}  // namespace panelora
