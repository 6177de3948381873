#pragma once

#include "render/SuperficieDesenho.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <array>
#include <map>
#include <tuple>

namespace panelora {

// Draws with QPainter on an image, a printer or a PDF writer, at the device's resolution.
// Painting runs from construction to destruction: destroying the surface ends the
// document, which is what sends a print job. The page starts in twips, as a fresh canvas
// or printer page does.
class SuperficiePintor : public SuperficieDesenho {
  public:
    // `cinza` draws every colour and picture in shades of grey, for a destination that has
    // no colour mode of its own (a PDF file).
    explicit SuperficiePintor(QPaintDevice& dispositivo, bool cinza = false);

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
    void FonteMudou() override;

  private:
    // Device pixels per unit of the current scale, across and down.
    double PixelsX() const;
    double PixelsY() const;
    QPointF ParaPixels(QPointF ponto) const;
    QColor Cor(const QColor& cor) const;

    // A font's advances in device pixels, measured once per character: the text routine
    // measures its line again after every character it scans.
    struct Avancos {
        std::array<double, 256> latin1;  // negative until measured
        std::map<char16_t, double> outros;
    };
    using ChaveFonte = std::tuple<QString, double, bool>;
    double Avanco(QChar c) const;

    QPaintDevice& dispositivo_;
    bool cinza_;
    QPainter pintor_;
    QFont fonte_;
    QFontMetricsF metricas_;
    std::map<ChaveFonte, Avancos> avancosPorFonte_;
    Avancos* avancos_ = nullptr;
};

}  // namespace panelora
