#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

namespace panelora {

// `picFundo`: the background picture with the big title, the tip of the day and the
// credits. The screens and strips of the window lie on it.
class FundoPrincipal : public QWidget {
    Q_OBJECT
  public:
    explicit FundoPrincipal(QWidget* pai);

    QLabel* lblEntrada() const { return lblEntrada_; }
    QLabel* lblDica() const { return lblDica_; }
    // Places the credits line and the flag.
    void PosicionarCreditos();

  Q_SIGNALS:
    // A click on the maker's logo or either of its link labels.
    void CreditosClicados();

  protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QLabel* Link(const QString& texto, int topo);

    QLabel* lblEntrada_;
    QLabel* lblDica_;
    QLabel* lblCreditos_;
    QLabel* imgBrasil_;
    // Drawn straight from the program's memory: no copy of its 1.5 MB at start.
    QImage fundo_;
};

}  // namespace panelora
