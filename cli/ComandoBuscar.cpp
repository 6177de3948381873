/*
 * Holds both halves of the buscar command: reading its words and running the search. Results go to
 * one stream, while a suggestion or the lack of matches goes to the other with a failure code.
 */
#include "cli/ComandoBuscar.h"

#include "cli/ComandosCli.h"
#include "livro/LivroReceitas.h"

namespace panelora {

qsizetype LerArgumentosBusca(ArgumentosCli& lidos, const QStringList& argumentos, qsizetype i) {
    lidos.comando = ComandoCli::Buscar;
    qsizetype usados = 0;
    // "bolo --limite 5" counts 3, as the option adds one for its value; the text must be a single
    // argument, quoted if it has spaces.
    for (qsizetype j = i; j < argumentos.size(); ++j, ++usados) {
        if (argumentos[j] == u"--limite") {
            bool ok = false;
            const int limite = j + 1 < argumentos.size() ? argumentos[j + 1].toInt(&ok) : 0;
            // A missing value leaves ok false, so the last test never indexes past the end. It
            // refuses "+5", which toInt accepts.
            if (!ok || limite < 1 || argumentos[j + 1].startsWith(u'+')) {
                lidos.erroUso = QStringLiteral("--limite pede um número inteiro maior que zero.");
                return 0;
            }
            lidos.limite = limite;
            ++j;
            ++usados;
        } else if (lidos.texto.isEmpty()) {
            lidos.texto = argumentos[j];
        } else {
            break;  // the caller names the argument too many
        }
    }
    if (lidos.texto.trimmed().isEmpty()) lidos.erroUso = QStringLiteral("Falta o texto a buscar.");
    return usados;
}

int ComandoBuscar(LivroReceitas& livro, const QString& texto, std::optional<int> limite,
                  Progresso& progresso, QTextStream& saida, QTextStream& erros) {
    // Done before the search, with progress shown through the caller's object.
    livro.PrepararIndice(&progresso);
    const TabelaReceitas linhas = livro.LinhasLista({.texto = texto}, u',');
    if (linhas.Tamanho() == 0) {
        const QString sugestao = livro.SugestaoTexto(texto);
        if (sugestao.isEmpty())
            erros << QStringLiteral("Nenhuma receita encontrada.\n");
        else
            erros << QStringLiteral("Você quis dizer: %1?\n").arg(sugestao);
        return kSaidaFalha;
    }
    const size_t mostradas =
        limite ? std::min(linhas.Tamanho(), static_cast<size_t>(*limite)) : linhas.Tamanho();
    for (size_t linha = 0; linha < mostradas; ++linha)
        saida << linhas.Id(linha) << u'\t' << linhas.Texto(linha, kColunaNome) << u'\n';
    return kSaidaSucesso;
}

}  // namespace panelora
