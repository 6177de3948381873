/*
 * Composes the recipe message: headers, an HTML page and, if there is a picture, one inline part
 * for it. The small functions each append one section to the same `CorpoQuotedPrintable`, so they
 * must run in page order. `GravarEmailReceita` decides once whether there is a picture, and that
 * decision governs both the image tag in the page and the part after it. The message text is
 * gathered in memory and goes to the device in the last step.
 */
#include "exchange/EmailReceita.h"

#include "exchange/CabecalhoEmail.h"
#include "exchange/CorpoQuotedPrintable.h"
#include "exchange/PartesEmail.h"
#include "livro/ArquivoFigura.h"
#include "livro/ValoresCampos.h"

#include <QFileInfo>

namespace panelora {
namespace {

// `kExterna` divides the page from the picture; `kInterna` is given to both the headers and the
// page's end, which must agree on it.
constexpr char16_t kExterna[] = u"----=_NextPart_000_0013_01C4900A.6AABC050";
constexpr char16_t kInterna[] = u"----=_NextPart_001_0014_01C4900A.6AABC050";

// A detail line, present only when its value is: the label, the value, the ending.
void Detalhe(CorpoQuotedPrintable& corpo, QStringView rotulo, const QString& valor,
             QStringView fim) {
    // Trimmed before the test, so a value of spaces leaves no label without content.
    const QString aparado = valor.trimmed();
    if (aparado.isEmpty()) return;
    corpo.Marcacao(rotulo);
    corpo.Valor(aparado);
    corpo.Marcacao(fim);
}

// A multi-line text with each line break as "<BR>"; a lone LF counts, as the editor's field
// makes it one.
void TextoComQuebras(CorpoQuotedPrintable& corpo, const QString& texto) {
    // The lines are escaped one at a time and the breaks put between them as markup; escaping the
    // whole text would show "<BR>" to the reader. "Bata\nAsse" gives "Bata<BR>Asse", and an empty
    // text gives nothing.
    const QStringList linhas = QuebrasParaBanco(texto.trimmed()).split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (i > 0) corpo.Marcacao(u"<BR>");
        corpo.Valor(linhas[i]);
    }
}

// As the editor's options show a stored value: none, per serving, else the whole recipe.
QStringView TextoUnidadeCalorias(const QString& tipoCalorias) {
    // With no stored type the line ends right after the number.
    if (tipoCalorias.isEmpty()) return {};
    return tipoCalorias == u"P" ? u" por porção." : u" por receita.";
}

// The fields appear in this fixed order. The units are part of the endings, so when a number is
// written as empty text its unit goes with it.
void Detalhes(CorpoQuotedPrintable& corpo, const Receita& receita, QChar separadorDecimal) {
    Detalhe(corpo, u"<B>Tipo: </B>", receita.classificacao, u"<BR>");
    Detalhe(corpo, u"<B>Tempo de Preparo: </B>", receita.preparo, u"<BR>");
    Detalhe(corpo, u"<B>Rendimento: </B>", EscreverNumeroCampo(receita.porcoes, separadorDecimal),
            u" porções<BR>");
    Detalhe(corpo, u"<B>Calorias: </B>", EscreverNumeroCampo(receita.calorias, separadorDecimal),
            TextoUnidadeCalorias(receita.tipoCalorias).toString() + QStringLiteral("<BR>"));
}

void Ingredientes(CorpoQuotedPrintable& corpo, const Receita& receita) {
    for (const LinhaIngrediente& linha : receita.ingredientes) {
        // The quantity and its space are written even when the quantity is blank, but the unit
        // brings its own space: "2", "xícaras", "leite" give "2 xícaras leite", and without a unit
        // "3", "", "ovos" give "3 ovos" with a single space.
        corpo.Valor(linha.quantidade.trimmed());
        corpo.Marcacao(u" ");
        if (const QString unidade = linha.unidade.trimmed(); !unidade.isEmpty()) {
            corpo.Valor(unidade);
            corpo.Marcacao(u" ");
        }
        corpo.Valor(linha.nome.trimmed());
        corpo.Marcacao(u"<BR>");
    }
}

// The "cid:" reference must equal the `Content-ID` that `GravarEmailReceita` writes for the
// picture's part, so both take `enderecos.contentId`; if they differed, the page would show no
// picture.
void Imagem(CorpoQuotedPrintable& corpo, const EnderecosEmail& enderecos) {
    // The "=" at the end is a soft line break, so the tag runs on into the next line.
    corpo.Linha(u"<IMG align=3Dbaseline =");
    // "=20" is a coded space: a bare one at the end of a line may be lost in transport, which
    // would join this attribute to the next.
    corpo.Linha(u"border=3D0=20");
    corpo.Fixo(u"      hspace=3D0 src=3D\"cid:");
    corpo.Endereco(enderecos.contentId);
    corpo.Linha(u"\"=20");
    corpo.Fixo(u"  width=3D200 height=3D171>");
}

// `comFigura` must say the same here as in the caller, or the page would refer to a part that is
// not there.
QByteArray Pagina(const Receita& receita, QChar separadorDecimal, bool comFigura,
                  const EnderecosEmail& enderecos) {
    CorpoQuotedPrintable corpo;
    email::InicioPagina(corpo);
    // Completes a tag that `InicioPagina` leaves open. The fixed texts here are already coded,
    // with "=3D" for "=".
    corpo.Fixo(u"size=3D5><B>");
    corpo.Valor(receita.nome.trimmed());
    corpo.Fixo(u"<FONT size=3D2><BR>(");
    corpo.Valor(receita.origem.trimmed());
    corpo.Linha(u")</FONT></FONT>=20");
    for (const QStringView linha :
         {u"<HR color=3D#000000 width=3D\"100%\">", u"<TABLE border=3D0 width=3D\"100%\">",
          u"<TBODY><TR><TD vAlign=3Dtop width=3D\"90%\">"}) {
        corpo.Linha(linha);
    }
    corpo.Fixo(u"<FONT face=3DVerdana size=3D2>");
    Detalhes(corpo, receita, separadorDecimal);
    corpo.Fixo(u"</FONT></TD><TD rowSpan=3D2 vAlign=3Dtop width=3D\"10%\">");
    // The table cell around it is written in either case, so the layout's columns stay the same
    // without a picture.
    if (comFigura) Imagem(corpo, enderecos);
    corpo.Fixo(
        u"</TD></TR><TR><TD colSpan=3D2 vAlign=3Dtop><FONT face=3DVerdana size=3D2>"
        u"<B>Ingredientes : </B><BR>");
    Ingredientes(corpo, receita);
    corpo.Fixo(
        u"</FONT></DIV></TD></TR><TR><TD colSpan=3D2><p align=3Djustify>"
        u"<FONT face=3DVerdana size=3D2><B>Modo de Preparo :=20</B><BR>");
    TextoComQuebras(corpo, receita.modo);
    corpo.Fixo(
        u"</FONT></TD></TR><TR><TD colSpan=3D2><FONT face=3DVerdana =size=3D2>&nbsp;</FONT>"
        u"</TD></TR>");
    // The whole row depends on the text, so a recipe without notes shows no empty heading.
    if (!receita.observacao.trimmed().isEmpty()) {
        corpo.Fixo(
            u"<TR><TD colSpan=3D2><p align=3Djustify><FONT face=3DVerdana size=3D2>"
            u"<B>Informa=E7=F5es Adicionais :=20</B><BR>");
        TextoComQuebras(corpo, receita.observacao);
        corpo.Fixo(u"</FONT></TD></TR>");
    }
    email::FimPagina(corpo, enderecos,
                     u"AVISO: Esta receita foi elaborada com o auxílio do programa Panelora. "
                     u"Instale este programa de graça no seu computador, <a href=3D\"",
                     u"Receita enviada", kInterna);
    return corpo.Bytes();
}

// The picture's part as its content says it is: a PNG is not sent as a JPEG.
struct TipoFigura {
    QString mime;
    QString nome;
};

// The type comes from `FormatoFigura`, and the part's file name gets a matching extension.
// Whatever is not PNG, GIF or BMP, an unrecognised format included, is announced as JPEG.
TipoFigura TipoDaFigura(const QString& caminhoFigura) {
    const QByteArray formato = FormatoFigura(caminhoFigura);
    if (formato == "png") return {u"image/png"_qs, u"figura.png"_qs};
    if (formato == "gif") return {u"image/gif"_qs, u"figura.gif"_qs};
    if (formato == "bmp") return {u"image/bmp"_qs, u"figura.bmp"_qs};
    return {u"image/jpeg"_qs, u"figura.jpg"_qs};
}

}  // namespace

bool GravarEmailReceita(const Receita& receita, QChar separadorDecimal,
                        const QString& caminhoFigura, const EnderecosEmail& enderecos,
                        QIODevice& destino) {
    // A picture file that has gone leaves the picture out rather than point at nothing.
    const bool comFigura = !caminhoFigura.isEmpty() && QFileInfo(caminhoFigura).size() > 0;
    // Only the name is coded, as the words before it are plain ASCII: "Pão" gives "Receita de
    // =?iso-8859-1?Q?P=E3o?=".
    const QByteArray assunto = "Receita de " + CodificarCabecalho(receita.nome.trimmed());
    QByteArray texto = email::Cabecalhos(
        assunto, {u"Content-Type: multipart/related;", u"        type=\"multipart/alternative\";"},
        kExterna, kInterna);
    texto += Pagina(receita, separadorDecimal, comFigura, enderecos);
    // Without a picture no further part follows, so the outer boundary is closed here; otherwise
    // it is passed to `Anexo` along with the picture.
    if (!comFigura) return email::Escrever(destino, texto + email::Fechamento(kExterna));
    const TipoFigura tipo = TipoDaFigura(caminhoFigura);
    // The empty last entry stands for the blank line between the part's headers and its Base64
    // text.
    texto += email::Linhas(
        {email::Delimitador(kExterna), QStringLiteral("Content-Type: %1;").arg(tipo.mime),
         QStringLiteral("        name=\"%1\"").arg(tipo.nome), u"Content-Transfer-Encoding: base64",
         QStringLiteral("Content-ID: <%1>").arg(enderecos.contentId), u""});
    return email::Anexo(destino, texto, caminhoFigura, "\r\n\r\n", kExterna);
}

}  // namespace panelora
