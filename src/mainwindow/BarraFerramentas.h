#pragma once

#include "mainwindow/BotoesBarra.h"

#include <QImage>
#include <QWidget>

#include <vector>

class QLabel;

namespace panelora {

// `picToolBar`: the gradient strip with the eleven picture buttons and their hidden
// Norm/Over companions.
class BarraFerramentas : public QWidget {
    Q_OBJECT
  public:
    explicit BarraFerramentas(QWidget* pai);

    // Repaints the gradient (the window does so on every activation).
    void PintarDegrade();
    // Highlights the button named `sobMouse`, every other button shows its normal picture.
    void RestaurarBotoes(const QString& sobMouse);

  Q_SIGNALS:
    void BotaoClicado(panelora::AcaoBarra acao);
    void MouseSobreBotao(const QString& nome);

  protected:
    void paintEvent(QPaintEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    // The action of one of the buttons, in kBotoesBarra's order.
    AcaoBarra AcaoDe(const QObject* botao) const;

    std::vector<QLabel*> botoes_;
    QImage degrade_;
};

}  // namespace panelora
