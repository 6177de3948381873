#pragma once

#include "core/DialogosQt.h"
#include "mainwindow/frmPrincipal.h"

#include <memory>

namespace panelora {

// Start-up: finds the program folder, makes the book on the first start, builds the main
// window and shows it. Needs a running QApplication. The arguments may name a package to import.
std::unique_ptr<frmPrincipal> IniciarPrograma(DialogosQt& dialogos, const QStringList& argumentos);

}  // namespace panelora
