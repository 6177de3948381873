/*
 * Turns a list of recipe ids into self-contained drawing pieces, one per id and in the same order.
 * One loop reads the book and builds the pieces. The two batch functions differ in what they do
 * with a piece: one hands it to a DesenhoParalelo, the other runs it at once on its own surface. A
 * piece carries copies of what it draws and opens its picture when it runs.
 */
#include "render/LoteImpressao.h"

#include "livro/ArquivoFigura.h"
#include "render/DesenhoParalelo.h"
#include "render/ImpressaoReceita.h"
#include "render/SuperficiePintor.h"

#include <optional>

namespace panelora {
namespace {

QString CaminhoFiguraGuardada(const LivroReceitas& livro, const Receita& receita) {
    return receita.figura.isEmpty() ? QString() : livro.CaminhoFigura(receita.figura);
}

// Takes a path instead of the book so that a piece can call it without touching the book; an empty
// path gives a null image and no file is read.
ReceitaImpressa ReceitaImpressaComFigura(const Receita& receita, const QString& caminhoFigura,
                                         QChar separadorDecimal) {
    return ReceitaImpressaDoLivro(
        receita, caminhoFigura.isEmpty() ? QImage() : LerFigura(caminhoFigura), separadorDecimal);
}

// Each recipe read from the book and handed to `entregar` as the piece that draws it; a
// deleted one as a piece that draws nothing, so every recipe is a step.
void EntregarReceitas(LivroReceitas& livro, const std::vector<qint64>& ids, const DadosLote& dados,
                      const std::function<void(DesenhoParalelo::Peca)>& entregar) {
    // Cleared after a recipe is found, not after each id, so a deleted recipe at the front leaves
    // no blank sheet: with 7 deleted, ids 7, 8, 9 draw 8 on the current page and 9 after a
    // NewPage.
    bool primeira = true;
    for (qint64 id : ids) {
        std::optional<Receita> receita = livro.LerReceita(id);
        if (!receita) {
            entregar([](SuperficieDesenho&) {});
            continue;
        }
        // Servings asked of a recipe that states none leave it as stored.
        if (const std::optional<double> fator = FatorDaEscala(*receita, dados.escala);
            fator && *fator != 1)
            receita = EscalarReceita(std::move(*receita), *fator);
        // Must come before the capture below, which moves the recipe out.
        const QString figura = CaminhoFiguraGuardada(livro, *receita);
        entregar([receita = std::move(*receita), figura, dados,
                  novaPagina = !primeira](SuperficieDesenho& superficie) {
            if (novaPagina) superficie.NewPage();
            ImprimirReceita(superficie,
                            ReceitaImpressaComFigura(receita, figura, dados.separadorDecimal),
                            dados.enderecoSite);
        });
        primeira = false;
    }
}

}  // namespace

ReceitaImpressa ReceitaImpressaGuardada(LivroReceitas& livro, const Receita& receita,
                                        QChar separadorDecimal) {
    return ReceitaImpressaComFigura(receita, CaminhoFiguraGuardada(livro, receita),
                                    separadorDecimal);
}

void ImprimirReceitas(DesenhoParalelo& trabalho, LivroReceitas& livro,
                      const std::vector<qint64>& ids, const DadosLote& dados) {
    EntregarReceitas(livro, ids, dados,
                     [&](DesenhoParalelo::Peca peca) { trabalho.Desenhar(std::move(peca)); });
}

void ImprimirReceitas(QPagedPaintDevice& dispositivo, LivroReceitas& livro,
                      const std::vector<qint64>& ids, const DadosLote& dados) {
    // One surface serves the whole batch, because destroying it ends the document.
    SuperficiePintor superficie(dispositivo);
    EntregarReceitas(livro, ids, dados,
                     [&](const DesenhoParalelo::Peca& peca) { peca(superficie); });
}

}  // namespace panelora
