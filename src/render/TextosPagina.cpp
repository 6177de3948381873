/*
 * Puts the page layouts' text through one justified-text routine and draws the details block that
 * the screen page and the printed sheet share. DesenharTexto exposes the routine's result and the
 * caller's string, so a layout can carry on with what did not fit; DesenharLinha works on a copy
 * and drops both.
 */
#include "render/TextosPagina.h"

#include "render/ImpressaoGrafica.h"

namespace panelora {

bool DesenharTexto(SuperficieDesenho& superficie, double topo, double esquerda, double direita,
                   double limite, QString& texto) {
    return ImprimirTextoJustificado(superficie, topo, esquerda, direita, limite, texto);
}

void DesenharLinha(SuperficieDesenho& superficie, double topo, double esquerda, double direita,
                   double limite, QString texto) {
    ImprimirTextoJustificado(superficie, topo, esquerda, direita, limite, texto);
}

void DesenharRotulo(SuperficieDesenho& superficie, const QString& rotulo, const QString& valor,
                    double esquerda, double direita, double limite) {
    // Read once, before the label is drawn, so label and value share a line.
    const double topo = superficie.CurrentY() + kPassoLinha;
    superficie.SetFontBold(true);
    // The text routine drops the label's trailing space, so the 1 mm is the whole gap.
    DesenharLinha(superficie, topo, esquerda, direita, limite, rotulo);
    superficie.SetFontBold(false);
    DesenharLinha(superficie, topo, superficie.CurrentX() + 1, direita, limite, valor);
}

double DesenharDetalhes(SuperficieDesenho& superficie, const ReceitaImpressa& receita,
                        double esquerda, double direita, double limite) {
    // `valor` decides whether a row appears and `texto` is what it shows: without calories, the
    // suffix alone would still make the text non-empty.
    const struct {
        const char16_t* rotulo;
        QString valor;
        QString texto;
    } linhas[] = {
        {u"Tipo : ", receita.tipo, receita.tipo},
        {u"Tempo de Preparo : ", receita.preparo, receita.preparo},
        {u"Rendimento : ", receita.porcoes, TextoPorcoes(receita.porcoes)},
        {u"Calorias : ", receita.calorias, receita.calorias + receita.sufixoCalorias},
    };
    double topoRendimento = 0;
    for (const auto& linha : linhas) {
        // Found by address, so the loop must bind by reference and the index must follow the
        // servings row if rows move. Placed before the empty check so that a skipped row still
        // reports its top.
        if (&linha == &linhas[2]) topoRendimento = superficie.CurrentY() + kPassoLinha;
        if (linha.valor.isEmpty()) continue;
        DesenharRotulo(superficie, QString::fromUtf16(linha.rotulo), linha.texto, esquerda, direita,
                       limite);
    }
    return topoRendimento;
}

}  // namespace panelora
