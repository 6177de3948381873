/*
 * Records drawing calls in a list instead of painting them, with text measured by a fixed
 * character cell. The base class calls the drawing hooks, and each hook appends one entry through
 * Gravar and then fills in what is particular to its kind. Measures stay in the unit given at
 * construction and are converted when read.
 */
#include "render/SuperficieGravadora.h"

#include <algorithm>
#include <iterator>

namespace panelora {

SuperficieGravadora::SuperficieGravadora(QSizeF pagina, QSizeF caractere, ModoEscala modo)
    : pagina_(pagina), caractere_(caractere), modoMedidas_(modo) {
    // The base class starts in twips and owns the scale, so it is set through its setter. The
    // position is still (0, 0), which converts to itself.
    SetScaleMode(modo);
}

std::vector<ChamadaGravada> SuperficieGravadora::Impressoes() const {
    std::vector<ChamadaGravada> impressoes;
    std::copy_if(chamadas_.begin(), chamadas_.end(), std::back_inserter(impressoes),
                 [](const ChamadaGravada& c) { return c.tipo == ChamadaGravada::Tipo::Print; });
    return impressoes;
}

// A cell 2 mm wide reads as 2 in millimetres and as about 113.4 once the surface is in twips.
double SuperficieGravadora::NaEscala(double valor) const {
    return ConverterEscala(valor, modoMedidas_, ScaleMode());
}

double SuperficieGravadora::ScaleWidth() const {
    return NaEscala(pagina_.width());
}

double SuperficieGravadora::ScaleHeight() const {
    return NaEscala(pagina_.height());
}

double SuperficieGravadora::TextWidth(QStringView texto) const {
    // Counts UTF-16 units, so a character outside the basic plane takes two cells.
    return NaEscala(static_cast<double>(texto.size()) * caractere_.width());
}

double SuperficieGravadora::TextHeight(QStringView) const {
    return NaEscala(caractere_.height());
}

// Copies the scale and font as they stand at the call, so later changes don't alter the entry. The
// reference points into the vector and holds only until the next call is recorded, so callers must
// finish filling it first.
ChamadaGravada& SuperficieGravadora::Gravar(ChamadaGravada::Tipo tipo) {
    ChamadaGravada& c = chamadas_.emplace_back();
    c.tipo = tipo;
    c.modo = ScaleMode();
    c.fonte = FontName();
    c.pontos = FontSize();
    c.negrito = FontBold();
    return c;
}

void SuperficieGravadora::DesenharTexto(QPointF canto, QStringView texto) {
    ChamadaGravada& c = Gravar(ChamadaGravada::Tipo::Print);
    c.texto = texto.toString();
    c.inicio = canto;
    c.fim = {canto.x() + TextWidth(texto), canto.y() + TextHeight(texto)};
    c.cor = ForeColor();
}

void SuperficieGravadora::DesenharCaixa(QPointF de, QPointF ate, const QColor& cor,
                                        FormaCaixa forma) {
    ChamadaGravada& c = Gravar(ChamadaGravada::Tipo::Line);
    c.inicio = de;
    c.fim = ate;
    c.cor = cor;
    c.forma = forma;
}

void SuperficieGravadora::PaintPicture(const QImage& figura, const QRectF& destino) {
    ChamadaGravada& c = Gravar(ChamadaGravada::Tipo::PaintPicture);
    c.inicio = destino.topLeft();
    c.fim = destino.bottomRight();
    c.tamanhoFigura = figura.size();
}

void SuperficieGravadora::Limpar() {
    // Clearing adds an entry and drops none: calls made before it stay in the list.
    Gravar(ChamadaGravada::Tipo::Cls);
}

void SuperficieGravadora::IniciarPagina() {
    Gravar(ChamadaGravada::Tipo::NewPage);
}

}  // namespace panelora
