/*
 * Builds the recipe list's pop-up menu and keeps each command's action in a member. The widget
 * itself is only a hidden owner: nothing is connected here, so the actions do nothing until other
 * code listens to them.
 */
#include "mainwindow/frmMenu.h"

#include <QMenu>

namespace panelora {
namespace {

// The menu owns the action it returns, so the members filled from it are valid only while the menu
// lives. The object name lets code find the entry without relying on its visible text.
QAction* Entrada(QMenu* menu, const char16_t* nome, const char16_t* texto) {
    QAction* entrada = menu->addAction(QString::fromUtf16(texto));
    entrada->setObjectName(QString::fromUtf16(nome));
    return entrada;
}

void Separador(QMenu* menu, const char16_t* nome) {
    menu->addSeparator()->setObjectName(QString::fromUtf16(nome));
}

}  // namespace

frmMenu::frmMenu(QWidget* pai) : QWidget(pai), mnuPopUp_(new QMenu(this)) {
    setObjectName(QStringLiteral("frmMenu"));
    mnuPopUp_->setObjectName(QStringLiteral("mnuPopUp"));
    mnuConsultarReceita_ = Entrada(mnuPopUp_, u"mnuConsultarReceita", u"&Consultar Receita");
    mnuAlterarReceita_ = Entrada(mnuPopUp_, u"mnuAlterarReceita", u"&Alterar Receita");
    Separador(mnuPopUp_, u"mnuNada2");
    mnuImprimirReceita_ = Entrada(mnuPopUp_, u"mnuImprimirReceita", u"&Imprimir Receita");
    Separador(mnuPopUp_, u"mnuNada");
    mnuExcluirReceita_ = Entrada(mnuPopUp_, u"mnuExcluirReceita", u"&Excluir Receita");
    Separador(mnuPopUp_, u"mnuNada3");
    mnuListaCompras_ = Entrada(mnuPopUp_, u"mnuListaCompras", u"Lista de &Compras");
    Separador(mnuPopUp_, u"mnuNada4");
    mnuImportarReceitaWeb_ =
        Entrada(mnuPopUp_, u"mnuImportarReceitaWeb", u"Importar Receita da &Internet…");
    mnuImportarOutroPrograma_ =
        Entrada(mnuPopUp_, u"mnuImportarOutroPrograma", u"Importar Receitas de &Outro Programa…");
    mnuExportarPasta_ = Entrada(mnuPopUp_, u"mnuExportarPasta", u"Exportar para &Pasta…");
    Separador(mnuPopUp_, u"mnuNada5");
    mnuSincronizar_ = Entrada(mnuPopUp_, u"mnuSincronizar", u"&Sincronizar");
    mnuEscolherPastaSincronia_ =
        Entrada(mnuPopUp_, u"mnuEscolherPastaSincronia", u"Escolher Pasta de Sincroni&zação…");
    // Hidden explicitly, because Qt would otherwise show a child widget along with its parent. The
    // menu can still pop up, being a window of its own.
    hide();
}

}  // namespace panelora
