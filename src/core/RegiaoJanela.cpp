/*
 * Builds a window's region from its frame and its controls, leaving the bare client area out.
 */
#include "core/RegiaoJanela.h"

#include <QStringList>

namespace panelora {

QRegion RegiaoJanela(QSize externo, QSize interno, const std::vector<ControleJanela>& controles) {
    static const QStringList kSemCorpo = {QStringLiteral("CmmnDlg"), QStringLiteral("ImgLst"),
                                          QStringLiteral("Inet"), QStringLiteral("TimerWeb")};
    // Side and bottom borders are taken as equal, and the rest of the height as title: 408x334
    // outside and 400x300 inside give borda 4 and titulo 30.
    const int borda = (externo.width() - interno.width()) / 2;
    const int titulo = externo.height() - borda - interno.height();
    QRegion regiao = QRegion(0, 0, externo.width(), externo.height())
                         .subtracted(QRegion(borda, titulo, interno.width(), interno.height()));
    for (const ControleJanela& controle : controles) {
        if (kSemCorpo.contains(controle.nome)) continue;
        regiao += controle.retangulo.translated(borda, titulo);
    }
    return regiao;
}

}  // namespace panelora
