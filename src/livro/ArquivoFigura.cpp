/*
 * Turns picture names into paths in the Fotos folder and decides from content alone what counts as
 * a picture. Refused names come back as an empty text or false, so a caller has to test the result
 * before using it as a path. The functions that look at content share one list of accepted formats
 * and so agree on what they let through.
 */
#include "livro/ArquivoFigura.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>

namespace panelora {
namespace {

// The formats every reader of a stored picture (page, print, e-mail) can show.
bool FormatoAceito(const QByteArray& formato) {
    return formato == "bmp" || formato == "jpeg" || formato == "gif" || formato == "png";
}

}  // namespace

QString NomeArquivoFigura(qint64 idReceita) {
    // Seven is the least width, not a limit: 42 gives "F0000042.img", while 12345678 keeps its
    // eight digits.
    return QStringLiteral("F%1.img").arg(idReceita, 7, 10, QChar(u'0'));
}

QString PastaFotos(const QString& pastaAplicacao) {
    return pastaAplicacao + QStringLiteral("Fotos/");
}

QString CaminhoNaPasta(const QString& pastaFotos, const QString& nomeFigura) {
    if (nomeFigura.isEmpty() || nomeFigura.contains(u'/') || nomeFigura.contains(u'\\') ||
        nomeFigura == u"." || nomeFigura == u"..")
        return {};
    return pastaFotos + nomeFigura;
}

bool NomeFiguraGravavel(const QString& nome) {
    constexpr qsizetype kMaximoBytes = 255;
    // The length is counted in encoded bytes, not characters: in UTF-8 an "ã" takes two, so 128 of
    // them make 256 and are refused.
    if (nome.isEmpty() || nome.startsWith(u'.') || nome.contains(u'/') || nome.contains(u'\\') ||
        nome.contains(u':') || QFile::encodeName(nome).size() > kMaximoBytes)
        return false;
    return std::none_of(nome.begin(), nome.end(), [](QChar c) {
        // QString holds a character beyond U+FFFF, such as an emoji, as two surrogates, so names
        // with one are refused too.
        return c.category() == QChar::Other_Control || c.isSurrogate() ||
               c == QChar::ReplacementCharacter;
    });
}

QString CaminhoFigura(const QString& pastaAplicacao, const QString& nomeFigura) {
    return CaminhoNaPasta(PastaFotos(pastaAplicacao), nomeFigura);
}

QByteArray FormatoFigura(const QString& caminho) {
    QImageReader leitor(caminho);
    leitor.setDecideFormatFromContent(true);
    const QByteArray formato = leitor.format();
    return FormatoAceito(formato) ? formato : QByteArray();
}

QImage LerFigura(const QString& caminho) {
    QImageReader leitor(caminho);
    leitor.setDecideFormatFromContent(true);
    if (!FormatoAceito(leitor.format())) return {};
    return leitor.read();
}

bool EhFigura(const QByteArray& bytes) {
    QBuffer dispositivo;
    dispositivo.setData(bytes);
    dispositivo.open(QIODevice::ReadOnly);
    QImageReader leitor(&dispositivo);
    return FormatoAceito(leitor.format()) && leitor.size().isValid();
}

}  // namespace panelora
