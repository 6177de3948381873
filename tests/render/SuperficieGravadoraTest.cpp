/*
 * Checks the recording canvas that the layout tests rely on: how it measures text, moves its
 * current position and logs drawing calls. It has no real font, since each character has a fixed
 * width and each line a fixed height, so expected numbers can be worked out by hand. The first
 * test changes units midway; the second makes a run of calls and then reads them back in order.
 */
#include "render/SuperficieGravadora.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

// An inch is 1440 twips or 25.4 mm, so a millimetre is about 56.7 twips.
constexpr double kTwipsPorMm = 1440 / 25.4;

TEST(SuperficieGravadora, AChangeOfScaleKeepsThePositionAndTheMeasuresOnThePage) {
    SuperficieGravadora superficie({210, 297}, {2, 4}, ModoEscala::Milimetros);
    superficie.SetCurrentX(10);
    superficie.SetCurrentY(25.4);
    EXPECT_DOUBLE_EQ(superficie.ScaleWidth(), 210);
    EXPECT_DOUBLE_EQ(superficie.TextWidth(u"abc"), 6);

    // The same point is now read in another unit: 25.4 mm becomes 1440 twips, and the three
    // characters' 6 mm become about 340.
    superficie.SetScaleMode(ModoEscala::Twips);

    EXPECT_DOUBLE_EQ(superficie.CurrentY(), 1440);
    EXPECT_DOUBLE_EQ(superficie.CurrentX(), 10 * kTwipsPorMm);
    EXPECT_DOUBLE_EQ(superficie.ScaleHeight(), 297 * kTwipsPorMm);
    EXPECT_DOUBLE_EQ(superficie.TextWidth(u"abc"), 6 * kTwipsPorMm);
    // An empty text still has the height of a line.
    EXPECT_DOUBLE_EQ(superficie.TextHeight(u""), 4 * kTwipsPorMm);
}

TEST(SuperficieGravadora, EachCallMovesThePositionAsLayoutsExpectAndIsRecorded) {
    SuperficieGravadora superficie({210, 297}, {2, 4}, ModoEscala::Milimetros);
    superficie.SetFontName(u"Verdana"_qs);
    superficie.SetFontSize(16);
    superficie.SetFontBold(true);
    superficie.SetForeColor(QColor(0, 0, 255));
    superficie.SetCurrentX(15);
    superficie.SetCurrentY(5);

    superficie.Print(u"Bolo"_qs);
    EXPECT_DOUBLE_EQ(superficie.CurrentX(), 23);  // just after the text
    EXPECT_DOUBLE_EQ(superficie.CurrentY(), 5);   // same line
    // A line leaves the position at its second point, while the picture drawn next leaves it
    // alone.
    superficie.Line({15, 14.8}, {205, 15.1}, Qt::black, FormaCaixa::Cheia);
    EXPECT_EQ(QPointF(superficie.CurrentX(), superficie.CurrentY()), QPointF(205, 15.1));
    superficie.PaintPicture(QImage(40, 30, QImage::Format_RGB32), {150, 20, 55, 45});
    EXPECT_EQ(QPointF(superficie.CurrentX(), superficie.CurrentY()), QPointF(205, 15.1));
    superficie.NewPage();
    EXPECT_EQ(QPointF(superficie.CurrentX(), superficie.CurrentY()), QPointF(0, 0));
    // Moved off zero first, otherwise the reset by Cls could not be seen.
    superficie.SetCurrentY(7);
    superficie.Cls();
    EXPECT_EQ(superficie.CurrentY(), 0);

    const auto& chamadas = superficie.Chamadas();
    // Setting fonts, colours and positions is not logged, and Cls keeps the earlier entries, so
    // the five drawing calls remain.
    ASSERT_EQ(chamadas.size(), 5u);
    const ChamadaGravada& texto = chamadas[0];
    EXPECT_EQ(texto.tipo, ChamadaGravada::Tipo::Print);
    EXPECT_EQ(texto.texto, u"Bolo"_qs);
    EXPECT_EQ(texto.inicio, QPointF(15, 5));
    // The end of a print is its lower right corner: 15 + 4 characters of 2 mm, and 5 + one line of
    // 4 mm.
    EXPECT_EQ(texto.fim, QPointF(23, 9));
    EXPECT_EQ(texto.fonte, u"Verdana"_qs);
    EXPECT_EQ(texto.pontos, 16);
    EXPECT_TRUE(texto.negrito);
    EXPECT_EQ(texto.cor, QColor(0, 0, 255));
    EXPECT_EQ(texto.modo, ModoEscala::Milimetros);
    const ChamadaGravada& regua = chamadas[1];
    EXPECT_EQ(regua.tipo, ChamadaGravada::Tipo::Line);
    EXPECT_EQ(regua.inicio, QPointF(15, 14.8));
    EXPECT_EQ(regua.fim, QPointF(205, 15.1));
    EXPECT_EQ(regua.cor, QColor(Qt::black));
    EXPECT_EQ(regua.forma, FormaCaixa::Cheia);
    const ChamadaGravada& figura = chamadas[2];
    EXPECT_EQ(figura.tipo, ChamadaGravada::Tipo::PaintPicture);
    EXPECT_EQ(figura.inicio, QPointF(150, 20));
    EXPECT_EQ(figura.fim, QPointF(205, 65));
    EXPECT_EQ(figura.tamanhoFigura, QSize(40, 30));
    EXPECT_EQ(chamadas[3].tipo, ChamadaGravada::Tipo::NewPage);
    EXPECT_EQ(chamadas[4].tipo, ChamadaGravada::Tipo::Cls);
}

}  // namespace
}  // namespace panelora
