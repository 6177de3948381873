#pragma once

#include <QImage>
#include <QWidget>

class QLabel;

namespace panelora {

// `picTitulo`: the title strip over the open screen, with its title and "Voltar".
class FaixaTitulo : public QWidget {
    Q_OBJECT
  public:
    explicit FaixaTitulo(QWidget* pai);

    void DefinirTitulo(const QString& titulo);
    QString Titulo() const;
    void PintarDegrade();

  Q_SIGNALS:
    void Voltar();

  protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QLabel* lblTitulo_;
    QLabel* lblFechar_;
    QImage degrade_;
};

}  // namespace panelora
