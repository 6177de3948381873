/*
 * Builds the fixed parts of a multipart e-mail made of an HTML page and an attached file. They fit
 * together in one order: Cabecalhos, InicioPagina, the caller's own page content, FimPagina, which
 * closes the inner boundary, then Anexo, which closes the outer one. Nothing is kept between
 * calls, so the caller passes the same boundary strings to the pieces that take them.
 */
#include "exchange/PartesEmail.h"

#include "core/Windows1252.h"
#include "exchange/CodificarArquivoBase64.h"

#include <QString>

namespace panelora::email {

QByteArray Linhas(std::initializer_list<QStringView> linhas) {
    QByteArray bytes;
    // An empty view still yields a bare CR LF, which is how Cabecalhos gets the blank lines that
    // end a header block.
    for (const QStringView linha : linhas) bytes += CodificarWindows1252(linha) + "\r\n";
    return bytes;
}

QByteArray Cabecalhos(QByteArrayView assunto, std::initializer_list<QStringView> tipoExterno,
                      QStringView fronteiraExterna, QStringView fronteiraInterna) {
    QByteArray bytes = Linhas({u"Reply-To:", u"From:"});
    bytes += "Subject: " + assunto.toByteArray() + "\r\n";
    bytes += Linhas({u"Date: ", u"MIME-Version: 1.0"});
    // The last of these lines has to end in a semicolon, because the boundary parameter follows as
    // its indented continuation.
    bytes += Linhas(tipoExterno);
    const auto limite = [](QStringView fronteira) {
        return QStringLiteral("        boundary=\"%1\"").arg(fronteira);
    };
    // The parameter holds the bare boundary, while the delimiter line puts two dashes before it:
    // for x, boundary="x" and --x.
    const QString limiteExterno = limite(fronteiraExterna);
    const QString abreExterna = Delimitador(fronteiraExterna);
    const QString limiteInterno = limite(fronteiraInterna);
    const QString abreInterna = Delimitador(fronteiraInterna);
    bytes += Linhas({limiteExterno, u"X-Priority: 3", u"X-MSMail-Priority: Normal", u"X-Unsent: 1",
                     u"X-MimeOLE: Produced By Microsoft MimeOLE V5.50.4927.1200", u"",
                     u"This is a multi-part message in MIME format.", u"", abreExterna,
                     u"Content-Type: multipart/alternative;", limiteInterno, u"", abreInterna,
                     u"Content-Type: text/html;", u"        charset=\"iso-8859-1\"",
                     u"Content-Transfer-Encoding: quoted-printable", u""});
    return bytes;
}

// The last line stops inside the FONT tag with a quoted-printable soft break, the final `=`, so
// the next text written has to finish that tag.
void InicioPagina(CorpoQuotedPrintable& corpo) {
    for (const QStringView linha :
         {u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">", u"<HTML><HEAD>",
          u"<META content=3D\"text/html; charset=3Diso-8859-1\" = ", u"http-equiv=3DContent-Type>",
          u"<META content=3D\"MSHTML 5.00.3819.300\" name=3DGENERATOR>", u"<STYLE></STYLE>",
          u"</HEAD>", u"<BODY bgColor=3D#ffffff><FONT color=3Dblue face=3DVerdana ="}) {
        corpo.Linha(linha);
    }
}

void FimPagina(CorpoQuotedPrintable& corpo, const EnderecosEmail& enderecos, QStringView aviso,
               QStringView enviado, QStringView fronteiraInterna) {
    corpo.Linha(u"</TBODY></TABLE>");
    corpo.Fixo(u"<HR color=3D#000000 width=3D\"100%\"><FONT color=3Dblue face=3DVerdana size=3D1>");
    // `aviso` has to end inside an open href quote, since the address follows directly and the
    // next literal closes the quote and the tag.
    corpo.Fixo(aviso);
    corpo.Endereco(enderecos.enderecoDownload);
    corpo.Fixo(u"\">clique aqui</a>!<BR>");
    corpo.Fixo(enviado);
    corpo.Linha(u" atrav=E9s do =");
    corpo.Linha(u"Panelora 2005 - Por Vortanel Inform=E1tica - <A=20");
    corpo.Fixo(u"href=3D\"");
    corpo.Endereco(enderecos.enderecoSite);
    corpo.Fixo(u"\">");
    corpo.Endereco(TextoSite(enderecos.enderecoSite));
    corpo.Linha(u"</A> =");
    corpo.Linha(u"</FONT></B></BODY></HTML>");
    corpo.FimLinha();
    corpo.Linha(Delimitador(fronteiraInterna, true));
    corpo.FimLinha();
}

bool Anexo(QIODevice& destino, QByteArrayView cabecalho, const QString& arquivo,
           QByteArrayView depois, QStringView fronteiraExterna) {
    // The chain stops at the first failure, and what was written before it stays in `destino`.
    return Escrever(destino, cabecalho) && GravarArquivoBase64(arquivo, destino) &&
           Escrever(destino, depois) && Escrever(destino, Fechamento(fronteiraExterna));
}

QByteArray Fechamento(QStringView fronteiraExterna) {
    return Linhas({Delimitador(fronteiraExterna, true), u""});
}

QString Delimitador(QStringView fronteira, bool fim) {
    return QStringLiteral("--") + fronteira.toString() + (fim ? QStringLiteral("--") : QString());
}

bool Escrever(QIODevice& destino, QByteArrayView bytes) {
    // A write error returns -1 and a partial write a smaller count; both give false.
    return destino.write(bytes.data(), bytes.size()) == bytes.size();
}

}  // namespace panelora::email
