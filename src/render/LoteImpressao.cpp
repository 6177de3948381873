/*
 * Prints a batch of stored recipes as one run of pages. For each id the loop reads the recipe,
 * scales it when a factor applies, turns it into display text with its picture and lays it out on
 * the surface. The overload for a paged device builds the painting surface and passes it to that
 * same loop.
 */
#include "render/LoteImpressao.h"

#include "livro/ArquivoFigura.h"
#include "livro/Progresso.h"
#include "render/ImpressaoReceita.h"
#include "render/SuperficiePintor.h"

namespace panelora {
ReceitaImpressa ReceitaImpressaGuardada(LivroReceitas& livro, const Receita& receita,
                                        QChar separadorDecimal) {
    QImage figura;
    if (!receita.figura.isEmpty()) {
        const QString caminho = livro.CaminhoFigura(receita.figura);
        if (!caminho.isEmpty()) figura = LerFigura(caminho);
    }
    return ReceitaImpressaDoLivro(receita, figura, separadorDecimal);
}

void ImprimirReceitas(SuperficieDesenho& superficie, LivroReceitas& livro,
                      const std::vector<qint64>& ids, const DadosLote& dados) {
    bool primeira = true;
    for (qint64 id : ids) {
        // The step is counted before the read, so an id whose recipe is gone still moves the
        // progress on.
        if (dados.progresso) dados.progresso->Avancar();
        std::optional<Receita> receita = livro.LerReceita(id);
        if (!receita) continue;
        // Servings asked of a recipe that states none leave it as stored.
        if (const std::optional<double> fator = FatorDaEscala(*receita, dados.escala);
            fator && *fator != 1)
            receita = EscalarReceita(std::move(*receita), *fator);
        // Breaking before a recipe, and only once another has printed, leaves no blank sheet for
        // skipped ids: with the first of three missing, the one break falls before the third.
        if (!primeira) superficie.NewPage();
        primeira = false;
        ImprimirReceita(superficie,
                        ReceitaImpressaGuardada(livro, *receita, dados.separadorDecimal),
                        dados.enderecoSite);
    }
}

void ImprimirReceitas(QPagedPaintDevice& dispositivo, LivroReceitas& livro,
                      const std::vector<qint64>& ids, const DadosLote& dados) {
    SuperficiePintor superficie(dispositivo);
    ImprimirReceitas(static_cast<SuperficieDesenho&>(superficie), livro, ids, dados);
}

}  // namespace panelora
