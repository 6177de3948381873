/*
 * Checks the Base64 encoder and decoder against known pairs, Qt's own encoder and round trips.
 * Encoding must break its output into lines of 76 characters, and decoding must take back that
 * form as well as differently wrapped, padded or damaged text. Random input is seeded by its
 * length, so a failure repeats on the next run. The last test joins this with the Windows-1252
 * conversion, through which texts pass on their way to bytes and back.
 */
#include "exchange/Base64Class.h"

#include "core/Windows1252.h"

#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

namespace panelora {
namespace {

// The length doubles as the seed, so a given n yields the same bytes in each run. The array starts
// uninitialised and the loop fills it completely, with values from 0 to 255.
QByteArray BytesAleatorios(qsizetype n) {
    QByteArray bytes(n, Qt::Uninitialized);
    QRandomGenerator gerador(static_cast<quint32>(n));
    for (char& b : bytes) b = static_cast<char>(gerador.bounded(256));
    return bytes;
}

QString Semeado(const char* ascii) {
    return QString::fromLatin1(ascii);
}

TEST(Base64, KnownVectors) {
    // The first six go through the three padding cases: one byte left over gives "==", two give
    // "=", none gives no padding. The last two reach the end of the alphabet: FF FE FD splits into
    // 63, 63, 59, 61, which is "//79". No sample may hold a zero byte, since a char pointer
    // converts up to the first one.
    const struct {
        const char* bytes;
        const char* base64;
    } casos[] = {{"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {"foob", "Zm9vYg=="},
                 {"fooba", "Zm9vYmE="},
                 {"foobar", "Zm9vYmFy"},
                 {"\xff\xfe\xfd", "//79"},
                 {"\xfb\xef", "++8="}};
    for (const auto& c : casos) {
        EXPECT_EQ(Base64Class::EncodeByteArray(c.bytes), Semeado(c.base64)) << c.bytes;
        EXPECT_EQ(Base64Class::DecodeToByteArray(Semeado(c.base64)), QByteArray(c.bytes))
            << c.base64;
    }
}

TEST(Base64, EmptyInputGivesEmptyOutput) {
    EXPECT_TRUE(Base64Class::EncodeByteArray(QByteArray()).isEmpty());
    EXPECT_TRUE(Base64Class::DecodeToByteArray(QString()).isEmpty());
}

// Lines of 76 characters joined by CR LF, nothing after the last, and the same characters
// as the unbroken standard encoding.
TEST(Base64, LinesOf76JoinedByCrLf) {
    // A line of 76 characters holds 57 bytes (19 groups of three, four characters each). The sizes
    // therefore sit on and beside 57 and 114, then at three full lines, and finally just past
    // three mebibytes.
    for (const qsizetype n : {1, 2, 56, 57, 58, 113, 114, 115, 171, 1000, 3 * 1024 * 1024 + 1}) {
        const QByteArray dados = BytesAleatorios(n);
        const QString texto = Base64Class::EncodeByteArray(dados);
        const QStringList linhas = texto.split(QStringLiteral("\r\n"));
        for (qsizetype i = 0; i + 1 < linhas.size(); ++i)
            ASSERT_EQ(linhas[i].size(), 76) << "n=" << n << " line " << i;
        // An empty last piece would mean a line break was written after the final line, as could
        // happen at 57, 114 or 171 bytes.
        EXPECT_GE(linhas.last().size(), 1) << n;
        EXPECT_LE(linhas.last().size(), 76) << n;
        EXPECT_EQ(linhas.join(QString()), QString::fromLatin1(dados.toBase64())) << n;
        EXPECT_EQ(Base64Class::DecodeToByteArray(texto), dados) << n;
    }
}

TEST(Base64, LineBreakPositions) {
    const QString de57 = Base64Class::EncodeByteArray(BytesAleatorios(57));
    EXPECT_EQ(de57.size(), 76);
    EXPECT_FALSE(de57.contains(u'\r'));

    // The 58th byte goes to a second line alone: 76 characters, CR LF, then two characters and
    // "==", 82 in total.
    const QString de58 = Base64Class::EncodeByteArray(BytesAleatorios(58));
    EXPECT_EQ(de58.size(), 76 + 2 + 4);
    EXPECT_EQ(de58.mid(76, 2), QStringLiteral("\r\n"));
    EXPECT_TRUE(de58.endsWith(QStringLiteral("==")));

    // Two exactly full lines have one break between them and none at the end, 154 characters.
    const QString de114 = Base64Class::EncodeByteArray(BytesAleatorios(114));
    EXPECT_EQ(de114.size(), 76 + 2 + 76);
    EXPECT_EQ(de114.count(QStringLiteral("\r\n")), 1);
}

// A mail program may re-wrap the lines with LF alone, or indent them: the bytes stay.
TEST(Base64, WhitespaceAnywhereIsSkipped) {
    const QByteArray dados = BytesAleatorios(1000);
    const QString crlf = Base64Class::EncodeByteArray(dados);
    QString soLf = crlf;
    soLf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QString soCr = crlf;
    soCr.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    QString recuado = crlf;
    recuado.replace(QStringLiteral("\r\n"), QStringLiteral("\r\n \t"));
    QString quebradoEm64 = QString::fromLatin1(dados.toBase64());
    // The step is 65 because each inserted break takes a place itself, leaving 64 characters
    // between breaks.
    for (qsizetype i = 64; i < quebradoEm64.size(); i += 65) quebradoEm64.insert(i, u'\n');
    QString espacado = QString::fromLatin1(dados.toBase64());
    // Spaces land after 3 characters and then after every 6, so they fall inside groups of four
    // and not just between them.
    for (qsizetype i = 3; i < espacado.size(); i += 7) espacado.insert(i, u' ');

    for (const QString& variante : {soLf, soCr, recuado, quebradoEm64, espacado,
                                    QStringLiteral("\r\n") + crlf + QStringLiteral("\r\n\r\n")}) {
        EXPECT_EQ(Base64Class::DecodeToByteArray(variante), dados)
            << variante.left(90).toStdString();
        // The decoder also accepts raw bytes, and both forms must agree. The view points into a
        // temporary that lives until the call has finished.
        EXPECT_EQ(Base64Class::DecodeToByteArray(QByteArrayView(variante.toLatin1())), dados)
            << "from bytes: " << variante.left(90).toStdString();
    }
}

TEST(Base64, OutsideTheAlphabetDecodesLikeA) {
    // An unknown character takes a place with the value of "A", so "TW*u" reads as "TWAu". An
    // equals sign takes no place, even in the middle: "TW=Fu" reads as "TWFu". Control characters
    // that are not whitespace count as unknown too, and missing padding is accepted.
    const struct {
        const char16_t* estranho;
        const char* equivalente;
    } casos[] = {
        {u"TW*u", "TWAu"},     {u"TWéu", "TWAu"},       {u"T\u20acFu", "TAFu"},
        {u"TW=Fu", "TWFu"},    {u"TQ==TWFu", "TQTWFu"}, {u"TWFuA", "TWFu"},
        {u"TWFuTQ", "TWFuTQ"}, {u"TWFu-Q=", "TWFuAQ"},  {u"\u0001\u001f\u007f\u0080", "AAAA"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Base64Class::DecodeToByteArray(QString::fromUtf16(c.estranho)),
                  QByteArray::fromBase64(c.equivalente))
            << c.equivalente;
}

TEST(Base64, LastLoneCharacterIsDropped) {
    // One character carries six bits, too few for a byte, so the fifth one here adds nothing to
    // "Man".
    EXPECT_EQ(Base64Class::DecodeToByteArray(u"TWFuT"), QByteArrayLiteral("Man"));
    EXPECT_EQ(Base64Class::DecodeToByteArray(u"T"), QByteArray());
}

// Texts travel as Windows-1252 bytes; bytes that travel as text (pictures in a package)
// come back whole.
TEST(Base64, TextsRoundTripThroughWindows1252) {
    // The curly quotes, the long dash and the euro sign exist in Windows-1252 but not in Latin-1,
    // so a Latin-1 conversion would lose them.
    const QString receita =
        QStringLiteral("Ação de graças: crème brûlée à “moda” — R$ 5 ou 2 €\r\n");
    const QString codificado = Base64Class::EncodeString(receita);
    EXPECT_EQ(codificado, Base64Class::EncodeByteArray(CodificarWindows1252(receita)));
    EXPECT_EQ(Base64Class::DecodeToString(codificado), receita);

    // Takes in the five byte values for which Windows-1252 defines no character. They too must
    // survive as text, or a picture carried this way would be altered.
    QByteArray todos;
    for (int b = 0; b < 256; ++b) todos.append(static_cast<char>(b));
    const QString comoTexto = Base64Class::DecodeToString(Base64Class::EncodeByteArray(todos));
    EXPECT_EQ(CodificarWindows1252(comoTexto), todos);
    EXPECT_EQ(Base64Class::EncodeString(comoTexto), Base64Class::EncodeByteArray(todos));
}

}  // namespace
}  // namespace panelora
