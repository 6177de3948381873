#pragma once

#include "core/Dialogos.h"
#include "livro/ArquivoFigura.h"
#include "livro/Receita.h"

#include <QGroupBox>

class QLabel;
class QPushButton;

namespace panelora {

// `fraFigura`: the recipe's picture, chosen, shown stretched, cleared.
class QuadroFigura : public QGroupBox {
    Q_OBJECT
  public:
    QuadroFigura(const QString& pastaAplicacao, Dialogos& dialogos, QWidget* pai);

    // Lets the user choose a picture file; one that is not a picture is refused.
    void cmdSalvarFig_Click();
    void cmdLimparFig_Click() { LimparFigura(); }
    // The placeholder, state "NADA".
    void LimparFigura();
    // Shows the picture in `caminho`, to be copied in on saving; false, with nothing changed,
    // when it is not a picture.
    bool MostrarFiguraArquivo(const QString& caminho);
    // Shows the recipe's stored picture `nomeFigura`, state "OLD"; false, with the
    // placeholder and state "NADA", when there is none or it does not load.
    bool MostrarFiguraGuardada(const QString& nomeFigura);

    // What saving does with the picture: "NADA", "OLD" or the chosen file.
    const panelora::EstadoFigura& EstadoFigura() const { return estado_; }

  private:
    void MostrarFigura(const QImage& figura);

    QString pastaAplicacao_;
    Dialogos& dialogos_;
    panelora::EstadoFigura estado_ = panelora::EstadoFigura::Nenhuma();
    // The folder the file dialog opens in, the last chosen picture's for the rest of the run.
    QString pastaDialogo_;

    QLabel* imgFigura_;
    QLabel* imgNada_;
    QPushButton* cmdLimparFig_;
    QPushButton* cmdSalvarFig_;
};

}  // namespace panelora
