#pragma once

#include "render/PaginaReceita.h"

#include <QImage>
#include <QWidget>

class QPushButton;
class QScrollBar;

namespace panelora {

// `picViewDados`: the drawn page, as tall as what it holds.
class CanvasPagina : public QWidget {
  public:
    explicit CanvasPagina(QWidget* pai);

    void DefinirImagem(QImage imagem);
    const QImage& Imagem() const { return imagem_; }

  protected:
    void paintEvent(QPaintEvent* evento) override;

  private:
    QImage imagem_;
};

// The recipe page inside the viewport `picView`: the canvas, moved up and down by the
// scroll bar `vScrlPic` or the wheel, with the button that opens the recipe for changing
// on it. The page is drawn once, at the screen's pixel ratio, and only shown afterwards.
class VisaoPaginaReceita : public QWidget {
  public:
    VisaoPaginaReceita(QPushButton* cmdAlterarReceita, QWidget* picView);

    // Draws the recipe, sizes the canvas, places the button and sets up the scroll bar.
    void CarregarPreviewReceita(const ReceitaImpressa& receita);

    CanvasPagina* picViewDados() const { return picViewDados_; }
    // Where the last drawing put things, in twips.
    const PaginaDesenhada& Pagina() const { return pagina_; }
    QScrollBar* vScrlPic() const { return vScrlPic_; }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void vScrlPic_Change(int valor);

    CanvasPagina* picViewDados_;
    QScrollBar* vScrlPic_;
    QPushButton* cmdAlterarReceita_;
    PaginaDesenhada pagina_;
};

}  // namespace panelora
