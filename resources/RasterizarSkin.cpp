// Build tool: draws the skin's SVG pictures at the size the window shows them and stores
// their pixels raw (width, height and QImage format as three little-endian 32-bit numbers,
// then the rows), so start-up neither parses vector art nor loads image plugins to decode.
// A picture without a see-through pixel is stored as RGB32, which the window draws as a plain
// copy, with no scan for transparency and no converted copy of its own.
// A destination ending in ".png" is written as PNG instead: the desktop's icons.
// Arguments: pairs of "picture.svg" "picture.argb", each optionally followed by "WxH".
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdio>

namespace {

// Premultiplied ARGB32 with every alpha 255 holds the same bytes as RGB32.
QImage::Format FormatoGravado(const QImage& imagem) {
    for (int linha = 0; linha < imagem.height(); ++linha) {
        const auto* pixels = reinterpret_cast<const QRgb*>(imagem.constScanLine(linha));
        for (int coluna = 0; coluna < imagem.width(); ++coluna)
            if (qAlpha(pixels[coluna]) != 255) return QImage::Format_ARGB32_Premultiplied;
    }
    return QImage::Format_RGB32;
}

bool GravarPixels(const QImage& imagem, const QString& destino) {
    QFile arquivo(destino);
    if (!arquivo.open(QIODevice::WriteOnly)) return false;
    const quint32 dimensoes[] = {qToLittleEndian<quint32>(imagem.width()),
                                 qToLittleEndian<quint32>(imagem.height()),
                                 qToLittleEndian<quint32>(FormatoGravado(imagem))};
    arquivo.write(reinterpret_cast<const char*>(dimensoes), sizeof dimensoes);
    for (int linha = 0; linha < imagem.height(); ++linha)
        arquivo.write(reinterpret_cast<const char*>(imagem.constScanLine(linha)),
                      imagem.width() * 4);
    return arquivo.error() == QFileDevice::NoError;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplicacao(argc, argv);
    const QStringList argumentos = QGuiApplication::arguments().mid(1);
    for (qsizetype i = 0; i + 1 < argumentos.size(); i += 2) {
        QSvgRenderer desenho(argumentos[i]);
        if (!desenho.isValid()) {
            std::fprintf(stderr, "invalid picture: %s\n", qPrintable(argumentos[i]));
            return 1;
        }
        QSize tamanho = desenho.defaultSize();
        const QString& destino = argumentos[i + 1];
        // A size, "271x232", and not the next picture's path, which may hold an "x" too.
        static const QRegularExpression kTamanho(QStringLiteral("^(\\d+)x(\\d+)$"));
        if (i + 2 < argumentos.size()) {
            if (const QRegularExpressionMatch medida = kTamanho.match(argumentos[i + 2]);
                medida.hasMatch()) {
                tamanho = QSize(medida.captured(1).toInt(), medida.captured(2).toInt());
                ++i;
            }
        }
        QImage imagem(tamanho, QImage::Format_ARGB32_Premultiplied);
        imagem.fill(Qt::transparent);
        QPainter pintor(&imagem);
        pintor.setRenderHint(QPainter::Antialiasing);
        desenho.render(&pintor);
        pintor.end();
        const bool gravado = destino.endsWith(QStringLiteral(".png"))
                                 ? imagem.convertToFormat(QImage::Format_ARGB32).save(destino)
                                 : GravarPixels(imagem, destino);
        if (!gravado) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(destino));
            return 1;
        }
    }
    return 0;
}
