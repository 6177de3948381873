/*
 * Checks the file name built from a numeric id and the recognition of pictures by their bytes.
 * Each sample is written to a temporary folder for LerFigura, which takes a path, and handed
 * directly to EhFigura, which takes the bytes; both must give the same verdict.
 */
#include "livro/ArquivoFigura.h"
#include "support/ArquivosTeste.h"

#include <QBuffer>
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
    // The QBuffer writes into this array, so the encoded picture is ready without touching the
    // disk.
    QByteArray bytes;
    QBuffer saida(&bytes);
    saida.open(QIODevice::WriteOnly);
    imagem.save(&saida, formato);
    return bytes;
}

TEST(NomeArquivoFigura, IsFAndTheIdWithAtLeastSevenDigits) {
    EXPECT_EQ(NomeArquivoFigura(12), QStringLiteral("F0000012.img"));
    EXPECT_EQ(NomeArquivoFigura(1234567), QStringLiteral("F1234567.img"));
    EXPECT_EQ(NomeArquivoFigura(12345678), QStringLiteral("F12345678.img"));
}

TEST(LerFigura, BothReadersTellTheFormatByContentAndTakeOnlyBmpJpegGifPng) {
    QTemporaryDir pasta;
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
    // The extension decides nothing: foto.jpg holds PNG bytes and is accepted, while texto.jpg
    // holds plain text and is refused.
    for (const auto& c : casos) {
        const QString caminho = pasta.filePath(QString::fromLatin1(c.nome));
        teste::GravarArquivo(caminho, c.bytes);
        EXPECT_EQ(!LerFigura(caminho).isNull(), c.aceita) << c.nome;
        EXPECT_EQ(EhFigura(c.bytes), c.aceita) << c.nome;
    }
    // A missing file gives a null image, just like refused content.
    EXPECT_TRUE(LerFigura(pasta.filePath(QStringLiteral("falta.jpg"))).isNull());
}

}  // namespace
}  // namespace panelora
