#include "exchange/StringClass.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

TEST(StringClass, AppendsAfterAssignedValue) {
    StringClass texto;
    EXPECT_EQ(texto.Value(), QString());
    EXPECT_EQ(texto.TamanhoBuffer(), 0);
    texto.Value(u"ab");
    texto.Append(u"cd");
    EXPECT_EQ(texto.Value(), QStringLiteral("abcd"));
    EXPECT_EQ(texto.TamanhoBuffer(), 10000);
}

// The buffer is the smallest run of whole 10000-character chunks that holds the text, and
// only an assignment gives memory back.
TEST(StringClass, GrowsInChunksOf10000) {
    StringClass texto;
    const struct {
        qsizetype acrescimo;
        qsizetype buffer;
    } passos[] = {{9999, 10000}, {1, 10000}, {1, 20000}, {25000, 40000}, {0, 40000}};
    qsizetype comprimento = 0;
    for (const auto& p : passos) {
        texto.Append(QString(p.acrescimo, u'x'));
        comprimento += p.acrescimo;
        EXPECT_EQ(texto.TamanhoBuffer(), p.buffer) << comprimento;
        EXPECT_EQ(texto.Value().size(), comprimento);
    }
    texto.Value(u"novo");
    EXPECT_EQ(texto.TamanhoBuffer(), 10000);
    EXPECT_EQ(texto.Value(), QStringLiteral("novo"));
    texto.Value(QString());
    EXPECT_EQ(texto.TamanhoBuffer(), 0);
}

TEST(StringClass, CollectsLinesInOrder) {
    StringClass texto;
    QString esperado;
    for (int i = 0; i < 3000; ++i) {
        const QString linha = QStringLiteral("<ITEM>%1 ção\r\n").arg(QString(i % 37, u'é'));
        texto.Append(linha);
        esperado += linha;
        // Reading in the middle must not disturb later appends.
        if (i % 500 == 0) {
            ASSERT_EQ(texto.Value(), esperado);
        }
    }
    EXPECT_EQ(texto.Value(), esperado);
}

}  // namespace
}  // namespace panelora
