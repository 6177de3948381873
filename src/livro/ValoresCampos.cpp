/*
 * Converts numbers and line breaks between the form a field shows and the form the book stores.
 */
#include "livro/ValoresCampos.h"

#include "livro/Receita.h"

#include <QRegularExpression>

namespace panelora {

bool EhSeparadorDecimal(QChar caractere, QChar separadorDecimal) {
    return caractere == separadorDecimal || caractere == u',' || caractere == u'.';
}

std::optional<double> LerNumeroCampo(const QString& texto, QChar separadorDecimal) {
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty()) return 0.0;
    QString ponto;
    for (QChar c : limpo) ponto += EhSeparadorDecimal(c, separadorDecimal) ? QChar(u'.') : c;
    static const QRegularExpression numero(QStringLiteral("^-?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!numero.match(ponto).hasMatch()) return std::nullopt;
    return ponto.toDouble();
}

QString EscreverNumeroCampo(std::optional<double> valor, QChar separadorDecimal) {
    // Zero and absent look alike here, and LerNumeroCampo reads the empty field back as 0.
    if (!valor || *valor == 0) return {};
    return TextoNumero(valor, separadorDecimal);
}

QString QuebrasParaBanco(const QString& texto) {
    // Reducing to LF first keeps an existing CR LF from becoming CR CR LF.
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
