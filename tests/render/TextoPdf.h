#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace panelora::teste {

// A PDF file read back from outside, by poppler's tools: its text page by page.
inline QStringList PaginasPdf(const QString& arquivo) {
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_qs, {u"-layout"_qs, arquivo, u"-"_qs});
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) return {};
    QStringList paginas = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    // The text ends with a form feed after the last page.
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty()) paginas.removeLast();
    return paginas;
}

// The page count pdfinfo reports; -1 when it cannot read the file.
inline int PaginasPdfInfo(const QString& arquivo) {
    QProcess pdfinfo;
    pdfinfo.start(u"pdfinfo"_qs, {arquivo});
    if (!pdfinfo.waitForFinished() || pdfinfo.exitCode() != 0) return -1;
    const QRegularExpressionMatch achado =
        QRegularExpression(u"^Pages:\\s+(\\d+)"_qs, QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return achado.hasMatch() ? achado.captured(1).toInt() : -1;
}

}  // namespace panelora::teste
