/*
 * Builds the text form of one recipe inside a package. Fields become tagged lines gathered in a
 * Bloco as Unicode text, with commas escaped and, in the many-line fields, line breaks too.
 * EscreverReceitaPacote converts that text to Windows-1252 and appends it to the caller's buffer
 * in two parts, with the picture's Base64 between them.
 */
#include "exchange/EscritaPacote.h"

#include "core/Windows1252.h"

namespace panelora {
namespace {

constexpr char16_t kVirgulaEscapada[] = u"\\VG/";
constexpr char16_t kQuebraEscapada[] = u"</BR\\>";

// Line breaks of a many-line field as "</BR\>"; a lone CR or LF too, which would
// otherwise end the line.
QString EscaparLinhas(const QString& texto) {
    QString escapado = texto;
    // The pair must go before the single characters: otherwise one CR LF would become two marks,
    // and the reader would give back two line breaks.
    escapado.replace(QStringLiteral("\r\n"), QString::fromUtf16(kQuebraEscapada));
    escapado.replace(u'\r', QString::fromUtf16(kQuebraEscapada));
    escapado.replace(u'\n', QString::fromUtf16(kQuebraEscapada));
    return escapado;
}

class Bloco {
  public:
    void Linha(QStringView texto) {
        texto_ += texto;
        texto_ += u"\r\n";
    }
    void Valor(QStringView tag, QStringView valor) {
        texto_ += u'<';
        texto_ += tag;
        texto_ += u'>';
        texto_ += valor;
        texto_ += u"</";
        texto_ += tag;
        texto_ += u">\r\n";
    }
    const QString& Texto() const { return texto_; }

  private:
    QString texto_;
};

}  // namespace

QString AssinaturaPacote() {
    return QStringLiteral("Exportação do ") + QStringLiteral("Panelora 2005") +
           QStringLiteral(" por Vortanel");
}

QString EscaparVirgulas(const QString& texto) {
    return QString(texto).replace(u',', QString::fromUtf16(kVirgulaEscapada));
}

// With 1.5, the text "1,5" becomes "1\VG/5"; the reader restores the comma and then takes it as
// the decimal mark.
QString NumeroPacote(std::optional<double> numero) {
    return EscaparVirgulas(TextoNumero(numero, u','));
}

void EscreverReceitaPacote(QByteArray& saida, const Receita& receita, QByteArrayView figuraBase64) {
    const auto escapado = [](const QString& texto) { return EscaparVirgulas(texto.trimmed()); };
    // Trimming comes first, so line breaks at either end are dropped instead of being turned into
    // marks.
    const auto linhas = [](const QString& texto) {
        return EscaparVirgulas(EscaparLinhas(texto.trimmed()));
    };
    Bloco bloco;
    // The block gets no closing tag: the reader ends it at the next "<RECEITA>" or at the end of
    // the text.
    bloco.Linha(u"<RECEITA>");
    bloco.Valor(u"NOME", escapado(receita.nome));
    bloco.Valor(u"CLASSIFICACAO", escapado(receita.classificacao));
    bloco.Valor(u"MODO", linhas(receita.modo));
    bloco.Valor(u"PORCOES", NumeroPacote(receita.porcoes));
    bloco.Valor(u"PREPARO", escapado(receita.preparo));
    bloco.Valor(u"TIPO_CALORIAS", receita.tipoCalorias.trimmed());
    bloco.Valor(u"CALORIAS", NumeroPacote(receita.calorias));
    bloco.Valor(u"TIPO", NumeroPacote(receita.tipo));
    bloco.Valor(u"ORIGEM", escapado(receita.origem));
    bloco.Valor(u"OBSERVACAO", linhas(receita.observacao));
    // The name goes in only along with the data, since the reader ignores picture data whose name
    // is blank.
    if (!figuraBase64.isEmpty()) bloco.Valor(u"FIGURA", receita.figura.trimmed());
    saida += CodificarWindows1252(bloco.Texto());
    if (!figuraBase64.isEmpty()) {
        // Base64 is plain ASCII, the same bytes in Windows-1252, so it is appended directly
        // without a pass through QString.
        saida += "<DADOS_FIGURA>";
        saida += figuraBase64;
        saida += "</DADOS_FIGURA>\r\n";
    }
    Bloco ingredientes;
    ingredientes.Linha(u"<INGREDIENTES>");
    for (const LinhaIngrediente& linha : receita.ingredientes) {
        // An item is not closed either; it runs to the next "<ITEM>" or to the end of the list.
        // The list itself needs its closing tag, without which the reader finds no ingredients.
        ingredientes.Linha(u"<ITEM>");
        ingredientes.Valor(u"INGREDIENTE", escapado(linha.nome));
        ingredientes.Valor(u"QUANTIDADE", escapado(linha.quantidade));
        ingredientes.Valor(u"UNIDADE", escapado(linha.unidade));
    }
    ingredientes.Linha(u"</INGREDIENTES>");
    saida += CodificarWindows1252(ingredientes.Texto());
}

}  // namespace panelora
