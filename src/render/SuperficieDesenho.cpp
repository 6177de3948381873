/*
 * Keeps the drawing state shared by the surfaces: position, scale and font. The public calls
 * update that state and leave the actual output to the virtual hooks a derived surface supplies.
 */
#include "render/SuperficieDesenho.h"

namespace panelora {

double TwipsPorUnidade(ModoEscala modo) {
    return modo == ModoEscala::Milimetros ? 1440.0 / 25.4 : 1.0;
}

double ConverterEscala(double valor, ModoEscala de, ModoEscala para) {
    if (de == para) return valor;
    return valor * TwipsPorUnidade(de) / TwipsPorUnidade(para);
}

void SuperficieDesenho::SetScaleMode(ModoEscala modo) {
    // The position must be converted while modo_ still holds the old unit: 25.4 in millimetres
    // becomes 1440 in twips.
    x_ = ConverterEscala(x_, modo_, modo);
    y_ = ConverterEscala(y_, modo_, modo);
    modo_ = modo;
}

void SuperficieDesenho::SetFontName(const QString& nome) {
    // Stored before the hook runs, because an override reads the new font back through the
    // getters.
    fonte_ = nome;
    FonteMudou();
}

void SuperficieDesenho::SetFontSize(double pontos) {
    pontos_ = pontos;
    FonteMudou();
}

void SuperficieDesenho::SetFontBold(bool negrito) {
    negrito_ = negrito;
    FonteMudou();
}

void SuperficieDesenho::Print(QStringView texto) {
    DesenharTexto({x_, y_}, texto);
    x_ += TextWidth(texto);
}

void SuperficieDesenho::Line(QPointF de, QPointF ate, const QColor& cor, FormaCaixa forma) {
    DesenharCaixa(de, ate, cor, forma);
    x_ = ate.x();
    y_ = ate.y();
}

void SuperficieDesenho::Cls() {
    Limpar();
    x_ = y_ = 0;
}

void SuperficieDesenho::NewPage() {
    IniciarPagina();
    x_ = y_ = 0;
}

QRectF AreaProporcional(const QSize& figura, const QRectF& area) {
    if (figura.isEmpty()) return area;
    // A 400 by 200 picture in an area of 55 by 45 becomes 55 by 27.5, and centring leaves 8.75
    // above and below it.
    QSizeF ajustada = QSizeF(figura).scaled(area.size(), Qt::KeepAspectRatio);
    QRectF proporcional(QPointF(), ajustada);
    proporcional.moveCenter(area.center());
    return proporcional;
}

}  // namespace panelora
