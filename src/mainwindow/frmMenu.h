/*
 * Gives the rest of the program plain pointers to one pop-up menu and its actions, so that code
 * elsewhere can open the menu and connect to an action without this class knowing what the action
 * does.
 */
#pragma once

#include <QWidget>

class QAction;
class QMenu;

namespace panelora {

// `frmMenu`: a form that is never shown; it only holds the recipe list's pop-up menu.
class frmMenu : public QWidget {
    Q_OBJECT
  public:
    // `pai` is the parent widget; under Qt's ownership rules a parent deletes its children, so the
    // pointers handed out below must not outlive this form.
    explicit frmMenu(QWidget* pai);

    QMenu* mnuPopUp() const { return mnuPopUp_; }
    QAction* mnuConsultarReceita() const { return mnuConsultarReceita_; }
    QAction* mnuAlterarReceita() const { return mnuAlterarReceita_; }
    QAction* mnuImprimirReceita() const { return mnuImprimirReceita_; }
    QAction* mnuExcluirReceita() const { return mnuExcluirReceita_; }
    QAction* mnuListaCompras() const { return mnuListaCompras_; }
    QAction* mnuImportarReceitaWeb() const { return mnuImportarReceitaWeb_; }
    QAction* mnuImportarOutroPrograma() const { return mnuImportarOutroPrograma_; }
    QAction* mnuExportarPasta() const { return mnuExportarPasta_; }
    QAction* mnuSincronizar() const { return mnuSincronizar_; }
    QAction* mnuEscolherPastaSincronia() const { return mnuEscolherPastaSincronia_; }

  private:
    // None of these pointers has a default value, so the constructor has to set them before a
    // getter is called.
    QMenu* mnuPopUp_;
    QAction* mnuConsultarReceita_;
    QAction* mnuAlterarReceita_;
    QAction* mnuImprimirReceita_;
    QAction* mnuExcluirReceita_;
    QAction* mnuListaCompras_;
    QAction* mnuImportarReceitaWeb_;
    QAction* mnuImportarOutroPrograma_;
    QAction* mnuExportarPasta_;
    QAction* mnuSincronizar_;
    QAction* mnuEscolherPastaSincronia_;
};

}  // namespace panelora
