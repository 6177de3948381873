/*
 * Converts preparation times between text and whole minutes, the common form between ISO durations
 * and the book's words. Reading is strict: text that is not wholly understood, or that passes the
 * ceiling of 366 days, gives no value instead of a partial one. MinutosTexto tries the ISO reader
 * first and then its own patterns, while the two writers work from minutes alone.
 */
#include "livro/DuracaoIso.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace panelora {
namespace {

// A day in a recipe is a real day (doughs that rest, cures).
constexpr qint64 kMinutosDia = 24 * 60;
// Past a year a number is a typing slip, not a time.
constexpr qint64 kMinutosMaximos = 366 * kMinutosDia;

QString Parte(qint64 numero, const char16_t* singular, const char16_t* plural) {
    return QString::number(numero) + u' ' + QString::fromUtf16(numero == 1 ? singular : plural);
}

}  // namespace

std::optional<qint64> MinutosDuracaoIso(const QString& duracao) {
    static const QRegularExpression formato(
        QStringLiteral("^P(?:(\\d+(?:[.,]\\d+)?)D)?(?:T(?:(\\d+(?:[.,]\\d+)?)H)?"
                       "(?:(\\d+(?:[.,]\\d+)?)M)?(?:(\\d+(?:[.,]\\d+)?)S)?)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString limpa = duracao.trimmed();
    const QRegularExpressionMatch m = formato.match(limpa);
    // Every part of the pattern is optional, so "P" and "PT" match it too; the length refuses
    // those, and the last test refuses "P1DT".
    if (!m.hasMatch() || limpa.size() < 3 || limpa.endsWith(u'T', Qt::CaseInsensitive))
        return std::nullopt;
    const auto numero = [&](int grupo) { return m.captured(grupo).replace(u',', u'.').toDouble(); };
    // A part left out is captured as empty text and counts as 0. "PT45M30S" gives 45.5, which
    // rounds to 46.
    const double minutos = numero(1) * kMinutosDia + numero(2) * 60 + numero(3) + numero(4) / 60.0;
    if (minutos > kMinutosMaximos) return std::nullopt;
    return std::llround(minutos);
}

QString TextoMinutos(qint64 minutos) {
    QStringList partes;
    // Zero parts are left out: 1500 minutes are 1 day, 1 hour and no minutes, written "1 dia e 1
    // hora".
    if (const qint64 dias = minutos / kMinutosDia; dias > 0) partes << Parte(dias, u"dia", u"dias");
    if (const qint64 horas = minutos % kMinutosDia / 60; horas > 0)
        partes << Parte(horas, u"hora", u"horas");
    if (const qint64 resto = minutos % 60; resto > 0) partes << Parte(resto, u"minuto", u"minutos");
    // With no parts, value(0) gives an empty string where indexing the list would be out of range.
    if (partes.size() <= 1) return partes.value(0);
    const QString ultima = partes.takeLast();
    return partes.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultima;
}

std::optional<qint64> MinutosTexto(const QString& texto) {
    if (const std::optional<qint64> iso = MinutosDuracaoIso(texto)) return iso;
    // Numbers each followed by its unit, joined by spaces, commas or "e"; a bare number
    // after hours is minutes ("1h30").
    static const QRegularExpression parte(
        QStringLiteral(
            "(\\d+)\\s*(dias?|days?|d|horas?|hours?|hrs?|h|minutos?|minutes?|mins?|m)?(?!\\p{L})"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression ligacao(QStringLiteral("^(?:\\s|,|e\\b)*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString limpa = texto.trimmed();
    qint64 minutos = 0;
    qsizetype posicao = 0;
    bool depoisHoras = false;
    bool algum = false;
    for (QRegularExpressionMatchIterator it = parte.globalMatch(limpa); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // What lies between two matches may hold joiners alone: " e " passes in "1 hora e 20
        // minutos", but "cerca de 40 min" is refused at its first words.
        if (!ligacao.match(limpa.mid(posicao, m.capturedStart() - posicao)).hasMatch())
            return std::nullopt;
        const qint64 numero = m.captured(1).toLongLong();
        const QString unidade = m.captured(2).toLower();
        if (unidade.startsWith(u'd')) {
            minutos += numero * kMinutosDia;
        } else if (unidade.startsWith(u'h')) {
            minutos += numero * 60;
            depoisHoras = true;
        } else if (unidade.startsWith(u'm') || (unidade.isEmpty() && depoisHoras)) {
            // "1h30" adds 60 and then 30. A bare "40" with no hours before it could be anything,
            // so it is refused.
            minutos += numero;
        } else {
            return std::nullopt;
        }
        if (minutos > kMinutosMaximos) return std::nullopt;
        algum = true;
        posicao = m.capturedEnd();
    }
    // The tail gets the same test as the gaps, and a text with no number at all is refused, not
    // read as 0.
    if (!algum || !ligacao.match(limpa.mid(posicao)).hasMatch()) return std::nullopt;
    return minutos;
}

QString DuracaoIso(qint64 minutos) {
    QString texto = QStringLiteral("PT");
    // Hours take in the days, so 1500 minutes give "PT25H"; zero is written "PT0M", as "PT" alone
    // is not a duration.
    if (minutos >= 60) texto += QString::number(minutos / 60) + u'H';
    if (minutos % 60 != 0 || minutos == 0) texto += QString::number(minutos % 60) + u'M';
    return texto;
}

}  // namespace panelora
