#include "render/SuperficiePintor.h"

#include "core/FonteTela.h"

#include <QPagedPaintDevice>

#include <cmath>

namespace panelora {

SuperficiePintor::SuperficiePintor(QPaintDevice& dispositivo, bool cinza)
    : dispositivo_(dispositivo),
      cinza_(cinza),
      pintor_(&dispositivo),
      metricas_(fonte_, &dispositivo) {
    pintor_.setRenderHint(QPainter::SmoothPixmapTransform);
    // The base class does not call the hook when it is constructed. Without this call avancos_
    // would still be null at the first text measured.
    FonteMudou();
}

double SuperficiePintor::PixelsX() const {
    // Dots per inch over 1440 gives pixels per twip, then times the twips in a unit. At 600 dpi a
    // millimetre is about 23.6 pixels.
    return dispositivo_.logicalDpiX() / 1440.0 * TwipsPorUnidade(ScaleMode());
}

double SuperficiePintor::PixelsY() const {
    return dispositivo_.logicalDpiY() / 1440.0 * TwipsPorUnidade(ScaleMode());
}

QPointF SuperficiePintor::ParaPixels(QPointF ponto) const {
    return {ponto.x() * PixelsX(), ponto.y() * PixelsY()};
}

double SuperficiePintor::ScaleWidth() const {
    return dispositivo_.width() / PixelsX();
}

double SuperficiePintor::ScaleHeight() const {
    return dispositivo_.height() / PixelsY();
}

double SuperficiePintor::Avanco(QChar c) const {
    // Latin-1 characters are looked up directly by code, the others in a map. Either way the font
    // metrics are asked only the first time a character is seen in this font.
    if (c.unicode() < 256) {
        double& avanco = avancos_->latin1[c.unicode()];
        if (avanco < 0) avanco = metricas_.horizontalAdvance(c);
        return avanco;
    }
    const auto [lugar, novo] = avancos_->outros.try_emplace(c.unicode(), 0.0);
    if (novo) lugar->second = metricas_.horizontalAdvance(c);
    return lugar->second;
}

double SuperficiePintor::TextWidth(QStringView texto) const {
    double largura = 0;
    // Adds up single advances, which matches the drawn text because FonteMudou turns kerning and
    // shaping off. One surrogate is enough to have the whole text measured in a single call
    // instead.
    for (const QChar c : texto) {
        // A character outside the basic plane has no advance of its own half.
        if (c.isSurrogate()) return metricas_.horizontalAdvance(texto.toString()) / PixelsX();
        largura += Avanco(c);
    }
    return largura / PixelsX();
}

double SuperficiePintor::TextHeight(QStringView) const {
    return metricas_.height() / PixelsY();
}

void SuperficiePintor::FonteMudou() {
    fonte_ = QFont();
    fonte_.setFamilies(FamiliasFonte(FontName()));
    fonte_.setPointSizeF(FontSize());
    fonte_.setBold(FontBold());
    // Drawn as measured: each character its own advance, with no kerning or ligatures.
    fonte_.setKerning(false);
    fonte_.setStyleStrategy(QFont::PreferNoShaping);
    metricas_ = QFontMetricsF(fonte_, &dispositivo_);
    auto [lugar, novo] = avancosPorFonte_.try_emplace({FontName(), FontSize(), FontBold()});
    if (novo) lugar->second.latin1.fill(-1);
    avancos_ = &lugar->second;
    pintor_.setFont(fonte_);
}

QColor SuperficiePintor::Cor(const QColor& cor) const {
    if (!cinza_) return cor;
    // qGray weighs the channels unequally: pure blue comes out as 39, not as a third of 255.
    // Transparency is kept.
    const int cinza = qGray(cor.rgb());
    return QColor(cinza, cinza, cinza, cor.alpha());
}

void SuperficiePintor::DesenharTexto(QPointF canto, QStringView texto) {
    pintor_.setPen(Cor(ForeColor()));
    // QPainter places text by its baseline; the surface by the line's top.
    pintor_.drawText(ParaPixels(canto) + QPointF(0, metricas_.ascent()), texto.toString());
}

void SuperficiePintor::DesenharCaixa(QPointF de, QPointF ate, const QColor& cor, FormaCaixa forma) {
    // Normalizing lets the two corners come in any order.
    const QRectF caixa = QRectF(ParaPixels(de), ParaPixels(ate)).normalized();
    if (forma == FormaCaixa::Cheia) {
        // Filling uses no pen, so a thin rule keeps its own height: 0.3 mm at 600 dpi is about 7
        // pixels.
        pintor_.fillRect(caixa, Cor(cor));
        return;
    }
    pintor_.setPen(Cor(cor));
    pintor_.setBrush(Qt::NoBrush);
    pintor_.drawRect(caixa);
}

void SuperficiePintor::PaintPicture(const QImage& figura, const QRectF& destino) {
    const QRectF alvo(ParaPixels(destino.topLeft()), ParaPixels(destino.bottomRight()));
    // A photo with more pixels than its box has dots goes down to the box's size first: a
    // PDF would otherwise keep every pixel of the camera, a hundred megabytes for a batch.
    const QSize pontos(static_cast<int>(std::ceil(alvo.width())),
                       static_cast<int>(std::ceil(alvo.height())));
    QImage desenhada = figura;
    if (figura.width() > pontos.width() && figura.height() > pontos.height() && !pontos.isEmpty())
        desenhada = figura.scaled(pontos, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pintor_.drawImage(alvo,
                      cinza_ ? desenhada.convertToFormat(QImage::Format_Grayscale8) : desenhada);
}

void SuperficiePintor::Limpar() {
    pintor_.fillRect(QRect(0, 0, dispositivo_.width(), dispositivo_.height()), Qt::white);
}

void SuperficiePintor::IniciarPagina() {
    // An image has one page: a new one is a blank sheet.
    if (auto* paginado = dynamic_cast<QPagedPaintDevice*>(&dispositivo_)) {
        // Only the device is advanced here; NewPage in the base class resets the position
        // afterwards.
        paginado->newPage();
    } else {
        Limpar();
    }
}

}  // namespace panelora
