/*
 * Turns HTML text into plain lines. Character references are decoded first and tags removed
 * afterwards, so markup that was itself escaped, such as "&lt;b&gt;", disappears too. Runs of
 * blanks shrink to one space and empty lines are dropped. A "&" or "<" that begins nothing
 * recognisable stays in the text.
 */
#include "livro/TextoHtml.h"

#include <QHash>

namespace panelora {
namespace {

// The names recipe pages use: markup, punctuation and the letters of Portuguese and its
// neighbours. Others are rare enough to keep as written.
const QHash<QString, char16_t>& EntidadesNomeadas() {
    // Built at the first call and kept. Case matters in the keys: "aacute" is á and "Aacute" is Á.
    static const QHash<QString, char16_t> tabela = {
        {u"amp"_qs, u'&'},    {u"lt"_qs, u'<'},       {u"gt"_qs, u'>'},     {u"quot"_qs, u'"'},
        {u"apos"_qs, u'\''},  {u"nbsp"_qs, u' '},     {u"aacute"_qs, u'á'}, {u"agrave"_qs, u'à'},
        {u"acirc"_qs, u'â'},  {u"atilde"_qs, u'ã'},   {u"auml"_qs, u'ä'},   {u"eacute"_qs, u'é'},
        {u"egrave"_qs, u'è'}, {u"ecirc"_qs, u'ê'},    {u"iacute"_qs, u'í'}, {u"icirc"_qs, u'î'},
        {u"oacute"_qs, u'ó'}, {u"ocirc"_qs, u'ô'},    {u"otilde"_qs, u'õ'}, {u"ouml"_qs, u'ö'},
        {u"uacute"_qs, u'ú'}, {u"uuml"_qs, u'ü'},     {u"ccedil"_qs, u'ç'}, {u"ntilde"_qs, u'ñ'},
        {u"Aacute"_qs, u'Á'}, {u"Agrave"_qs, u'À'},   {u"Acirc"_qs, u'Â'},  {u"Atilde"_qs, u'Ã'},
        {u"Eacute"_qs, u'É'}, {u"Ecirc"_qs, u'Ê'},    {u"Iacute"_qs, u'Í'}, {u"Oacute"_qs, u'Ó'},
        {u"Ocirc"_qs, u'Ô'},  {u"Otilde"_qs, u'Õ'},   {u"Uacute"_qs, u'Ú'}, {u"Ccedil"_qs, u'Ç'},
        {u"Ntilde"_qs, u'Ñ'}, {u"ordm"_qs, u'º'},     {u"ordf"_qs, u'ª'},   {u"deg"_qs, u'°'},
        {u"frac12"_qs, u'½'}, {u"frac14"_qs, u'¼'},   {u"frac34"_qs, u'¾'}, {u"hellip"_qs, u'…'},
        {u"ndash"_qs, u'–'},  {u"mdash"_qs, u'—'},    {u"lsquo"_qs, u'‘'},  {u"rsquo"_qs, u'’'},
        {u"ldquo"_qs, u'“'},  {u"rdquo"_qs, u'”'},    {u"laquo"_qs, u'«'},  {u"raquo"_qs, u'»'},
        {u"middot"_qs, u'·'}, {u"bull"_qs, u'•'},     {u"times"_qs, u'×'},  {u"copy"_qs, u'©'},
        {u"reg"_qs, u'®'},    {u"trade"_qs, u'™'},    {u"euro"_qs, u'€'},   {u"sup2"_qs, u'²'},
        {u"sup3"_qs, u'³'},   {u"shy"_qs, u'\u00AD'},
    };
    return tabela;
}

// The character `referencia` (what stands between "&" and ";") names, or nothing.
QString LerReferencia(QStringView referencia) {
    if (referencia.startsWith(u'#')) {
        bool ok = false;
        // The size is tested first because a lone "#" has no second character. "#xE7" is read in
        // base 16 and "#231" in base 10, and both give ç.
        const bool hexa = referencia.size() > 1 && (referencia[1] == u'x' || referencia[1] == u'X');
        const uint codigo = referencia.mid(hexa ? 2 : 1).toUInt(&ok, hexa ? 16 : 10);
        // Zero, values past the end of Unicode and surrogate halves name no character. The empty
        // result makes the caller keep the reference as written.
        if (!ok || codigo == 0 || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo < 0xE000))
            return {};
        const char32_t ponto = codigo;
        return QString::fromUcs4(&ponto, 1);
    }
    const auto encontrada = EntidadesNomeadas().constFind(referencia.toString());
    return encontrada == EntidadesNomeadas().constEnd() ? QString() : QString(*encontrada);
}

QString DecodificarUmaVez(const QString& texto) {
    QString saida;
    saida.reserve(texto.size());
    qsizetype i = 0;
    while (i < texto.size()) {
        const qsizetype e = texto.indexOf(u'&', i);
        if (e < 0) break;
        saida += QStringView(texto).mid(i, e - i);
        // References are short; a far ";" belongs to something else.
        const qsizetype fim = texto.indexOf(u';', e + 1);
        // Accepts 1 to 11 characters between the signs, so "&;" is not looked up. Without a ";",
        // `fim` is -1 and fails the first test.
        const QString lido = fim > e + 1 && fim - e <= 12
                                 ? LerReferencia(QStringView(texto).mid(e + 1, fim - e - 1))
                                 : QString();
        if (lido.isEmpty()) {
            saida += u'&';
            // Goes on right after the "&", not after the ";", because a real reference may lie
            // between them: in "a & b &lt;" the first "&" is kept and "&lt;" is still decoded.
            i = e + 1;
        } else {
            saida += lido;
            i = fim + 1;
        }
    }
    saida += QStringView(texto).mid(i);
    return saida;
}

bool IniciaMarca(const QString& texto, qsizetype i) {
    // A "<" followed by a blank or a digit is text, so "forno < 180" is kept whole.
    if (i + 1 >= texto.size()) return false;
    const QChar c = texto[i + 1];
    return c.isLetter() || c == u'/' || c == u'!' || c == u'?';
}

// The tag names after which a new line starts.
bool QuebraLinha(QStringView marca) {
    static const char16_t* const nomes[] = {u"br",  u"p",  u"/p", u"li", u"/li", u"div", u"/div",
                                            u"h1",  u"h2", u"h3", u"h4", u"/h1", u"/h2", u"/h3",
                                            u"/h4", u"tr", u"ol", u"ul", u"/ol", u"/ul"};
    qsizetype fim = 0;
    while (fim < marca.size() && (marca[fim].isLetterOrNumber() || marca[fim] == u'/')) ++fim;
    const QStringView nome = marca.left(fim);
    for (const char16_t* candidato : nomes)
        if (nome.compare(QStringView(candidato), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

QString DecodificarEntidades(QString texto) {
    // Three rounds read "&amp;amp;#39;", the worst pages show; more would be a text about HTML.
    for (int rodada = 0; rodada < 3 && texto.contains(u'&'); ++rodada) {
        QString lido = DecodificarUmaVez(texto);
        // A round that changes nothing ends the work, since the next would change nothing either.
        // "&amp;lt;" takes two rounds, through "&lt;" to "<".
        if (lido == texto) break;
        texto = std::move(lido);
    }
    return texto;
}

QStringList LinhasTextoHtml(const QString& texto) {
    const QString decodificado = DecodificarEntidades(texto);
    QStringList linhas;
    QString linha;
    bool espaco = false;
    // Ends the current line. An empty one is not added, so neighbouring breaks such as "</p><p>"
    // give no blank entries.
    const auto fecharLinha = [&] {
        if (!linha.isEmpty()) linhas << linha;
        linha.clear();
        espaco = false;
    };
    for (qsizetype i = 0; i < decodificado.size(); ++i) {
        const QChar c = decodificado[i];
        if (c == u'<' && IniciaMarca(decodificado, i)) {
            const qsizetype fim = decodificado.indexOf(u'>', i);
            // Without a closing ">", the "<" falls through and is kept as an ordinary character.
            if (fim > i) {
                // Other tags are inline: "o <b>açúcar</b>." keeps its words together.
                if (QuebraLinha(QStringView(decodificado).mid(i + 1, fim - i - 1))) fecharLinha();
                // Stands on the ">", which the loop's own step then passes.
                i = fim;
                continue;
            }
        }
        // Tested before isSpace, which is also true for these characters and would turn a line
        // break into a space.
        if (c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029') {
            fecharLinha();
        } else if (c == u'\u00AD' || c.category() == QChar::Other_Format) {
            // Invisible: a soft hyphen, a byte-order mark, a joiner.
        } else if (c.isSpace() || c.category() == QChar::Other_Control) {
            // The space is only noted here and written before the next visible character, so a
            // line neither starts nor ends with one.
            espaco = !linha.isEmpty();
        } else {
            if (espaco) linha += u' ';
            espaco = false;
            linha += c;
        }
    }
    // The last line has no break after it and would be lost without this call.
    fecharLinha();
    return linhas;
}

QString TextoHtmlEmLinha(const QString& texto) {
    // Lines become words of one text: "a<br>b" gives "a b".
    return LinhasTextoHtml(texto).join(u' ');
}

}  // namespace panelora
