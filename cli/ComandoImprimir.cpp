#include "cli/ComandoImprimir.h"

#include "cli/ComandosCli.h"
#include "livro/LivroReceitas.h"
#include "panelora/config.h"
#include "render/ArquivoPdf.h"
#include "render/LoteImpressao.h"

#include <algorithm>

namespace panelora {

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
    lidos.ids.emplace();
    for (const QString& texto : resto) {
        // Digits only: toLongLong alone would take a sign and spaces too.
        bool ok = !texto.isEmpty() &&
                  std::all_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); });
        const qint64 id = ok ? texto.toLongLong(&ok) : 0;
        if (!ok) {
            lidos.erroUso = QStringLiteral("Número de receita inválido: ") + texto;
            return 0;
        }
        lidos.ids->push_back(id);
    }
    return 2 + resto.size();
}

int ComandoImprimir(LivroReceitas& livro, const QString& arquivo, const std::vector<qint64>& ids,
                    QChar separadorDecimal, QTextStream& saida, QTextStream& erros) {
    for (qint64 id : ids) {
        if (livro.LerReceita(id)) continue;
        erros << QStringLiteral("Receita não encontrada: %1").arg(id) << u'\n';
        return kSaidaFalha;
    }
    const DadosLote dados{QString::fromUtf16(config::kEnderecoSite), separadorDecimal, nullptr};
    if (!GravarPdf(arquivo, QPageLayout::Portrait,
                   [&](QPagedPaintDevice& pdf) { ImprimirReceitas(pdf, livro, ids, dados); })) {
        erros << QStringLiteral("Não foi possível gravar ") << arquivo << u'\n';
        return kSaidaFalha;
    }
    saida << arquivo << u'\n';
    return kSaidaSucesso;
}

}  // namespace panelora
