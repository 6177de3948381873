/*
 * Checks the Windows-1252 encoder and decoder against hand-written bytes, against each other and
 * against Qt's codec. One table of text and byte pairs is run in both directions, a second only in
 * the encoding direction because its characters are lost. The round trip and the Qt comparison
 * both start from the 256 byte values in order.
 */
#include "core/Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

namespace panelora {
namespace {

// The counter is an int because an 8-bit one would wrap before reaching 256 and the loop would not
// end.
QByteArray TodosOsBytes() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) bytes.append(static_cast<char>(b));
    return bytes;
}

TEST(Windows1252, BytesOfPortugueseAndTypography) {
    const struct {
        const char16_t* texto;
        // A literal is split after an escape when the next letter is a hex digit: \xfa followed by
        // "car" would otherwise be read as the single escape \xfaca.
        QByteArray bytes;
    } casos[] = {
        {u"ação", "a\xe7\xe3o"},
        {u"Pão de Açúcar",
         "P\xe3o de A\xe7\xfa"
         "car"},
        {u"ÀÉÍÓÚÂÊÔÃÕÇàéíóúâêôãõçü",
         "\xc0\xc9\xcd\xd3\xda\xc2\xca\xd4\xc3\xd5\xc7"
         "\xe0\xe9\xed\xf3\xfa\xe2\xea\xf4\xe3\xf5\xe7\xfc"},
        {u"nº 5ª", "n\xba 5\xaa"},
        {u"2 €", "2 \x80"},
        {u"“aspas” ‘simples’ – —…",
         "\x93"
         "aspas\x94 \x91simples\x92 \x96 \x97\x85"},
        {u"\u00a0", "\xa0"},
    };
    for (const auto& c : casos) {
        const QString texto = QString::fromUtf16(c.texto);
        EXPECT_EQ(CodificarWindows1252(texto), c.bytes) << texto.toStdString();
        EXPECT_EQ(DecodificarWindows1252(c.bytes), texto) << texto.toStdString();
    }
}

// One character gives one question mark: the pair D83D DE00 of U+1F600 becomes "?", and so does a
// surrogate left alone, at either end of the text. U+0080 is lost too, since byte 0x80 stands for
// the euro sign.
TEST(Windows1252, WhatItCannotHoldBecomesQuestionMark) {
    const struct {
        QString texto;
        QByteArray bytes;
    } casos[] = {
        {QString::fromUtf16(u"中a"), "?a"},
        {QString::fromUtf16(u"\U0001F600!"), "?!"},  // one character, two UTF-16 units
        {QString::fromUtf16(u"\u0080\u0100"), "??"},
        {QString(QChar(char16_t(0xD800))) + u'x', "?x"},
        {u'x' + QString(QChar(char16_t(0xDC00))), "x?"},
    };
    for (const auto& c : casos) EXPECT_EQ(CodificarWindows1252(c.texto), c.bytes);
}

TEST(Windows1252, EveryByteComesBack) {
    const QByteArray todos = TodosOsBytes();
    const QString texto = DecodificarWindows1252(todos);
    // One UTF-16 unit per byte, including the few bytes to which Windows-1252 assigns no
    // character; those must also stay distinct for the next check to hold.
    EXPECT_EQ(texto.size(), 256);
    EXPECT_EQ(CodificarWindows1252(texto), todos);
}

// Qt's own codec, where it has one, is the reference for every byte and every character of
// the Basic Multilingual Plane (it writes 0x1A where the program writes "?").
TEST(Windows1252, AgreesWithQtsCodec) {
    QStringDecoder decodificador("windows-1252", QStringConverter::Flag::Stateless);
    if (!decodificador.isValid()) GTEST_SKIP() << "Qt lacks windows-1252 here";
    EXPECT_EQ(DecodificarWindows1252(TodosOsBytes()), QString(decodificador(TodosOsBytes())));

    // A char32_t can reach 0x10000 and end the loop, where a char16_t would wrap to 0. Surrogates
    // are skipped because alone they are not characters.
    for (char32_t c = 0; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000) continue;
        const QString caractere(QChar(static_cast<char16_t>(c)));
        // A new encoder for each character keeps hasError from carrying over an earlier failure.
        QStringEncoder codificador("windows-1252", QStringConverter::Flag::Stateless);
        const QByteArray doQt = codificador(caractere);
        const QByteArray esperado = codificador.hasError() ? QByteArray("?") : doQt;
        ASSERT_EQ(CodificarWindows1252(caractere), esperado)
            << "U+" << std::hex << static_cast<unsigned>(c);
    }
}

}  // namespace
}  // namespace panelora
