/*
 * Writes the package message as one stream: headers, then the HTML page with the recipe names,
 * then the package in Base64. The outer boundary separates page and package; the inner one belongs
 * to the page's own part. A step that fails ends the work, so nothing is appended after a broken
 * part.
 */
#include "exchange/EmailPacote.h"

#include "exchange/CorpoQuotedPrintable.h"
#include "exchange/PartesEmail.h"

namespace panelora {
namespace {

constexpr char16_t kExterna[] = u"----=_NextPart_000_0009_01C4903F.EF2FE790";
// Must differ from kExterna, or a mail reader would take the end of the page's part for the end of
// the whole message.
constexpr char16_t kInterna[] = u"----=_NextPart_001_000A_01C4903F.EF2FE790";

// The page goes out in pieces of about this size.
constexpr qsizetype kTrechoPagina = 64 * 1024;

bool Pagina(const NomesPacote& nomesReceitas, const EnderecosEmail& enderecos, QIODevice& destino) {
    bool escrito = true;
    CorpoQuotedPrintable corpo;
    email::InicioPagina(corpo);
    // Already quoted-printable, so "=3D" stands for "="; going through Marcacao it would be
    // encoded twice.
    corpo.Fixo(
        u"size=3D2>Para efetuar a importação automática de pacote do Panelora 2005, abra o "
        u"arquivo anexo.<BR><HR color=3D#000000 width=3D\"100%\"><Font Color=3dblack>"
        u"<B>Receita(s) neste Pacote : </B><BR>");
    nomesReceitas([&](const QString& nome) {
        corpo.Marcacao(u"<LI>");
        // Valor escapes the name, so "Sal & Alho" becomes "Sal &amp; Alho", while the "<LI>"
        // before it stays markup.
        corpo.Valor(nome.trimmed());
        // The write stands before "&& escrito" so the buffer is emptied even after an earlier
        // failure: the callback cannot stop the names, and they would pile up otherwise.
        if (corpo.Bytes().size() >= kTrechoPagina)
            escrito = email::Escrever(destino, corpo.Retirar()) && escrito;
    });
    email::FimPagina(corpo, enderecos,
                     u"<B>ATENÇÃO: Caso você não consiga abrir o arquivo em anexo é porque você "
                     u"ainda não possui o programa Panelora instalado.Para instalá-lo "
                     u"gratuitamente, <a href=3D\"",
                     u"Pacote enviado", kInterna);
    return email::Escrever(destino, corpo.Retirar()) && escrito;
}

}  // namespace

bool GravarEmailPacote(const NomesPacote& nomesReceitas, const QString& caminhoPacote,
                       const EnderecosEmail& enderecos, QIODevice& destino) {
    if (!email::Escrever(
            destino, email::Cabecalhos("Pacote de Receitas", {u"Content-Type: multipart/mixed;"},
                                       kExterna, kInterna)) ||
        !Pagina(nomesReceitas, enderecos, destino))
        return false;
    const QString nomeAnexo = QStringLiteral("\"=?iso-8859-1?Q?PacoteReceita.pn$?=\"");
    const QByteArray texto =
        email::Linhas({email::Delimitador(kExterna), u"Content-Type: application/octet-stream;",
                       QStringLiteral("        name=") + nomeAnexo,
                       u"Content-Transfer-Encoding: base64", u"Content-Disposition: attachment;",
                       QStringLiteral("        filename=") + nomeAnexo, u""});
    return email::Anexo(destino, texto, caminhoPacote, "\r\n", kExterna);
}

}  // namespace panelora
