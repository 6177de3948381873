/*
 * Checks how picture files are named, read and copied, using small pictures written to a temporary
 * folder. Reading goes by content and gives a null result for whatever it does not accept. Copying
 * either puts the same bytes at the target or leaves the target as it was.
 */
#include "core/ArquivoFigura.h"
#include "support/ArquivosTeste.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace panelora {
namespace {

// The smallest GIF: one transparent pixel (Qt writes no GIF of its own).
const QByteArray kGif =
    QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7");

QByteArray Imagem(const char* formato) {
    QImage imagem(4, 3, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    QByteArray bytes;
    QBuffer saida(&bytes);
    saida.open(QIODevice::WriteOnly);
    imagem.save(&saida, formato);
    return bytes;
}

// The ASSERT ends this helper but not the test that called it. The file is closed on return, so it
// can be read at once.
void Gravar(const QString& caminho, const QByteArray& bytes) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(bytes);
}

TEST(NomeArquivoFigura, IsFAndTheIdWithAtLeastSevenDigits) {
    EXPECT_EQ(NomeArquivoFigura(12), QStringLiteral("F0000012.img"));
    EXPECT_EQ(NomeArquivoFigura(1234567), QStringLiteral("F1234567.img"));
    // Seven digits are a minimum: an id of eight digits is written in full, not cut.
    EXPECT_EQ(NomeArquivoFigura(12345678), QStringLiteral("F12345678.img"));
}

TEST(LerFigura, TellsTheFormatByContentAndTakesOnlyBmpJpegGifPng) {
    QTemporaryDir pasta;
    // foto.jpg holds a PNG and is still accepted, so the extension has no say. The SVG is a real
    // picture but not one of the four formats, and the empty file is refused as well.
    const struct {
        const char* nome;
        QByteArray bytes;
        bool aceita;
    } casos[] = {
        {"foto.img", Imagem("JPEG"), true},
        {"foto.bmp", Imagem("BMP"), true},
        {"foto.jpg", Imagem("PNG"), true},
        {"foto.gif", kGif, true},
        {"texto.jpg", "isto não é uma foto", false},
        {"vazio.bmp", {}, false},
        {"desenho.img", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>", false},
    };
    for (const auto& c : casos) {
        const QString caminho = pasta.filePath(QString::fromLatin1(c.nome));
        Gravar(caminho, c.bytes);
        EXPECT_EQ(!LerFigura(caminho).isNull(), c.aceita) << c.nome;
    }
    EXPECT_TRUE(LerFigura(pasta.filePath(QStringLiteral("falta.jpg"))).isNull());
}

TEST(CopiarFigura, CopiesTheBytesAndLeavesTheTargetWholeOnFailure) {
    QTemporaryDir pasta;
    const QString origem = pasta.filePath(QStringLiteral("foto.jpg"));
    const QString destino = pasta.filePath(QStringLiteral("Fotos/F0000001.img"));
    Gravar(origem, Imagem("JPEG"));
    ASSERT_TRUE(CopiarFigura(origem, destino)) << "the Fotos folder is made when missing";
    EXPECT_EQ(teste::BytesArquivo(destino), teste::BytesArquivo(origem));

    // The target already holds a picture at this point, so a failed copy that had emptied or
    // removed it would show up in the next comparison.
    EXPECT_FALSE(CopiarFigura(pasta.filePath(QStringLiteral("falta.jpg")), destino));
    EXPECT_EQ(teste::BytesArquivo(destino), teste::BytesArquivo(origem));
    EXPECT_EQ(QDir(pasta.filePath(QStringLiteral("Fotos"))).entryList(QDir::Files).size(), 1)
        << "no temporary file is left behind";
}

}  // namespace
}  // namespace panelora
