#include "editor/PainelDetalheReceita.h"

namespace panelora {

PainelDetalheReceita::PainelDetalheReceita(EstadoGeral& geral, NavegacaoTelas& telas,
                                           Dialogos& dialogos, QWidget* pai)
    : PainelTela(QStringLiteral("picDetReceita"), pai),
      geral_(geral),
      telas_(telas),
      dialogos_(dialogos) {
    DefinirCorFundo(QColor(0xE0, 0xFF, 0xFF));
}

}  // namespace panelora
