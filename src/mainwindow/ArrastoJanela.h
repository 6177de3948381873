#pragma once

#include <QObject>
#include <QPoint>

namespace panelora {

// Moves the window while a mouse button is held on one of the widgets it watches: through
// the window manager when there is one, else by following the mouse.
class ArrastoJanela : public QObject {
    Q_OBJECT
  public:
    explicit ArrastoJanela(QWidget* janela);
    void Observar(QWidget* alca);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QWidget* janela_;
    bool arrastando_ = false;
    QPoint origemMouse_;
    QPoint origemJanela_;
};

}  // namespace panelora
