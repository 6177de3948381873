#pragma once

#include "core/Dialogos.h"
#include "exchange/ImportacaoPacote.h"
#include "exchange/OrigemImportacao.h"
#include "livro/LivroReceitas.h"

#include <QDate>
#include <QDialog>

#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace panelora {

// The import window: lists the recipes of a package or of another program's file, all marked,
// and imports the marked ones. For a package, cancelling or a damage ends the program.
// "Cancelar" while an import runs stops it with the book as it was, and says so.
class frmImportacao : public QDialog {
    Q_OBJECT
  public:
    frmImportacao(LivroReceitas& livro, Dialogos& dialogos, QDate hoje, QWidget* pai = nullptr);
    ~frmImportacao() override;

    // Unpacks and lists the package; a damaged or foreign one is told and ends the program.
    void CarregarReceitas(const QString& strArquivo);
    // Recipes read elsewhere, listed the same way; cancelling then only closes the window.
    void CarregarReceitas(std::unique_ptr<OrigemImportacao> origem, const QString& titulo);

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

  private:
    void cmdSalvarIngredientes_Click();
    void cmdCancelar_Click();

    LivroReceitas& livro_;
    Dialogos& dialogos_;
    QDate hoje_;
    void Listar();

    std::unique_ptr<OrigemImportacao> origem_;
    bool encerrarAoCancelar_ = true;
    bool ocupado_ = false;
    bool cancelar_ = false;

    QLabel* lblGeral_;
    QListWidget* lstImportacao_;
    QProgressBar* PrgrssBr_;
    QPushButton* cmdSalvarIngredientes_;
    QPushButton* cmdCancelar_;
};

}  // namespace panelora
