#pragma once

#include "render/SuperficieDesenho.h"

#include <QSize>
#include <QSizeF>

#include <vector>

namespace panelora {

// One drawing call and the surface's state when it was made. For Print, `inicio` is the
// text's top-left and `fim` is (CurrentX after it, the line's bottom); for Line the two
// corners as passed; for PaintPicture the destination's corners.
struct ChamadaGravada {
    enum class Tipo { Print, Line, PaintPicture, Cls, NewPage };
    Tipo tipo = Tipo::Print;
    QString texto;
    QPointF inicio;
    QPointF fim;
    QColor cor;  // Print: ForeColor; Line: the colour passed
    FormaCaixa forma = FormaCaixa::Contorno;
    QSize tamanhoFigura;
    ModoEscala modo = ModoEscala::Twips;
    QString fonte;
    double pontos = 0;
    bool negrito = false;
};

// A page with fixed character metrics that keeps every drawing call, so layouts can be
// checked to the last unit: whatever the font, each character is `caractere.width()` wide
// and each line `caractere.height()` high. The page and the cell are given in `modo`,
// which the surface starts in; after a change of scale they read in the new unit.
class SuperficieGravadora : public SuperficieDesenho {
  public:
    SuperficieGravadora(QSizeF pagina, QSizeF caractere, ModoEscala modo);

    const std::vector<ChamadaGravada>& Chamadas() const { return chamadas_; }
    // Just the Print calls, in order.
    std::vector<ChamadaGravada> Impressoes() const;

    double ScaleWidth() const override;
    double ScaleHeight() const override;
    double TextWidth(QStringView texto) const override;
    double TextHeight(QStringView texto) const override;
    void PaintPicture(const QImage& figura, const QRectF& destino) override;

  protected:
    void DesenharTexto(QPointF canto, QStringView texto) override;
    void DesenharCaixa(QPointF de, QPointF ate, const QColor& cor, FormaCaixa forma) override;
    void Limpar() override;
    void IniciarPagina() override;

  private:
    double NaEscala(double valor) const;
    ChamadaGravada& Gravar(ChamadaGravada::Tipo tipo);

    QSizeF pagina_;
    QSizeF caractere_;
    ModoEscala modoMedidas_;
    std::vector<ChamadaGravada> chamadas_;
};

}  // namespace panelora
