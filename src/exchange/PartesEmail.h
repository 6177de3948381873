#pragma once

#include "exchange/CorpoQuotedPrintable.h"
#include "exchange/EnderecosEmail.h"

#include <QByteArray>
#include <QIODevice>
#include <QStringView>

#include <initializer_list>

// What the recipe e-mail and the package e-mail share: the headers down to their HTML
// part, the page's head and its signature, the attachment's Base64.
namespace panelora::email {

// Each line ending in CR LF, as Windows-1252 bytes.
QByteArray Linhas(std::initializer_list<QStringView> linhas);

// The headers, with the outer type's lines and boundaries, to the blank line that opens the
// quoted-printable HTML part.
QByteArray Cabecalhos(QByteArrayView assunto, std::initializer_list<QStringView> tipoExterno,
                      QStringView fronteiraExterna, QStringView fronteiraInterna);

// The page's head, to the line that opens the blue text.
void InicioPagina(CorpoQuotedPrintable& corpo);

// From the table's end: the notice `aviso` with the download link, "`enviado` através do"
// the maker and the site's link, the page's end and the end of the HTML part.
void FimPagina(CorpoQuotedPrintable& corpo, const EnderecosEmail& enderecos, QStringView aviso,
               QStringView enviado, QStringView fronteiraInterna);

// The attachment's part header, the file's Base64 lines, `depois` and the outer closing
// boundary. False when the file cannot be read or the destination written.
bool Anexo(QIODevice& destino, QByteArrayView cabecalho, const QString& arquivo,
           QByteArrayView depois, QStringView fronteiraExterna);

// The line that opens a part of `fronteira`; with `fim`, the line that closes the last.
QString Delimitador(QStringView fronteira, bool fim = false);

// The outer closing boundary, the message's last lines.
QByteArray Fechamento(QStringView fronteiraExterna);

bool Escrever(QIODevice& destino, QByteArrayView bytes);

}  // namespace panelora::email
