/*
 * Checks the printed recipe page by running ImprimirReceita on a recording surface the size of an
 * A4 sheet and reading back its calls. Most tests start from a minimal recipe, add the one part
 * they examine, and compare positions in millimetres with values worked out from the header rule,
 * the line height and the footer. Page breaks are the main concern: the recorded calls are split
 * at each NewPage to see that the header repeats, that no line is lost or printed twice, and that
 * the body stays clear of the footer. The last tests cover the picture's place and proportions.
 */
#include "render/Gravacoes.h"
#include "render/ImpressaoReceita.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Chamadas;
using teste::Impresso;
using teste::Impressos;
using Tipo = ChamadaGravada::Tipo;

// An A4 page with characters 2 mm wide and lines 4 mm high: the band runs from 15 to 205,
// the body's limit is 275 and the header rule's lower edge lies at 16.1.
constexpr double kBordaCabecalho = 16.1;
const QString kSite = u"http://exemplo.com.br"_qs;

// Sizes are converted at 1440 twips and 25.4 mm to the inch, so the width of 210 mm is about
// 11905.5 twips.
SuperficieGravadora Folha() {
    // A printer page starts in twips; the header switches it to millimetres.
    return SuperficieGravadora({210 * 1440 / 25.4, 297 * 1440 / 25.4},
                               {2 * 1440 / 25.4, 4 * 1440 / 25.4}, ModoEscala::Twips);
}

// Has no servings, calories, ingredients, notes or picture, so that a test adds only the part
// whose effect it measures.
ReceitaImpressa Curta() {
    ReceitaImpressa r;
    r.nome = u"Bolo"_qs;
    r.origem = u"Vó"_qs;
    r.modo = u"Asse."_qs;
    return r;
}

// Lines of a few characters each, one paragraph apiece.
QString Linhas(int quantas) {
    QStringList linhas;
    for (int i = 0; i < quantas; ++i) linhas << u"linha %1"_qs.arg(i);
    return linhas.join(u"\r\n"_qs);
}

// The Print calls page by page.
std::vector<std::vector<ChamadaGravada>> Paginas(const SuperficieGravadora& s) {
    // Starts with one page, because the first page is not announced by a NewPage call; each
    // NewPage then opens the list for the prints that follow it.
    std::vector<std::vector<ChamadaGravada>> paginas(1);
    for (const ChamadaGravada& c : s.Chamadas()) {
        if (c.tipo == Tipo::NewPage) paginas.emplace_back();
        if (c.tipo == Tipo::Print) paginas.back().push_back(c);
    }
    return paginas;
}

QStringList Textos(const std::vector<ChamadaGravada>& chamadas) {
    QStringList textos;
    for (const ChamadaGravada& c : chamadas) textos << c.texto;
    return textos;
}

TEST(ImprimirReceita, AShortRecipeIsOnePageWithItsFooter) {
    ReceitaImpressa r = Curta();
    r.porcoes = u"0"_qs;  // from the editor: a zero is still a value
    r.calorias = u"0"_qs;
    SuperficieGravadora s = Folha();
    // The return value is the number of pages printed.
    EXPECT_EQ(ImprimirReceita(s, r, kSite), 1);

    EXPECT_TRUE(Chamadas(s, Tipo::NewPage).empty());
    const ChamadaGravada titulo = Impresso(s, u"Bolo"_qs);
    EXPECT_EQ(titulo.pontos, 16);
    EXPECT_EQ(titulo.inicio, QPointF(15, 5));
    EXPECT_DOUBLE_EQ(Impresso(s, u"(Vó)"_qs).inicio.y(), 11);
    EXPECT_EQ(Impresso(s, u"0 porções"_qs).pontos, 11);
    EXPECT_DOUBLE_EQ(Impresso(s, u"Rendimento :"_qs).inicio.y(), kBordaCabecalho + 4.5);
    // Impresso matches the whole text, so this finds the calories' "0" and not "0 porções"; it
    // lies one detail line of 4.5 mm below the servings.
    EXPECT_DOUBLE_EQ(Impresso(s, u"0"_qs).inicio.y(), kBordaCabecalho + 9);
    const ChamadaGravada pagina = Impresso(s, u"Pag.: 1"_qs);
    // Right-aligned: "Pag.: 1" has 7 characters of 2 mm, so it starts 14 mm left of the edge at
    // 205, which is 191.
    EXPECT_EQ(pagina.inicio, QPointF(205 - 14, 297 - 14.7));
    EXPECT_EQ(pagina.cor, QColor(0, 0, 255));
    EXPECT_TRUE(pagina.negrito);
    EXPECT_EQ(Impresso(s, kSite).inicio, QPointF(15, 297 - 14.7));
    // The first rule belongs to the header and the second to the footer.
    const std::vector<ChamadaGravada> reguas = Chamadas(s, Tipo::Line);
    ASSERT_EQ(reguas.size(), 2u);
    EXPECT_EQ(reguas[1].inicio, QPointF(15, 297 - 16));
    // Without notes, their heading is left out as well.
    EXPECT_TRUE(Impressos(s, u"Informações Adicionais :"_qs).empty());
}

TEST(ImprimirReceita, ALongMethodGoesOnUnderARepeatedHeader) {
    ReceitaImpressa r = Curta();
    r.modo = Linhas(100);
    r.observacao = u"Sirva frio."_qs;
    SuperficieGravadora s = Folha();
    EXPECT_EQ(ImprimirReceita(s, r, kSite), 2);

    const auto paginas = Paginas(s);
    ASSERT_EQ(paginas.size(), 2u);
    for (int n : {1, 2}) {
        const QStringList textos = Textos(paginas[n - 1]);
        // The title and the origin are the first two prints on both pages, and the page number is
        // the last.
        EXPECT_EQ(textos.mid(0, 2), (QStringList{u"Bolo"_qs, u"(Vó)"_qs}));
        EXPECT_EQ(textos.back(), u"Pag.: %1"_qs.arg(n));
    }
    // Every line once; the second page's first one 4.5 mm below its header rule.
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Impressos(s, u"linha %1"_qs.arg(i)).size(), 1u) << i;
    // Index 2 is the first print of the body, after the two of the repeated header.
    const ChamadaGravada continua = paginas[1][2];
    EXPECT_TRUE(continua.texto.startsWith(u"linha"_qs));
    EXPECT_DOUBLE_EQ(continua.inicio.y(), kBordaCabecalho + 4.5);
    // The page number that closes the first page is bold, so the weight must be set back before
    // the method goes on.
    EXPECT_FALSE(continua.negrito);
    EXPECT_EQ(Textos(paginas[1]).count(u"Informações Adicionais :"_qs), 1);
}

TEST(ImprimirReceita, AMethodEndingNearTheBottomBreaksThePageEvenWithoutNotes) {
    // The method's first line lies at 38.6, so line 58 lies at 270.6: past H - 30 = 267,
    // yet within the limit.
    const struct {
        // With 58 lines the last is "linha 57" at 38.6 + 57 * 4 = 266.6, and the page does not
        // break; with 59 the last is at 270.6, and it does.
        int linhas;
        int paginas;
    } casos[] = {{58, 1}, {59, 2}};
    for (const auto& caso : casos) {
        ReceitaImpressa r = Curta();
        r.modo = Linhas(caso.linhas);
        SuperficieGravadora s = Folha();
        EXPECT_EQ(ImprimirReceita(s, r, kSite), caso.paginas);
        EXPECT_DOUBLE_EQ(Impresso(s, u"linha 0"_qs).inicio.y(), 38.6);
        if (caso.paginas == 2) {
            // With no notes to carry over, the second page holds just the header and the footer.
            EXPECT_EQ(Textos(Paginas(s)[1]),
                      (QStringList{u"Bolo"_qs, u"(Vó)"_qs, kSite, u"Pag.: 2"_qs}));
        }
    }
}

TEST(ImprimirReceita, TheBreakAfterTheMethodComesJustPastHMinus30) {
    // The method's last line lies at its start + 4 per line after the first: 266.6 is not
    // past 267, 267.1 is.
    const struct {
        const char* tipo;
        int linhas;
        // Without a type the method starts at 38.6, and 57 more lines end at 266.6. The type adds
        // a detail line of 4.5 mm, so the method starts at 43.1 and, with 56 more lines, ends at
        // 267.1.
        double fim;
        int paginas;
    } casos[] = {{"", 58, 266.6, 1}, {"Doces", 57, 267.1, 2}};
    for (const auto& caso : casos) {
        ReceitaImpressa r = Curta();
        r.tipo = QString::fromUtf8(caso.tipo);
        r.modo = Linhas(caso.linhas);
        SuperficieGravadora s = Folha();
        EXPECT_EQ(ImprimirReceita(s, r, kSite), caso.paginas) << caso.fim;
        EXPECT_DOUBLE_EQ(Impresso(s, u"linha %1"_qs.arg(caso.linhas - 1)).inicio.y(), caso.fim);
    }
}

TEST(ImprimirReceita, NotesNeverRunIntoTheFooter) {
    // Methods ending all over the page's last lines, each followed by two lines of notes;
    // the footer's rule lies at H - 16.
    for (int linhas = 50; linhas <= 62; ++linhas) {
        ReceitaImpressa r = Curta();
        r.modo = Linhas(linhas);
        r.observacao = u"nota um\r\nnota dois"_qs;
        SuperficieGravadora s = Folha();
        ImprimirReceita(s, r, kSite);
        for (const ChamadaGravada& c : s.Chamadas()) {
            // The site and the page number belong to the footer and lie below its rule on purpose,
            // so they are left out of the check.
            if (c.tipo != Tipo::Print || c.texto == kSite || c.texto.startsWith(u"Pag.: "))
                continue;
            // The position is a line's top, so its height of 4 mm is added: the lower edge may
            // reach 281 but not pass it.
            EXPECT_LE(c.inicio.y() + 4, 297 - 16) << linhas << " lines: " << c.texto.toStdString();
        }
        // The heading must appear exactly once wherever the break falls, neither lost nor repeated
        // on the next page.
        EXPECT_EQ(Impressos(s, u"Informações Adicionais :"_qs).size(), 1u) << linhas;
    }
}

TEST(ImprimirReceita, AnIngredientListLongerThanAPageGoesOnToTheNext) {
    ReceitaImpressa r = Curta();
    for (int i = 0; i < 80; ++i) r.ingredientes.push_back(u"ingrediente %1"_qs.arg(i));
    // Wider than the band: it wraps, and its lines must not be lost at a break.
    r.ingredientes.push_back(QStringList(30, u"palavra"_qs).join(u' ') + u" fim"_qs);
    r.figura = QImage(4, 4, QImage::Format_RGB32);
    SuperficieGravadora s = Folha();
    EXPECT_EQ(ImprimirReceita(s, r, kSite), 2);

    const auto paginas = Paginas(s);
    for (int i = 0; i < 80; ++i)
        EXPECT_EQ(Impressos(s, u"ingrediente %1"_qs.arg(i)).size(), 1u) << i;
    // A wrapped ingredient is recorded in several pieces, so the pieces are joined and the words
    // counted, rather than looking for the whole line.
    const QString tudo = Textos(s.Impressoes()).join(u' ');
    EXPECT_EQ(tudo.count(u"palavra"_qs), 30);
    EXPECT_EQ(tudo.count(u"fim"_qs), 1);
    EXPECT_EQ(Textos(paginas[1]).mid(0, 2), (QStringList{u"Bolo"_qs, u"(Vó)"_qs}));
    // Nothing of the body below the limit, 275.
    for (const ChamadaGravada& c : s.Impressoes()) {
        if (c.texto == kSite || c.texto.startsWith(u"Pag.:"_qs)) continue;
        EXPECT_LE(c.inicio.y(), 275) << c.texto.toStdString();
    }
    // The picture stays on the first page, where the details are.
    const std::vector<ChamadaGravada>& chamadas = s.Chamadas();
    const auto figura = std::find_if(chamadas.begin(), chamadas.end(),
                                     [](const auto& c) { return c.tipo == Tipo::PaintPicture; });
    const auto novaPagina = std::find_if(chamadas.begin(), chamadas.end(),
                                         [](const auto& c) { return c.tipo == Tipo::NewPage; });
    // Both iterators point into the same list of calls, so this compares their order: the picture
    // is painted before the first page break.
    EXPECT_LT(figura, novaPagina);
    EXPECT_EQ(Chamadas(s, Tipo::PaintPicture).size(), 1u);
}

TEST(ImprimirReceita, APictureBesideFewDetailsPutsTheMethodBelowIt) {
    ReceitaImpressa r = Curta();
    r.tipo = u"Doces"_qs;
    r.figura = QImage(11, 9, QImage::Format_RGB32);  // the frame's own proportions
    SuperficieGravadora s = Folha();
    ImprimirReceita(s, r, kSite);

    // The picture's top is level with the first detail line, at 16.1 + 4.5 = 20.6.
    const double topoFigura = kBordaCabecalho + 4.5;
    const std::vector<ChamadaGravada> figuras = Chamadas(s, Tipo::PaintPicture);
    ASSERT_EQ(figuras.size(), 1u);
    EXPECT_EQ(figuras[0].inicio, QPointF(150, topoFigura));
    EXPECT_EQ(figuras[0].fim, QPointF(205, topoFigura + 45));
    // The picture is 45 mm high and ends at 65.6; the heading follows 4 mm lower, at 69.6,
    // although the single detail line ends well above that.
    EXPECT_DOUBLE_EQ(Impresso(s, u"Modo de Preparo :"_qs).inicio.y(), topoFigura + 49);
}

TEST(AreaProporcional, APictureKeepsItsProportionsCentredInItsFrame) {
    const QRectF quadro(150, 20, 55, 45);
    const struct {
        QSize figura;
        // The larger scale that still fits is used and the spare room is split evenly. A 100 x 50
        // picture is limited by the width of 55, becomes 27.5 high and moves down by 8.75; a 10 x
        // 40 one is limited by the height of 45, becomes 11.25 wide and moves right by 21.875. A
        // picture without a size gets the whole frame.
        QRectF area;
    } casos[] = {
        {{11, 9}, quadro},
        {{100, 50}, {150, 20 + (45 - 27.5) / 2, 55, 27.5}},
        {{10, 40}, {150 + (55 - 11.25) / 2, 20, 11.25, 45}},
        {{}, quadro},
    };
    for (const auto& c : casos) {
        const QRectF area = AreaProporcional(c.figura, quadro);
        // The scaled values come from divisions, so they are compared with a small tolerance.
        EXPECT_NEAR(area.x(), c.area.x(), 1e-9) << c.figura.width() << "x" << c.figura.height();
        EXPECT_NEAR(area.y(), c.area.y(), 1e-9);
        EXPECT_NEAR(area.width(), c.area.width(), 1e-9);
        EXPECT_NEAR(area.height(), c.area.height(), 1e-9);
    }
}

TEST(ImprimirReceita, AWidePictureIsNotStretchedToTheFrame) {
    ReceitaImpressa r = Curta();
    r.figura = QImage(100, 50, QImage::Format_RGB32);
    SuperficieGravadora s = Folha();
    ImprimirReceita(s, r, kSite);
    const std::vector<ChamadaGravada> figuras = Chamadas(s, Tipo::PaintPicture);
    ASSERT_EQ(figuras.size(), 1u);
    // The recorded call holds two corners, so their difference is the printed size; its ratio must
    // equal the picture's 100 / 50.
    const QPointF tamanho = figuras[0].fim - figuras[0].inicio;
    EXPECT_DOUBLE_EQ(tamanho.x() / tamanho.y(), 2.0);
}

}  // namespace
}  // namespace panelora
