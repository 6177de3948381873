#pragma once

#include "core/Dialogos.h"
#include "exchange/ImportacaoPacote.h"
#include "livro/LivroReceitas.h"

#include <QDate>
#include <QDialog>

#include <memory>

class QListWidget;
class QProgressBar;
class QPushButton;

namespace panelora {

// The package import window: lists the recipes of a package, all marked, and imports the
// marked ones. Cancelling, or a damaged package, ends the program.
class frmImportacao : public QDialog {
    Q_OBJECT
  public:
    frmImportacao(LivroReceitas& livro, Dialogos& dialogos, QDate hoje, QWidget* pai = nullptr);
    ~frmImportacao() override;

    // Unpacks and lists the package; a damaged or foreign one is told and ends the program.
    void CarregarReceitas(const QString& strArquivo);

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void cmdSalvarIngredientes_Click();
    void cmdCancelar_Click();

    LivroReceitas& livro_;
    Dialogos& dialogos_;
    QDate hoje_;
    std::unique_ptr<PacoteAberto> pacote_;
    bool ocupado_ = false;

    QListWidget* lstImportacao_;
    QProgressBar* PrgrssBr_;
    QPushButton* cmdSalvarIngredientes_;
    QPushButton* cmdCancelar_;
};

}  // namespace panelora
