/*
 * Estimates nesting in a single forward scan of the bytes, with one counter that opening tags
 * raise and end tags lower. Comments and the content of raw text elements are jumped over, and the
 * scan stops as soon as the limit is passed.
 */
#include "web/ProfundidadePagina.h"

#include <QByteArray>

#include <cctype>

namespace panelora {
namespace {

// Pages often leave these unclosed; if counted, a flat list of 3000 `li` without end tags would
// look 3000 deep.
bool NaoConta(QByteArrayView nome) {
    static const char* const nomes[] = {
        "area",  "base",   "br",    "col",   "embed", "hr",   "img",  "input",    "link",    "meta",
        "param", "source", "track", "wbr",   "p",     "li",   "dt",   "dd",       "option",  "tr",
        "td",    "th",     "tbody", "thead", "html",  "head", "body", "colgroup", "optgroup"};
    for (const char* candidato : nomes)
        if (nome == QByteArrayView(candidato)) return true;
    return false;
}

bool TextoBruto(QByteArrayView nome) {
    return nome == "script" || nome == "style" || nome == "textarea" || nome == "title";
}

}  // namespace

bool AninhamentoExcessivo(QByteArrayView pagina, int limite) {
    int profundidade = 0;
    qsizetype i = 0;
    QByteArray nome;
    while ((i = pagina.indexOf('<', i)) >= 0) {
        if (pagina.sliced(i).startsWith("<!--")) {
            const qsizetype fim = pagina.indexOf("-->", i + 4);
            // An unclosed comment takes in the rest of the page, so nothing after it can nest.
            if (fim < 0) return false;
            i = fim + 3;
            continue;
        }
        const bool fecha = i + 1 < pagina.size() && pagina[i + 1] == '/';
        qsizetype j = i + (fecha ? 2 : 1);
        nome.clear();
        while (j < pagina.size() && std::isalnum(static_cast<unsigned char>(pagina[j])))
            nome += static_cast<char>(std::tolower(static_cast<unsigned char>(pagina[j++])));
        const qsizetype fimMarca = pagina.indexOf('>', j);
        // A `<` with no name after it, as in "a < b" or a doctype, is not a counted tag; moving
        // one byte on keeps the search from finding it again.
        if (nome.isEmpty() || fimMarca < 0) {
            ++i;
            continue;
        }
        i = fimMarca + 1;
        if (fecha) {
            // Held at zero, so stray end tags cannot offset elements opened later.
            if (!NaoConta(nome) && profundidade > 0) --profundidade;
        } else if (TextoBruto(nome)) {
            const qsizetype fim = pagina.indexOf(QByteArray("</") + nome, i);
            if (fim < 0) return false;
            i = fim;
        } else if (!NaoConta(nome) && pagina[fimMarca - 1] != '/' && ++profundidade > limite) {
            // With a limit of 2, the third counted element open at once gets here. The increment
            // stands last in the condition, so uncounted tags never reach it.
            return true;
        }
    }
    return false;
}

}  // namespace panelora
