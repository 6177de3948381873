/*
 * Writes the shopping list as a plain-text message: fixed headers, then the list's lines, then a
 * closing line.
 */
#include "exchange/EmailListaCompras.h"

#include "exchange/CorpoQuotedPrintable.h"
#include "exchange/PartesEmail.h"

#include <QStringList>

namespace panelora {

bool GravarEmailListaCompras(const QString& texto, QIODevice& destino) {
    // The empty last entry stands for the blank line that divides headers from body.
    QByteArray bytes = email::Linhas(
        {u"Reply-To:", u"From:", u"Subject: Lista de Compras", u"Date: ", u"MIME-Version: 1.0",
         u"Content-Type: text/plain;", u"        charset=\"iso-8859-1\"",
         u"Content-Transfer-Encoding: quoted-printable", u"X-Priority: 3",
         u"X-MSMail-Priority: Normal", u"X-Unsent: 1", u""});
    CorpoQuotedPrintable corpo;
    // Empty lines at the end are dropped so that one blank line precedes the closing text, even
    // when the list is empty.
    QStringList linhas = texto.split(u'\n');
    while (!linhas.isEmpty() && linhas.back().isEmpty()) linhas.removeLast();
    linhas << QString() << QStringLiteral("Lista feita com o auxílio do programa Panelora.");
    for (const QString& linha : linhas) {
        // Not `Valor`: in plain text an HTML entity would show as typed, so "&" must stay "&".
        corpo.Marcacao(linha);
        corpo.FimLinha();
    }
    return email::Escrever(destino, bytes + corpo.Bytes());
}

}  // namespace panelora
