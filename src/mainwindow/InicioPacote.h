#pragma once

#include "core/Dialogos.h"
#include "mainwindow/InstanciaUnica.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace panelora {

class frmPrincipal;

// Before the main window: a later copy imports the package its command line names in its
// own window and tells the first copy, or without one asks the first copy to come up, and
// ends either way. A first copy imports the package, then goes on with the instance it
// keeps for its window.
std::unique_ptr<InstanciaUnica> AplicarInstanciaUnica(Dialogos& dialogos, const QString& pasta,
                                                      const QStringList& argumentos);

// The import window over the book of `pasta`, shown modally; it ends the program when
// cancelled or given a damaged package.
void ImportarPacote(Dialogos& dialogos, const QString& pasta, const QString& pacote);

// A later copy's requests reach the first copy's window.
void AtenderInstancia(InstanciaUnica& instancia, frmPrincipal& janela);

}  // namespace panelora
