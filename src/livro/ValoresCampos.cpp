#include "livro/ValoresCampos.h"

#include "livro/Receita.h"

#include <QRegularExpression>

namespace panelora {

std::optional<double> LerNumeroCampo(const QString& texto, QChar separadorDecimal) {
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty()) return 0.0;
    const QString separador = QRegularExpression::escape(QString(separadorDecimal));
    const QRegularExpression numero(
        QStringLiteral("^-?([0-9]+(%1[0-9]*)?|%1[0-9]+)$").arg(separador));
    if (!numero.match(limpo).hasMatch()) return std::nullopt;
    QString ponto = limpo;
    ponto.replace(separadorDecimal, u'.');
    return ponto.toDouble();
}

QString EscreverNumeroCampo(std::optional<double> valor, QChar separadorDecimal) {
    if (!valor || *valor == 0) return {};
    return TextoNumero(valor, separadorDecimal);
}

QString QuebrasParaBanco(const QString& texto) {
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
