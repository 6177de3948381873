/*
 * Prints plain text as a list, measured in millimetres, moving down one step per line and opening
 * a new page when the next step would cross the bottom margin.
 */
#include "render/ImpressaoListaCompras.h"

#include "render/TextosPagina.h"

#include <QStringList>

namespace panelora {
namespace {

constexpr double kMargem = 15;
constexpr double kPasso = 6;

}  // namespace

void ImprimirListaCompras(SuperficieDesenho& s, const QString& texto) {
    s.SetScaleMode(ModoEscala::Milimetros);
    s.SetFontName(QStringLiteral("Verdana"));
    s.SetFontSize(10);
    s.SetForeColor(Qt::black);
    const double direita = s.ScaleWidth() - kMargem;
    const double fim = s.ScaleHeight() - kMargem;
    double topo = kMargem;
    const QStringList linhas = texto.split(u'\n');
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (topo + kPasso > fim) {
            s.NewPage();
            topo = kMargem;
        }
        s.SetFontBold(i == 0);
        s.SetCurrentX(0);
        DesenharLinha(s, topo, kMargem, direita, fim, linhas[i]);
        // Six millimetres is the least advance; if drawing left CurrentY below topo, the next line
        // starts a step under that instead.
        topo = std::max(topo + kPasso, s.CurrentY() + kPasso);
    }
}

}  // namespace panelora
