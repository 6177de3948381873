/*
 * Brings a page's bytes to UTF-8 before parsing, and tells text from binary data. PaginaEmUtf8
 * settles a byte-order mark itself and otherwise hands EmUtf8 the declared charset, which may be
 * empty or unknown; EmUtf8 then falls back on testing the bytes.
 */
#include "web/CodificacaoPagina.h"

#include "core/Windows1252.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace panelora {
namespace {

// Where browsers look for the <meta> declaration.
constexpr qsizetype kInicioPagina = 4096;

QString CharsetMeta(const QByteArray& bytes) {
    static const QRegularExpression meta(
        QStringLiteral("<meta[^>]+charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9_:.\\-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 maps each byte to one character, so the ASCII declaration can be searched before the
    // encoding is known. A tag with content="text/html; charset=iso-8859-1" gives iso-8859-1; no
    // match gives an empty string.
    return meta.match(QString::fromLatin1(bytes.left(kInicioPagina))).captured(1);
}

bool EhUtf8(const QByteArray& bytes) {
    QStringDecoder decodificador(QStringDecoder::Utf8);
    // The decoder works lazily: the conversion to QString is what runs it, so hasError means
    // nothing before this line.
    const QString texto = decodificador(bytes);
    return !decodificador.hasError();
}

QByteArray EmUtf8(const QByteArray& bytes, QString charset) {
    charset = charset.trimmed().toLower();
    if (charset == u"utf-8" || charset == u"utf8") return bytes;
    static const char16_t* const ocidentais[] = {
        u"iso-8859-1", u"iso8859-1", u"latin1", u"iso_8859-1",  u"l1",     u"windows-1252",
        u"cp1252",     u"us-ascii",  u"ascii",  u"iso-8859-15", u"latin-1"};
    for (const char16_t* nome : ocidentais)
        if (charset == QStringView(nome)) return DecodificarWindows1252(bytes).toUtf8();
    if (!charset.isEmpty()) {
        QStringDecoder decodificador(charset.toLatin1().constData());
        if (decodificador.isValid()) return QString(decodificador(bytes)).toUtf8();
    }
    // Reached with no charset or one Qt cannot decode. A byte 0xE9 followed by a space is invalid
    // UTF-8, so such a page is read as Windows-1252, where that byte is é.
    return EhUtf8(bytes) ? bytes : DecodificarWindows1252(bytes).toUtf8();
}

}  // namespace

QByteArray PaginaEmUtf8(const QByteArray& bytes, const QString& charsetServidor) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return bytes.mid(3);
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decodificador(*bom, QStringDecoder::Flag::Stateless);
        if (*bom != QStringConverter::Utf8) return QString(decodificador(bytes)).toUtf8();
    }
    const QString declarado = charsetServidor.isEmpty() ? CharsetMeta(bytes) : charsetServidor;
    return EmUtf8(bytes, declarado);
}

bool PareceTexto(const QByteArray& bytes) {
    if (bytes.trimmed().isEmpty()) return false;
    // UTF-16 writes plain letters with a zero byte each, so the NUL test below would turn such a
    // page away.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return true;
    return !bytes.left(kInicioPagina).contains('\0');
}

}  // namespace panelora
