/*
 * Checks the justified text printer through the calls it leaves on a recording surface, so no
 * pixels are compared. A table of cases gives text, top and limit; one test draws them, turns the
 * recorded prints into pieces and compares these, the returned flag, the leftover text and the
 * final position. Another draws a long text whole and then page by page, handing the rest left by
 * one call to the next, and expects the same pieces both ways.
 */
#include "render/ImpressaoGrafica.h"
#include "render/SuperficieGravadora.h"

#include <gtest/gtest.h>

#include <vector>

namespace panelora {
namespace {

// Characters 1 mm wide, lines 2 mm high, a band 10 characters wide.
constexpr double kEsquerda = 2;
constexpr double kDireita = 12;
constexpr double kLargura = 1;
constexpr double kAltura = 2;

// The fixed 1 mm cell makes an expected x a plain sum: a piece of n characters ends n mm right of
// its start.
SuperficieGravadora NovaSuperficie() {
    return SuperficieGravadora({100, 100}, {kLargura, kAltura}, ModoEscala::Milimetros);
}

struct Peca {
    QString texto;
    double x;
    double y;
};

// The pieces drawn, each where it began.
std::vector<Peca> Pecas(const SuperficieGravadora& superficie) {
    std::vector<Peca> pecas;
    for (const ChamadaGravada& c : superficie.Impressoes())
        pecas.push_back({c.texto, c.inicio.x(), c.inicio.y()});
    return pecas;
}

void CompararPecas(const std::vector<Peca>& obtidas, const std::vector<Peca>& esperadas) {
    // The loop indexes both lists by the length of the first, so the sizes must match before it.
    // This ASSERT leaves just this function; a caller that goes on has to check for the fatal
    // failure itself.
    ASSERT_EQ(obtidas.size(), esperadas.size());
    for (size_t i = 0; i < obtidas.size(); ++i) {
        EXPECT_EQ(obtidas[i].texto, esperadas[i].texto) << "piece " << i;
        EXPECT_DOUBLE_EQ(obtidas[i].x, esperadas[i].x) << "piece " << i;
        EXPECT_DOUBLE_EQ(obtidas[i].y, esperadas[i].y) << "piece " << i;
    }
}

struct Caso {
    const char* nome;
    QString texto;
    double topo;
    // With a top of 5 and a limit of 10, lines go at 5, 7 and 9. The third ends at 11, past the
    // limit, yet is drawn whole before the drawing stops.
    double limite;
    // Must hold at least one piece, as the test reads the last; empty text counts as one empty
    // piece. Gaps share the spare width: "ab cd efg" fills 9 of 10 mm, so its two gaps get 0.5
    // each and "cd " starts at 2 + 3 + 0.5 = 5.5.
    std::vector<Peca> pecas;
    bool completo;
    QString resto;  // what the text holds after an incomplete drawing
};

// Pieces are word + space, so a justified line's pieces start where the previous one ended
// plus the gap, and its last one ends at the right edge (12).
const Caso kCasos[] = {
    {"empty text", u""_qs, 5, 1000, {{u""_qs, 2, 5}}, true, {}},
    {"empty text below the limit", u""_qs, 50, 10, {{u""_qs, 2, 50}}, true, {}},
    {"one line", u"Bolo bom"_qs, 5, 1000, {{u"Bolo bom"_qs, 2, 5}}, true, {}},
    {"justified paragraph",
     u"ab cd efg hi jklm nop q"_qs,
     5,
     1000,
     {{u"ab "_qs, 2, 5},
      {u"cd "_qs, 5.5, 5},
      {u"efg"_qs, 9, 5},
      {u"hi "_qs, 2, 7},
      {u"jklm"_qs, 8, 7},
      {u"nop q"_qs, 2, 9}},
     true,
     {}},
    {"CR LF at the end", u"Bolo bom\r\n"_qs, 5, 1000, {{u"Bolo bom"_qs, 2, 5}}, true, {}},
    {"two paragraphs",
     u"Bolo\r\nde milho"_qs,
     5,
     1000,
     {{u"Bolo"_qs, 2, 5}, {u"de milho"_qs, 2, 7}},
     true,
     {}},
    {"two CR LF make an empty line",
     u"Bolo\r\n\r\nfim"_qs,
     5,
     1000,
     {{u"Bolo"_qs, 2, 5}, {u""_qs, 2, 7}, {u"fim"_qs, 2, 9}},
     true,
     {}},
    {"a space overflows",
     u"abcd efghi jk"_qs,
     5,
     1000,
     {{u"abcd "_qs, 2, 5}, {u"efghi"_qs, 7, 5}, {u"jk"_qs, 2, 7}},
     true,
     {}},
    {"the limit hands back the rest after the break space",
     u"aaaa bbbb cccc dddd eeee ffff gggg hhhh"_qs,
     5,
     10,
     {{u"aaaa "_qs, 2, 5},
      {u"bbbb"_qs, 8, 5},
      {u"cccc "_qs, 2, 7},
      {u"dddd"_qs, 8, 7},
      {u"eeee "_qs, 2, 9},
      {u"ffff"_qs, 8, 9}},
     false,
     u"gggg hhhh"_qs},
    {"the rest loses its leading control characters",
     u"aaaa\r\nbbbb\r\ncccc\r\n\r\n\tdddd"_qs,
     5,
     10,
     {{u"aaaa"_qs, 2, 5}, {u"bbbb"_qs, 2, 7}, {u"cccc"_qs, 2, 9}},
     false,
     u"dddd"_qs},
    {"a rest of control characters counts as drawn",
     u"aaaa\r\nbbbb\r\ncccc\r\n\r\n"_qs,
     5,
     10,
     {{u"aaaa"_qs, 2, 5}, {u"bbbb"_qs, 2, 7}, {u"cccc"_qs, 2, 9}},
     true,
     {}},
    {"a break on the last character",
     u"aa bb ccccc"_qs,
     5,
     1000,
     {{u"aa "_qs, 2, 5}, {u"bb"_qs, 10, 5}, {u"ccccc"_qs, 2, 7}},
     true,
     {}},
    {"a break on the last character after a double space",
     u"aaaa bbbb  cc dddddddd"_qs,
     5,
     1000,
     {{u"aaaa "_qs, 2, 5}, {u"bbbb"_qs, 8, 5}, {u"cc"_qs, 2, 7}, {u"dddddddd"_qs, 2, 9}},
     true,
     {}},
    {"a word wider than the band is cut at the edge",
     u"abcdefghijklmn op qrstu"_qs,
     5,
     1000,
     {{u"abcdefghij"_qs, 2, 5}, {u"klmn "_qs, 2, 7}, {u"op"_qs, 10, 7}, {u"qrstu"_qs, 2, 9}},
     true,
     {}},
    {"a line broken before a tab keeps the space it broke at",
     u"aaaaaaaa \tbb cc dddddddd"_qs,
     5,
     1000,
     {{u"aaaaaaaa"_qs, 2, 5},
      {u" "_qs, 2, 7},
      {u"\tbb "_qs, 4.5, 7},
      {u"cc"_qs, 10, 7},
      {u"dddddddd"_qs, 2, 9}},
     true,
     {}},
    {"an indented paragraph still reaches the right edge",
     u"ab\r\n cd ef ghijk"_qs,
     5,
     1000,
     {{u"ab"_qs, 2, 5}, {u"cd "_qs, 2, 7}, {u"ef"_qs, 10, 7}, {u"ghijk"_qs, 2, 9}},
     true,
     {}},
};

TEST(ImprimirTextoJustificado, DrawsEachCaseAndLeavesThePositionAfterItsLastPiece) {
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(caso.nome);
        SuperficieGravadora superficie = NovaSuperficie();
        // A copy, because the call changes its argument to the undrawn rest and the table is
        // const.
        QString texto = caso.texto;

        const bool completo = ImprimirTextoJustificado(superficie, caso.topo, kEsquerda, kDireita,
                                                       caso.limite, texto);

        EXPECT_EQ(completo, caso.completo);
        if (!completo) {
            EXPECT_EQ(texto, caso.resto);
        }
        ASSERT_NO_FATAL_FAILURE(CompararPecas(Pecas(superficie), caso.pecas));
        const Peca& ultima = caso.pecas.back();
        EXPECT_DOUBLE_EQ(superficie.CurrentY(), ultima.y);
        // The position stays on the last line: after "nop q" at x 2, y 9, it is x 2 + 5 = 7, y 9.
        EXPECT_DOUBLE_EQ(superficie.CurrentX(),
                         ultima.x + static_cast<double>(ultima.texto.size()) * kLargura);
    }
}

// The lines of a text, whatever page they fell on.
std::vector<Peca> PecasSemTopo(const SuperficieGravadora& superficie) {
    std::vector<Peca> pecas = Pecas(superficie);
    // Tops restart at 5 on a new page, so y differs between the two drawings; text, x and order
    // must agree.
    for (Peca& peca : pecas) peca.y = 0;
    return pecas;
}

TEST(ImprimirTextoJustificado, ContinuingTheRestPageByPageDrawsTheSameLines) {
    // No page may end right before the blank line: the rest drops leading control characters, and
    // the paged drawing would then lack that empty piece. Changing the words or the limit can move
    // a break there.
    const QString metodo =
        u"Bata as claras em neve e reserve. Misture as gemas com o acucar ate obter um creme "
        "claro e fofo.\r\nJunte a farinha aos poucos, alternando com o leite, e por fim as "
        "claras, mexendo devagar.\r\n\r\nAsse em forno medio por quarenta minutos."_qs;
    SuperficieGravadora inteira = NovaSuperficie();
    QString textoInteiro = metodo;
    ASSERT_TRUE(ImprimirTextoJustificado(inteira, 5, kEsquerda, kDireita, 1000, textoInteiro));

    SuperficieGravadora paginada = NovaSuperficie();
    QString resto = metodo;
    int paginas = 1;
    // One surface collects the pages, so its prints add up to the whole text.
    while (!ImprimirTextoJustificado(paginada, 5, kEsquerda, kDireita, 12, resto)) {
        ++paginas;
        // Each page holds four lines: the fourth is the first to pass the limit.
        EXPECT_DOUBLE_EQ(paginada.CurrentY(), 11);
    }

    EXPECT_GT(paginas, 3);
    CompararPecas(PecasSemTopo(paginada), PecasSemTopo(inteira));
}

}  // namespace
}  // namespace panelora
