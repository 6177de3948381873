/*
 * Converts between the text of form fields and stored values, for numbers and for line breaks. The
 * functions keep no state, and the decimal separator comes from the caller.
 */
#include "editor/ValoresCampos.h"

#include <QRegularExpression>

#include <cmath>

namespace panelora {

// Empty text reads as 0, malformed text as no value. With a comma as separator, "1,5" gives 1.5,
// ",5" gives 0.5 and "1.5" is refused.
std::optional<double> LerNumeroCampo(const QString& texto, QChar separadorDecimal) {
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty()) return 0.0;
    // Escaped because a plain dot in the pattern would match any character.
    const QString separador = QRegularExpression::escape(QString(separadorDecimal));
    const QRegularExpression numero(
        QStringLiteral("^-?([0-9]+(%1[0-9]*)?|%1[0-9]+)$").arg(separador));
    if (!numero.match(limpo).hasMatch()) return std::nullopt;
    QString ponto = limpo;
    ponto.replace(separadorDecimal, u'.');
    return ponto.toDouble();
}

QString EscreverNumeroCampo(const QVariant& valor, QChar separadorDecimal) {
    if (valor.isNull()) return {};
    bool numerico = false;
    const double numero = valor.toDouble(&numerico);
    if (!numerico) return valor.toString();
    // Zero is written as an empty field, which LerNumeroCampo reads back as 0.
    if (numero == 0) return {};
    if (numero == std::trunc(numero) && std::abs(numero) < 1e15)
        return QString::number(static_cast<qlonglong>(numero));
    QString texto = QString::number(numero, 'g', 15);
    texto.replace(u'.', separadorDecimal);
    return texto;
}

QString QuebrasParaBanco(const QString& texto) {
    // Existing pairs are reduced to "\n" first; otherwise "\r\n" would turn into "\r\r\n".
    QString crlf = QuebrasParaCampo(texto);
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    return crlf;
}

QString QuebrasParaCampo(const QString& texto) {
    QString lf = texto;
    lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return lf;
}

}  // namespace panelora
