/*
 * Reads single tags straight from the page's bytes, without a tree or copies. One cursor moves
 * forward over the name and then attribute by attribute until the closing '>'. The name is a view
 * into the page, so the page must outlive the tag read from it.
 */
#include "web/MarcaHtml.h"

namespace panelora {

// Only `texto` is folded to lower case: a capital in `minuscula` could never match. Bytes outside
// ASCII must be equal as they are.
bool IgualSemCaixa(QByteArrayView texto, QByteArrayView minuscula) {
    if (texto.size() != minuscula.size()) return false;
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (MinusculaAscii(texto[i]) != minuscula[i]) return false;
    return true;
}

bool MarcaHtml::EhChamada(QByteArrayView minuscula) const {
    return IgualSemCaixa(nome, minuscula);
}

// The loop's bound keeps each slice inside the text, so a text shorter than `minuscula` gives -1
// without a comparison.
qsizetype IndiceSemCaixa(QByteArrayView texto, QByteArrayView minuscula, qsizetype desde) {
    for (qsizetype i = desde; i + minuscula.size() <= texto.size(); ++i)
        if (IgualSemCaixa(texto.sliced(i, minuscula.size()), minuscula)) return i;
    return -1;
}

bool ContemSemCaixa(QByteArrayView texto, QByteArrayView minuscula) {
    return IndiceSemCaixa(texto, minuscula, 0) >= 0;
}

std::optional<MarcaHtml> LerMarcaHtml(QByteArrayView pagina, qsizetype inicio) {
    const qsizetype tamanho = pagina.size();
    MarcaHtml marca;
    qsizetype j = inicio;
    while (j < tamanho && !EspacoHtml(pagina[j]) && pagina[j] != '/' && pagina[j] != '>') ++j;
    marca.nome = pagina.sliced(inicio, j - inicio);
    // True for `<p>`, false for `<p >` and `<br/>`.
    marca.soNome = j < tamanho && pagina[j] == '>';
    for (;;) {
        while (j < tamanho && EspacoHtml(pagina[j])) ++j;
        if (j >= tamanho) return std::nullopt;
        if (pagina[j] == '>') {
            marca.fim = j + 1;
            return marca;
        }
        if (pagina[j] == '/') {
            // Only a '/' right before '>' closes the tag itself; elsewhere, as in `<a / href=x>`,
            // it is skipped like a space.
            if (++j < tamanho && pagina[j] == '>') {
                marca.autoFechada = true;
                marca.fim = j + 1;
                return marca;
            }
            continue;
        }
        // An attribute's name; even '=' may start one.
        const qsizetype inicioNome = j++;
        while (j < tamanho && !EspacoHtml(pagina[j]) && pagina[j] != '/' && pagina[j] != '>' &&
               pagina[j] != '=')
            ++j;
        if (IgualSemCaixa(pagina.sliced(inicioNome, j - inicioNome), "itemscope"))
            marca.itemscope = true;
        while (j < tamanho && EspacoHtml(pagina[j])) ++j;
        // An attribute without a value, as `itemscope` in `<div itemscope class="x">`: the cursor
        // already stands on `class`, which the next turn reads as a new name.
        if (j >= tamanho || pagina[j] != '=') continue;
        ++j;
        while (j < tamanho && EspacoHtml(pagina[j])) ++j;
        if (j >= tamanho) return std::nullopt;
        if (pagina[j] == '"' || pagina[j] == '\'') {
            // Jumping to the matching quote is what keeps the '>' in `title="a>b"` from ending the
            // tag.
            const qsizetype fecha = pagina.indexOf(pagina[j], j + 1);
            if (fecha < 0) return std::nullopt;
            j = fecha + 1;
        } else {
            // Unquoted, up to a space or the '>' the loop's top then reads.
            while (j < tamanho && !EspacoHtml(pagina[j]) && pagina[j] != '>') ++j;
        }
    }
}

}  // namespace panelora
