/*
 * Checks the layout of a drawn recipe page by reading back the calls a recording canvas kept, so
 * no pixels are involved. A typical test alters the recipe from Basica, passes it through DoLivro,
 * draws it with DesenharPaginaReceita on a fresh Canvas and compares texts and positions in the
 * record. Expected positions are in millimetres and hang from the constants below, so a change of
 * spacing on the page shows up as a shifted offset. The last tests cover the scroll range and the
 * text rules without a canvas.
 */
#include "render/Gravacoes.h"
#include "render/PaginaReceita.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Chamadas;
using teste::Impresso;
using teste::Impressos;
using Tipo = ChamadaGravada::Tipo;

// A canvas 186 mm wide, characters 2 mm wide and lines 4 mm high: the band runs from 3 to
// 183 mm, the rule's lower edge is at 12.8 mm and the picture's top at 17.3 mm.
constexpr double kAlturaLinha = 4;
constexpr double kBordaRegua = 12.8;
// 12.8 + 4.5: one row step below the rule. The first detail row starts at this same height, beside
// the picture.
constexpr double kTopoFigura = 17.3;

// The width is given in millimetres, while the page height is a twips figure: dividing by 1440 /
// 25.4 twips per millimetre brings it to the same unit.
SuperficieGravadora Canvas() {
    return SuperficieGravadora({186, kAlturaDesenhoPagina / (1440 / 25.4)}, {2, kAlturaLinha},
                               ModoEscala::Milimetros);
}

// Servings and calories of 0 give no detail rows, so a test sees just the rows it asks for.
Receita Basica() {
    Receita receita;
    receita.nome = u"Bolo"_qs;
    receita.origem = u"Vó"_qs;
    receita.modo = u"Asse."_qs;
    receita.porcoes = 0;
    receita.calorias = 0;
    return receita;
}

// The default null image means a page without a picture; the comma is the decimal separator, which
// is why 1.5 servings print as "1,5".
ReceitaImpressa DoLivro(const Receita& receita, const QImage& figura = {}) {
    return ReceitaImpressaDoLivro(receita, figura, u',');
}

struct CasoDetalhe {
    const char* nome;
    std::optional<double> porcoes;
    std::optional<double> calorias;
    QString tipoCalorias;
    QStringList esperados;  // the rows' values, in order
};

// A value of 0 suppresses its row just as a missing one does, so a case can show one row alone.
// The singular reaches past 1: 1.5 is still "porção", while 2 is plural.
const CasoDetalhe kDetalhes[] = {
    {"one serving is singular", 1, 0, {}, {u"1 porção"_qs}},
    {"four servings are plural", 4, 0, {}, {u"4 porções"_qs}},
    {"a fraction of one is singular", 1.5, 0, {}, {u"1,5 porção"_qs}},
    {"calories per serving", 0, 250, u"P"_qs, {u"250 por Porção"_qs}},
    {"calories per recipe", 0, 250, u"R"_qs, {u"250 por Receita"_qs}},
    {"calories of another kind", 0, 250, u"X"_qs, {u"250"_qs}},
    {"no servings stored", std::nullopt, 0, {}, {}},
    {"both rows", 2, 90, u"P"_qs, {u"2 porções"_qs, u"90 por Porção"_qs}},
};

TEST(PaginaReceita, DetailRowsShowTheirValuesAfterTheirLabels) {
    for (const CasoDetalhe& caso : kDetalhes) {
        SCOPED_TRACE(caso.nome);
        Receita receita = Basica();
        receita.porcoes = caso.porcoes;
        receita.calorias = caso.calorias;
        receita.tipoCalorias = caso.tipoCalorias;
        SuperficieGravadora s = Canvas();
        DesenharPaginaReceita(s, DoLivro(receita));

        const std::vector<ChamadaGravada> impressos = s.Impressoes();
        // Name, origin, then label and value for each row.
        ASSERT_GE(impressos.size(), 2u + 2 * caso.esperados.size());
        // Prints 0 and 1 are the name and the origin, so row i has its label at 2 + 2i and its
        // value at 3 + 2i: the calories of "both rows" (i = 1) are prints 4 and 5. A value starts
        // 1 mm after its label ends, and rows are 4.5 mm apart.
        for (qsizetype i = 0; i < caso.esperados.size(); ++i) {
            const ChamadaGravada& rotulo = impressos[2 + 2 * i];
            const ChamadaGravada& valor = impressos[3 + 2 * i];
            EXPECT_TRUE(rotulo.negrito);
            EXPECT_FALSE(valor.negrito);
            EXPECT_EQ(valor.texto, caso.esperados[i]);
            EXPECT_DOUBLE_EQ(valor.inicio.x(), rotulo.fim.x() + 1);
            EXPECT_DOUBLE_EQ(valor.inicio.y(), kTopoFigura + 4.5 * static_cast<double>(i));
        }
        // The print right after the last value must be the next block's heading, which proves that
        // no unexpected row was drawn.
        EXPECT_EQ(impressos[2 + 2 * caso.esperados.size()].texto, u"Ingredientes :"_qs);
        if (!caso.porcoes || *caso.porcoes == 0) {
            EXPECT_TRUE(Impressos(s, u"Rendimento :"_qs).empty());
        }
    }
}

TEST(PaginaReceita, ABareRecipeStacksItsBlocksFromTheRule) {
    Receita receita = Basica();
    receita.origem.clear();
    // Three line breaks follow the text, so a page that kept them would push the closing rule
    // down.
    receita.modo = u"Asse.\r\n\r\n\r\n"_qs;
    receita.ingredientes = {NovaLinhaIngrediente(u"2"_qs, u"xícaras"_qs, u"farinha"_qs),
                            NovaLinhaIngrediente({}, {}, u"sal"_qs)};
    SuperficieGravadora s = Canvas();
    DesenharPaginaReceita(s, DoLivro(receita));

    const ChamadaGravada titulo = Impresso(s, u"Bolo"_qs);
    EXPECT_EQ(titulo.cor, QColor(0, 0, 255));
    EXPECT_EQ(titulo.pontos, 15);
    EXPECT_DOUBLE_EQ(titulo.inicio.y(), 2);
    // A cleared origin still prints its brackets and keeps its line, so the rule stays at the same
    // height.
    EXPECT_DOUBLE_EQ(Impresso(s, u"()"_qs).inicio.y(), 8);
    const std::vector<ChamadaGravada> reguas = Chamadas(s, Tipo::Line);
    // Stops here on a wrong count, because both entries are indexed below.
    ASSERT_EQ(reguas.size(), 2u);
    EXPECT_EQ(reguas[0].inicio, QPointF(3, 12.5));
    EXPECT_EQ(reguas[0].fim, QPointF(183, kBordaRegua));
    EXPECT_DOUBLE_EQ(Impresso(s, u"Ingredientes :"_qs).inicio.y(), kBordaRegua + 9);
    EXPECT_DOUBLE_EQ(Impresso(s, u"2 xícaras farinha"_qs).inicio.y(), kBordaRegua + 13.5);
    EXPECT_DOUBLE_EQ(Impresso(s, u"sal"_qs).inicio.y(), kBordaRegua + 18);
    // The last ingredient is at +18 and the heading at +27: two steps of 4.5 mm, which leaves one
    // row blank between the blocks.
    EXPECT_DOUBLE_EQ(Impresso(s, u"Modo de Preparo :"_qs).inicio.y(), kBordaRegua + 27);
    // The method's trailing line breaks draw nothing: the closing rule follows its one line.
    const ChamadaGravada modo = Impresso(s, u"Asse."_qs);
    EXPECT_EQ(s.Impressoes().back().texto, u"Asse."_qs);
    EXPECT_DOUBLE_EQ(reguas[1].inicio.y(), modo.inicio.y() + 6.8);
    EXPECT_TRUE(Impressos(s, u"Informações Adicionais :"_qs).empty());
}

TEST(PaginaReceita, APicturePushesTheMethodBelowIt) {
    Receita receita = Basica();
    receita.classificacao = u"Doces"_qs;
    receita.observacao = u"Sirva frio.\r\n"_qs;
    SuperficieGravadora s = Canvas();
    // 11 by 9 has the proportions of the 55 by 45 mm frame, so the picture fills it exactly and
    // its corners can be compared with the frame's.
    DesenharPaginaReceita(s, DoLivro(receita, QImage(11, 9, QImage::Format_RGB32)));

    const std::vector<ChamadaGravada> figuras = Chamadas(s, Tipo::PaintPicture);
    ASSERT_EQ(figuras.size(), 1u);
    EXPECT_EQ(figuras[0].inicio, QPointF(183 - 55, kTopoFigura));
    EXPECT_EQ(figuras[0].fim, QPointF(183, kTopoFigura + 45));
    EXPECT_DOUBLE_EQ(Impresso(s, u"Tipo :"_qs).inicio.y(), kTopoFigura);
    // The picture's 45 mm plus a 9 mm gap. The text beside it is shorter, so here the picture
    // decides where the method starts.
    EXPECT_DOUBLE_EQ(Impresso(s, u"Modo de Preparo :"_qs).inicio.y(), kTopoFigura + 54);
    // From the method's heading, 4.5 mm leads to its single line and 9 mm more to this heading;
    // the trailing break in the note adds nothing.
    EXPECT_DOUBLE_EQ(Impresso(s, u"Informações Adicionais :"_qs).inicio.y(),
                     kTopoFigura + 54 + 4.5 + 9);
    EXPECT_DOUBLE_EQ(Impresso(s, u"Sirva frio."_qs).inicio.y(), kTopoFigura + 54 + 4.5 + 13.5);
}

TEST(PaginaReceita, ATallPictureIsNotStretchedToTheFrame) {
    SuperficieGravadora s = Canvas();
    DesenharPaginaReceita(s, DoLivro(Basica(), QImage(10, 40, QImage::Format_RGB32)));
    const std::vector<ChamadaGravada> figuras = Chamadas(s, Tipo::PaintPicture);
    ASSERT_EQ(figuras.size(), 1u);
    const QPointF tamanho = figuras[0].fim - figuras[0].inicio;
    // The 10 by 40 image must keep its ratio of 0.25. At the frame's full height of 45 mm it would
    // be 11.25 mm wide and end at 183 - 21.875 = 161.125 mm.
    EXPECT_DOUBLE_EQ(tamanho.x() / tamanho.y(), 0.25);
    EXPECT_DOUBLE_EQ(figuras[0].fim.x(), 183 - (55 - tamanho.x()) / 2) << "centred in the frame";
}

TEST(PaginaReceita, OnlyARecipeTypedHereGetsTheEditButton) {
    const double mmEmTwips = 1440 / 25.4;
    // The empty optional stands for a recipe with no stored kind. It compares unequal to 0.0, so
    // it takes the branch without a button.
    for (const std::optional<double> tipo :
         {std::optional<double>(0), std::optional<double>(1), std::optional<double>()}) {
        Receita receita = Basica();
        receita.tipo = tipo;
        SuperficieGravadora s = Canvas();
        const PaginaDesenhada pagina = DesenharPaginaReceita(s, DoLivro(receita));
        // The rule was recorded in millimetres, but the page reports its height and button
        // position in twips, hence the conversion. The last line drawn is the closing rule.
        const double fimRegua = Chamadas(s, Tipo::Line).back().fim.y() * mmEmTwips;
        // The canvas started in millimetres, so drawing is expected to leave it in twips for
        // whoever uses it next.
        EXPECT_EQ(s.ScaleMode(), ModoEscala::Twips);
        if (tipo == 0.0) {
            ASSERT_TRUE(pagina.topoBotao.has_value());
            // The button's top is 100 twips below the rule and the page ends 450 twips further
            // down; without a button the page ends 150 twips below the rule. The tolerance absorbs
            // rounding in the unit conversion.
            EXPECT_NEAR(*pagina.topoBotao, fimRegua + 100, 1e-6);
            EXPECT_NEAR(pagina.altura, fimRegua + 550, 1e-6);
        } else {
            EXPECT_FALSE(pagina.topoBotao.has_value());
            EXPECT_NEAR(pagina.altura, fimRegua + 150, 1e-6);
        }
    }
}

TEST(PaginaReceita, NullTextsDrawAsEmpty) {
    Receita receita;  // no name, no method, no numbers
    SuperficieGravadora s = Canvas();
    DesenharPaginaReceita(s, DoLivro(receita));
    // The name is printed even when null, so the first print exists and is empty. QString compares
    // null and empty as equal.
    EXPECT_EQ(s.Impressoes().front().texto, QString());
    EXPECT_TRUE(Impressos(s, u"Rendimento :"_qs).empty());
    EXPECT_TRUE(Impressos(s, u"Calorias :"_qs).empty());
    EXPECT_EQ(Impressos(s, u"Modo de Preparo :"_qs).size(), 1u);
}

// The cases imply a viewport of 6150: 10150 leaves 4000 to scroll. A page of exactly 6150 enables
// the bar with a range of 0. The large step is half the range with halves rounded up (4001 gives
// 2001), the small one a twentieth. Both come from the capped range: 200000 gives 32767, then
// 16384 and 1638.
TEST(RolagemPagina, TheRangeIsWhatLiesBelowTheViewportCappedTo16Bits) {
    const struct {
        double altura;
        RolagemPagina esperada;
    } casos[] = {
        {5000, {false, 0, 0, 0}},
        {6150, {true, 0, 0, 0}},
        {10150, {true, 4000, 2000, 200}},
        {10151, {true, 4001, 2001, 200}},
        {200000, {true, 32767, 16384, 1638}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.altura);
        const RolagemPagina r = CalcularRolagem(caso.altura);
        EXPECT_EQ(r.habilitada, caso.esperada.habilitada);
        EXPECT_EQ(r.maximo, caso.esperada.maximo);
        EXPECT_EQ(r.passoGrande, caso.esperada.passoGrande);
        EXPECT_EQ(r.passoPequeno, caso.esperada.passoPequeno);
    }
}

// The book's line drops the blanks of empty parts at both ends. The editor's line keeps one in
// front when the quantity is empty, as in " pitada sal", and loses just the trailing ones.
TEST(ReceitaImpressa, IngredientLinesFollowTheirSourcesRule) {
    const struct {
        LinhaIngrediente linha;
        QString doLivro;
        QString doEditor;
    } casos[] = {
        {{u"2"_qs, u"xícaras"_qs, u"farinha"_qs}, u"2 xícaras farinha"_qs, u"2 xícaras farinha"_qs},
        {{{}, {}, u" sal "_qs}, u"sal"_qs, u" sal"_qs},
        {{u"3"_qs, {}, u"ovos"_qs}, u"3 ovos"_qs, u"3 ovos"_qs},
        {{{}, u"pitada"_qs, u"sal"_qs}, u"pitada sal"_qs, u" pitada sal"_qs},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(LinhaIngredienteLivro(caso.linha), caso.doLivro);
        EXPECT_EQ(LinhaIngredienteEditor(caso.linha), caso.doEditor);
    }
}

// Breaks are removed as whole "\r\n" pairs from the end: a lone "\n" stays, and so do blank lines
// in the middle.
TEST(ReceitaImpressa, RemoveEnterDropsOnlyTrailingLineBreaks) {
    const std::pair<QString, QString> casos[] = {
        {u"a\r\nb\r\n\r\n"_qs, u"a\r\nb"_qs},
        {u"a\r\n\r\nb"_qs, u"a\r\n\r\nb"_qs},
        {u"\r\n"_qs, u""_qs},
        {u"a\n"_qs, u"a\n"_qs},
    };
    // The pair is bound by value because RemoveEnter edits its argument in place and the table is
    // const.
    for (auto [texto, esperado] : casos) {
        RemoveEnter(texto);
        EXPECT_EQ(texto, esperado);
    }
}

}  // namespace
}  // namespace panelora
