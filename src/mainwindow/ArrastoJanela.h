#pragma once

#include <QObject>
#include <QPoint>

namespace panelora {

// Moves the window while the left button, pressed on one of the widgets it watches itself
// (not on a control lying on it), is held: through the window manager when there is one,
// else by following the mouse until the button comes up.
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
