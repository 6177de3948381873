#include "Recursos.h"

#include <QtGlobal>

static void IniciarRecursosGlobais() {
    Q_INIT_RESOURCE(panelora);
}

namespace panelora {

void IniciarRecursos() {
    IniciarRecursosGlobais();
}

}  // namespace panelora
