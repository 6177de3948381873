#include "Recursos.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

bool TemTransparencia(const QImage& imagem) {
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (qAlpha(imagem.pixel(x, y)) < 255) return true;
    return false;
}

// The build stores a picture without see-through pixels as RGB32 and the others with their
// alpha: both must come back whole, at the size drawn.
TEST(ImagemSkin, OpaquePicturesComeBackWithoutAlphaAndTheOthersKeepIt) {
    const QImage fundo = ImagemSkin(QStringLiteral("fundo"));
    ASSERT_FALSE(fundo.isNull());
    EXPECT_EQ(fundo.format(), QImage::Format_RGB32);
    EXPECT_EQ(fundo.size(), QSize(745, 516));

    const QImage logo = ImagemSkin(QStringLiteral("logo"));
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(TemTransparencia(logo));

    EXPECT_TRUE(ImagemSkin(QStringLiteral("sem/figura")).isNull());
}

}  // namespace
}  // namespace panelora
