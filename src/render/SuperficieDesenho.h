#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringView>

namespace panelora {

// The values are the ones stored layouts and callers pass around (1 twips, 6 millimetres).
enum class ModoEscala { Twips = 1, Milimetros = 6 };

// Twips per unit of `modo` (1440 twips to the inch).
double TwipsPorUnidade(ModoEscala modo);
// `valor` read in `para` units; exactly `valor` when both modes agree, so a layout that
// never switches modes never picks up rounding.
double ConverterEscala(double valor, ModoEscala de, ModoEscala para);

enum class FormaCaixa { Contorno, Cheia };

// Where recipe pages are drawn: the preview canvas, the printer page, or a test double.
// Layouts address a page only through these members. Positions and measures are in the
// current scale's units; the surface keeps the position (CurrentX = left edge, CurrentY =
// top of the next text) and the font and colour the next text is drawn with.
class SuperficieDesenho {
  public:
    virtual ~SuperficieDesenho() = default;

    double CurrentX() const { return x_; }
    double CurrentY() const { return y_; }
    void SetCurrentX(double x) { x_ = x; }
    void SetCurrentY(double y) { y_ = y; }

    ModoEscala ScaleMode() const { return modo_; }
    // The position stays where it is on the page and is read in the new unit from now on.
    void SetScaleMode(ModoEscala modo);
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    const QString& FontName() const { return fonte_; }
    double FontSize() const { return pontos_; }
    bool FontBold() const { return negrito_; }
    void SetFontName(const QString& nome);
    void SetFontSize(double pontos);
    void SetFontBold(bool negrito);
    const QColor& ForeColor() const { return cor_; }
    void SetForeColor(const QColor& cor) { cor_ = cor; }

    virtual double TextWidth(QStringView texto) const = 0;
    // One line of the current font, whatever the text.
    virtual double TextHeight(QStringView texto) const = 0;

    // Top-left corner at the position; CurrentX moves past the text, CurrentY stays.
    void Print(QStringView texto);
    // A rectangle between two corners; the position moves to the second corner.
    void Line(QPointF de, QPointF ate, const QColor& cor, FormaCaixa forma);
    // Stretched into `destino`, proportions not kept (see AreaProporcional); the position
    // stays.
    virtual void PaintPicture(const QImage& figura, const QRectF& destino) = 0;
    // Blank page, position at (0, 0).
    void Cls();
    // Next page of a paged device, position at (0, 0).
    void NewPage();

  protected:
    virtual void DesenharTexto(QPointF canto, QStringView texto) = 0;
    virtual void DesenharCaixa(QPointF de, QPointF ate, const QColor& cor, FormaCaixa forma) = 0;
    virtual void Limpar() = 0;
    virtual void IniciarPagina() = 0;
    virtual void FonteMudou() {}

  private:
    double x_ = 0;
    double y_ = 0;
    ModoEscala modo_ = ModoEscala::Twips;
    QString fonte_ = QStringLiteral("Verdana");
    double pontos_ = 8;
    bool negrito_ = false;
    QColor cor_ = Qt::black;
};

// The largest part of `area` with the picture's proportions, centred in it: a picture
// drawn there is not stretched. `area` itself for an empty picture.
QRectF AreaProporcional(const QSize& figura, const QRectF& area);

}  // namespace panelora
