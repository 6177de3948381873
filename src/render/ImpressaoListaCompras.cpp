/*
 * Prints a text one line at a time in 10-point Verdana, the first line bold as a heading, starting
 * a new page when the next step would pass the bottom margin.
 */
#include "render/ImpressaoListaCompras.h"

#include "render/TextosPagina.h"

#include <QStringList>

namespace panelora {
namespace {

constexpr double kMargemLista = 15;
constexpr double kPassoLista = 6;

}  // namespace

void ImprimirListaCompras(SuperficieDesenho& s, const QString& texto) {
    s.SetScaleMode(ModoEscala::Milimetros);
    s.SetFontName(QStringLiteral("Verdana"));
    s.SetFontSize(10);
    s.SetForeColor(Qt::black);
    const double direita = s.ScaleWidth() - kMargemLista;
    const double fim = s.ScaleHeight() - kMargemLista;
    double topo = kMargemLista;
    const QStringList linhas = texto.split(u'\n');
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (topo + kPassoLista > fim) {
            s.NewPage();
            topo = kMargemLista;
        }
        s.SetFontBold(i == 0);
        s.SetCurrentX(0);
        DesenharLinha(s, topo, kMargemLista, direita, fim, linhas[i]);
        // The next line starts at least 6 mm down, and further if drawing moved CurrentY: from 21
        // with CurrentY left at 25, it starts at 31, not 27.
        topo = std::max(topo + kPassoLista, s.CurrentY() + kPassoLista);
    }
}

}  // namespace panelora
