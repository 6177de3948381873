#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace panelora {

// Base64 of the standard alphabet as mail attachments and recipe packages carry it: lines of
// 76 characters joined by CR LF, no break after the last line. Empty input gives empty output.
class Base64Class {
  public:
    static constexpr qsizetype kBytesPorLinha = 57;

    // Texts travel as their Windows-1252 bytes, so a decoded text comes back byte for byte.
    static QString EncodeString(QStringView Text);
    static QString EncodeByteArray(QByteArrayView Data);
    // The same lines as ASCII bytes, for writers of files, which need no text in between.
    static QByteArray CodificarBytes(QByteArrayView dados);
    static QString DecodeToString(QStringView EncodedText);
    // CR, LF, spaces, tabs and "=" are skipped wherever they stand, so lines re-wrapped by a
    // mail program decode alike. Any other character outside the alphabet counts as "A" (the
    // value 0), and a last lone character is dropped.
    static QByteArray DecodeToByteArray(QStringView EncodedText);
    // The same from the text's bytes (Windows-1252), as files and packages hold it.
    static QByteArray DecodeToByteArray(QByteArrayView EncodedText);
};

}  // namespace panelora
