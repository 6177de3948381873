/*
 * Renders a recipe page into an image once, then scrolls it by sliding the canvas widget behind a
 * fixed viewport. CarregarPreviewReceita draws, places the button, sizes the canvas and sets the
 * scroll bar, all from the measurements the drawing returns. Afterwards the wheel only changes the
 * bar's value, and the bar's valueChanged signal moves the canvas. Page measurements and bar
 * values are twips, turned into pixels where a widget is placed.
 */
#include "render/VisaoPaginaReceita.h"

#include "core/Twips.h"
#include "render/SuperficiePintor.h"

#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace panelora {
namespace {

constexpr int kLarguraBarra = 255;
// The bar takes its 255 twips from the viewport's 10860, which leaves 10605 for the page.
constexpr int kLarguraCanvas = 10860 - kLarguraBarra;
constexpr int kTopoVisao = 195;
// One wheel notch: about three lines of the page's text.
constexpr int kTwipsPorEntalhe = 720;
// At 96 dpi, 3780 dots per metre.
constexpr double kPontosPorMetro = 96 / 0.0254;

// The page drawn at `proporcao` device pixels per logical pixel, cut to its height.
QImage DesenharPagina(const ReceitaImpressa& receita, double proporcao, PaginaDesenhada& pagina) {
    // The page's real height is known only after drawing, so the image starts at the full drawing
    // height and is cut below. Rounding up keeps a partly covered last pixel.
    QImage imagem(static_cast<int>(std::ceil(Px(kLarguraCanvas) * proporcao)),
                  static_cast<int>(std::ceil(kAlturaDesenhoPagina / kTwipsPorPixel * proporcao)),
                  QImage::Format_RGB32);
    // The surface measures by the device's resolution, so fonts and millimetres scale with it.
    imagem.setDotsPerMeterX(static_cast<int>(std::lround(kPontosPorMetro * proporcao)));
    imagem.setDotsPerMeterY(static_cast<int>(std::lround(kPontosPorMetro * proporcao)));
    {
        // The inner block ends the surface's life before the image is copied.
        SuperficiePintor superficie(imagem);
        pagina = DesenharPaginaReceita(superficie, receita);
    }
    const int altura = static_cast<int>(std::ceil(pagina.altura / kTwipsPorPixel * proporcao));
    // The clamp keeps at least one row for an empty page and never reads below the drawn image.
    QImage cortada = imagem.copy(0, 0, imagem.width(), std::clamp(altura, 1, imagem.height()));
    // With the ratio set, Qt paints the image at its logical size: at ratio 2, 1400 image pixels
    // cover 700 on the widget.
    cortada.setDevicePixelRatio(proporcao);
    return cortada;
}

}  // namespace

CanvasPagina::CanvasPagina(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("picViewDados"));
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasPagina::DefinirImagem(QImage imagem) {
    imagem_ = std::move(imagem);
    update();
}

void CanvasPagina::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    pintor.drawImage(QPoint(0, 0), imagem_);
}

VisaoPaginaReceita::VisaoPaginaReceita(QPushButton* cmdAlterarReceita, QWidget* picView)
    : QWidget(picView),
      picViewDados_(new CanvasPagina(this)),
      vScrlPic_(new QScrollBar(Qt::Vertical, this)),
      cmdAlterarReceita_(cmdAlterarReceita) {
    setGeometry(RetanguloTwips(0, kTopoVisao, 10860, static_cast<int>(kAlturaVisivelPagina)));
    vScrlPic_->setObjectName(QStringLiteral("vScrlPic"));
    vScrlPic_->setGeometry(
        RetanguloTwips(kLarguraCanvas, 0, kLarguraBarra, static_cast<int>(kAlturaVisivelPagina)));
    picViewDados_->setGeometry(0, 0, Px(kLarguraCanvas), height());
    // As a child of the canvas the button scrolls with the page and is deleted with it. Changing
    // the parent also hides it, until CarregarPreviewReceita sets its visibility.
    cmdAlterarReceita_->setParent(picViewDados_);
    // A wheel event goes first to the widget under the pointer, so the filter sits on all four to
    // give the same step everywhere.
    for (QWidget* alvo :
         {static_cast<QWidget*>(this), static_cast<QWidget*>(picViewDados_),
          static_cast<QWidget*>(cmdAlterarReceita_), static_cast<QWidget*>(vScrlPic_)})
        alvo->installEventFilter(this);
    connect(vScrlPic_, &QScrollBar::valueChanged, this, &VisaoPaginaReceita::vScrlPic_Change);
}

void VisaoPaginaReceita::CarregarPreviewReceita(const ReceitaImpressa& receita) {
    PaginaDesenhada& pagina = pagina_;
    // Also fills `pagina_`, which the button, the canvas height and the scroll range below depend
    // on.
    picViewDados_->DefinirImagem(DesenharPagina(receita, devicePixelRatioF(), pagina));
    cmdAlterarReceita_->setVisible(pagina.topoBotao.has_value());
    if (pagina.topoBotao)
        cmdAlterarReceita_->move(Px(static_cast<int>(kEsquerdaBotaoAlterar)),
                                 Px(static_cast<int>(std::lround(*pagina.topoBotao))));
    picViewDados_->resize(picViewDados_->width(), Px(static_cast<int>(std::lround(pagina.altura))));

    const RolagemPagina rolagem = CalcularRolagem(pagina.altura);
    // Back to the top while the old range still holds, so the new maximum has no old position to
    // cut down.
    vScrlPic_->setValue(0);
    vScrlPic_->setMaximum(rolagem.maximo);
    vScrlPic_->setPageStep(rolagem.passoGrande);
    vScrlPic_->setSingleStep(rolagem.passoPequeno);
    vScrlPic_->setEnabled(rolagem.habilitada);
    // The bar sends no signal when its value was already 0, so the canvas is placed and focused by
    // a direct call.
    vScrlPic_Change(0);
}

void VisaoPaginaReceita::vScrlPic_Change(int valor) {
    // The canvas moves up as the value grows, hence the minus sign.
    picViewDados_->move(0, -Px(valor));
    picViewDados_->setFocus();
}

bool VisaoPaginaReceita::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::Wheel) return QWidget::eventFilter(objeto, evento);
    // The scroll bar's own wheel step is a tenth of half the page, far too much on a
    // long recipe: the wheel moves a few lines whatever the page's length.
    const auto* roda = static_cast<QWheelEvent*>(evento);
    // Touchpads may report pixels, which are converted to twips; otherwise the angle counts, with
    // 120 units to a notch. A notch towards the user is -120, giving a step of -720, and
    // subtracting it moves the bar down by 720. Half a notch gives 360.
    const int passo = roda->pixelDelta().y() != 0 ? Twips(roda->pixelDelta().y())
                                                  : roda->angleDelta().y() * kTwipsPorEntalhe / 120;
    vScrlPic_->setValue(vScrlPic_->value() - passo);
    // Marks the event as handled, so the bar does not add its own step.
    return true;
}

}  // namespace panelora
