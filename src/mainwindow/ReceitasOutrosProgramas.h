#pragma once

#include "core/ContextoTela.h"
#include "formatos/ReceitasImportadas.h"

#include <QString>

#include <optional>
#include <vector>

class QWidget;

namespace panelora {

// LerOutroPrograma under the busy mark, the hourglass and the progress panel.
std::optional<ReceitasImportadas> LerOutroProgramaOcupado(ContextoTela& contexto,
                                                          const QString& entrada);

// Other programs' recipes in and out of the window: a file or folder read and offered in the
// import window, or recipes written as a Nextcloud Cookbook folder tree.
class ReceitasOutrosProgramas {
  public:
    ReceitasOutrosProgramas(ContextoTela& contexto, QWidget* janela)
        : contexto_(contexto), janela_(janela) {}

    // Asks for the file when `entrada` is empty. True when recipes were stored.
    bool Importar(QString entrada);
    // Recipes already read, as a drop on the window brings them.
    bool Importar(ReceitasImportadas lidas);
    // Every recipe when `ids` is empty; asks for the folder.
    void Exportar(const std::vector<qint64>& ids);

  private:
    ContextoTela& contexto_;
    QWidget* janela_;
};

}  // namespace panelora
