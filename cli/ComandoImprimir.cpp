/*
 * Parses the arguments of the print command and writes the chosen recipes to one PDF. Parsing
 * fills `arquivo`, `ids` and `escala` in the shared argument struct, which the dispatcher later
 * hands to the printing function. Printing first checks each recipe against the requested scale
 * and opens the output only when all of them pass.
 */
#include "cli/ComandoImprimir.h"

#include "cli/ArgumentosEscala.h"
#include "cli/ComandosCli.h"
#include "cli/ReceitaEscalada.h"
#include "livro/LivroReceitas.h"
#include "panelora/config.h"
#include "render/ArquivoPdf.h"
#include "render/LoteImpressao.h"

#include <algorithm>

namespace panelora {

// On entry `argumentos[i]` is the word after the command, and everything after the file name is
// taken. For "--pdf a.pdf 3 --fator 2 7" `resto` has four entries, the ids become 3 and 7, and the
// result is 2 + 4 = 6.
qsizetype LerArgumentosImpressao(ArgumentosCli& lidos, const QStringList& argumentos, qsizetype i) {
    lidos.comando = ComandoCli::Imprimir;
    if (i + 1 >= argumentos.size() || argumentos[i] != u"--pdf") {
        lidos.erroUso = QStringLiteral("imprimir precisa de --pdf ARQUIVO.");
        return 0;
    }
    lidos.arquivo = argumentos[i + 1];
    const QStringList resto = argumentos.sliced(i + 2);
    if (resto.isEmpty()) {
        lidos.erroUso = QStringLiteral("Falta o número da receita.");
        return 0;
    }
    // Makes the optional present even before an id is read; the dispatcher dereferences it without
    // a check.
    lidos.ids.emplace();
    for (qsizetype j = 0; j < resto.size(); ++j) {
        // Scale options may stand between ids. In the example above `--fator` at j = 1 takes two
        // arguments, so j moves to 2 here and the loop's own step brings it to 7 at index 3.
        if (const qsizetype tomados = LerOpcaoEscala(lidos, resto, j); tomados > 0) {
            j += tomados - 1;
            continue;
        }
        // Zero taken means either "not a scale option" or a mistake in one; only `erroUso` tells
        // them apart.
        if (!lidos.erroUso.isEmpty()) return 0;
        const QString& texto = resto[j];
        // Digits only: toLongLong alone would take a sign and spaces too.
        bool ok = !texto.isEmpty() &&
                  std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
        // `toLongLong` clears `ok` on overflow too, so 9223372036854775808 gets the same message
        // as letters do.
        const qint64 id = ok ? texto.toLongLong(&ok) : 0;
        if (!ok) {
            lidos.erroUso = QStringLiteral("Número de receita inválido: ") + texto;
            return 0;
        }
        lidos.ids->push_back(id);
    }
    if (lidos.ids->empty()) lidos.erroUso = QStringLiteral("Falta o número da receita.");
    return 2 + resto.size();
}

int ComandoImprimir(LivroReceitas& livro, const QString& arquivo, const std::vector<qint64>& ids,
                    const EscalaPedida& escala, QChar separadorDecimal, QTextStream& saida,
                    QTextStream& erros) {
    // A complete pass over the ids before the file is touched: if the last of ten cannot be
    // printed, no PDF is begun for the first nine.
    for (qint64 id : ids) {
        const std::optional<Receita> receita = livro.LerReceita(id);
        const QString erro = ErroEscala(receita, id, escala);
        if (erro.isEmpty()) continue;
        erros << erro << u'\n';
        return kSaidaFalha;
    }
    const DadosLote dados{QString::fromUtf16(config::kEnderecoSite), separadorDecimal, escala};
    if (!GravarPdf(arquivo, QPageLayout::Portrait,
                   [&](QPagedPaintDevice& pdf) { ImprimirReceitas(pdf, livro, ids, dados); })) {
        // The path goes to `saida` only after a successful write, so a script can take that line
        // as the file made.
        erros << QStringLiteral("Não foi possível gravar ") << arquivo << u'\n';
        return kSaidaFalha;
    }
    saida << arquivo << u'\n';
    return kSaidaSucesso;
}

}  // namespace panelora
