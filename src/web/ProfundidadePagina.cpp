/*
 * Makes one pass over the page from '<' to '<' with a single depth counter, not a stack of names.
 * Comments and raw text are stepped over, so markup written inside them adds no depth. The scan
 * ends at the first element past the limit, or once no further tag can be complete.
 */
#include "web/ProfundidadePagina.h"

#include "web/MarcaHtml.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace panelora {
namespace {

bool AlfanumericoAscii(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool NaoConta(QByteArrayView nome) {
    static constexpr std::array<QByteArrayView, 29> nomes = {
        "area",  "base",   "br",    "col",   "embed", "hr",   "img",  "input",    "link",    "meta",
        "param", "source", "track", "wbr",   "p",     "li",   "dt",   "dd",       "option",  "tr",
        "td",    "th",     "tbody", "thead", "html",  "head", "body", "colgroup", "optgroup"};
    return std::any_of(nomes.begin(), nomes.end(),
                       [nome](QByteArrayView candidato) { return IgualSemCaixa(nome, candidato); });
}

bool TextoBruto(QByteArrayView nome) {
    return IgualSemCaixa(nome, "script") || IgualSemCaixa(nome, "style") ||
           IgualSemCaixa(nome, "textarea") || IgualSemCaixa(nome, "title");
}

}  // namespace

bool AninhamentoExcessivo(QByteArrayView pagina, int limite) {
    int profundidade = 0;
    qsizetype i = 0;
    while ((i = pagina.indexOf('<', i)) >= 0) {
        if (pagina.sliced(i).startsWith("<!--")) {
            const qsizetype fim = pagina.indexOf("-->", i + 4);
            if (fim < 0) return false;
            i = fim + 3;
            continue;
        }
        const bool fecha = i + 1 < pagina.size() && pagina[i + 1] == '/';
        // Never past the page's end, as sliced() requires: a '<' as the last byte gives an empty
        // name there.
        const qsizetype inicioNome = i + (fecha ? 2 : 1);
        qsizetype j = inicioNome;
        while (j < pagina.size() && AlfanumericoAscii(pagina[j])) ++j;
        const QByteArrayView nome = pagina.sliced(inicioNome, j - inicioNome);
        const qsizetype fimMarca = pagina.indexOf('>', j);
        // No tag ends past here: looking again from each later '<' would only cost time.
        if (fimMarca < 0) return false;
        if (nome.isEmpty()) {
            // No name follows, as in "a < b": go on by one byte, since a real tag may start before
            // the '>' just found.
            ++i;
            continue;
        }
        i = fimMarca + 1;
        if (fecha) {
            if (!NaoConta(nome) && profundidade > 0) --profundidade;
        } else if (TextoBruto(nome)) {
            // The tokenizer ends raw text at its end tag in any case ("</SCRIPT>").
            const qsizetype fim = IndiceSemCaixa(pagina, "</" + nome.toByteArray().toLower(), i);
            if (fim < 0) return false;
            i = fim;
        } else if (!NaoConta(nome) && pagina[fimMarca - 1] != '/' && ++profundidade > limite) {
            // The limit itself is allowed: with limite 2, the third nested div gets here. The
            // increment comes last in the condition, so uncounted names and tags ending in "/>"
            // leave the depth alone.
            return true;
        }
    }
    return false;
}

}  // namespace panelora
