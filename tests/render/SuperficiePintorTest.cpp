/*
 * Checks the canvas that paints on real Qt devices, by looking at what ends up on them: pixels of
 * an image, or page objects of a PDF. Each test confines the canvas to an inner block, so it is
 * destroyed, and its painting finished, before the output is examined.
 */
#include "render/ImpressaoGrafica.h"
#include "render/SuperficiePintor.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <optional>

namespace panelora {
namespace {

// 96 dpi, so 15 twips make one pixel.
QImage Pagina(int largura, int altura) {
    QImage imagem(largura, altura, QImage::Format_RGB32);
    // 3780 dots per metre × 0.0254 is about 96 dots per inch; the sizes expected below depend on
    // it.
    imagem.setDotsPerMeterX(3780);
    imagem.setDotsPerMeterY(3780);
    imagem.fill(Qt::white);
    return imagem;
}

// Scans row by row, so the first hit is the topmost ink. Pale edge pixels of 128 and above are
// passed over, and a blank image gives nullopt.
std::optional<int> PrimeiraLinhaEscura(const QImage& imagem) {
    for (int y = 0; y < imagem.height(); ++y) {
        for (int x = 0; x < imagem.width(); ++x) {
            if (qGray(imagem.pixel(x, y)) < 128) return y;
        }
    }
    return std::nullopt;
}

TEST(SuperficiePintor, TheFirstLineOfAJustifiedTextHasItsTopAtTheGivenTop) {
    QImage imagem = Pagina(800, 400);
    QFont fonte(u"Verdana"_qs);
    fonte.setPointSizeF(40);
    const QString texto = u"ÁBZgzhj"_qs;
    {
        SuperficiePintor superficie(imagem);
        superficie.SetFontSize(40);
        // The original text is measured again below, so a copy is handed over.
        QString copia = texto;
        ASSERT_TRUE(ImprimirTextoJustificado(superficie, 1500, 300, 11000, 32000, copia));
        EXPECT_DOUBLE_EQ(superficie.CurrentY(), 1500);
    }

    // The ink starts where the font puts the top of its tallest glyph below a line top
    // of exactly 1500 twips (100 px).
    const QFontMetricsF metricas(fonte, &imagem);
    // The baseline lies one ascent below the line's top, and the tight rectangle's top is negative
    // because it is counted upwards from the baseline.
    const double tintaEsperada = 100 + metricas.ascent() + metricas.tightBoundingRect(texto).top();
    const std::optional<int> tinta = PrimeiraLinhaEscura(imagem);
    ASSERT_TRUE(tinta.has_value());
    EXPECT_NEAR(*tinta, tintaEsperada, 1.0);
}

TEST(SuperficiePintor, MillimetresAndTwipsMapToTheDevicesPixels) {
    QImage imagem = Pagina(378, 189);
    {
        SuperficiePintor superficie(imagem);
        EXPECT_DOUBLE_EQ(superficie.ScaleWidth(), 378 * 15);
        superficie.SetScaleMode(ModoEscala::Milimetros);
        EXPECT_NEAR(superficie.ScaleWidth(), 378 * 25.4 / 96, 1e-9);
        EXPECT_NEAR(superficie.ScaleHeight(), 189 * 25.4 / 96, 1e-9);
        superficie.Line({10, 10}, {20, 20}, Qt::black, FormaCaixa::Cheia);
        EXPECT_EQ(QPointF(superficie.CurrentX(), superficie.CurrentY()), QPointF(20, 20));
    }
    // 10 mm is 37.8 px.
    EXPECT_EQ(imagem.pixel(40, 40), qRgb(0, 0, 0));
    // 20 mm is 75.6 px, so 74 is inside the box and 77 outside, as 40 and 36 are at the near edge.
    EXPECT_EQ(imagem.pixel(74, 74), qRgb(0, 0, 0));
    EXPECT_EQ(imagem.pixel(36, 56), qRgb(255, 255, 255));
    EXPECT_EQ(imagem.pixel(77, 56), qRgb(255, 255, 255));
}

TEST(SuperficiePintor, NewPageStartsAPageOfAPagedDevice) {
    QBuffer saida;
    saida.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&saida);
        SuperficiePintor superficie(pdf);
        superficie.Print(u"um"_qs);
        superficie.NewPage();
        superficie.Print(u"dois"_qs);
    }
    const QString conteudo = QString::fromLatin1(saida.data());
    // The word boundary keeps the "/Pages" tree node out of the count.
    EXPECT_EQ(conteudo.count(QRegularExpression(u"/Type\\s*/Page\\b"_qs)), 2);
}

}  // namespace
}  // namespace panelora
