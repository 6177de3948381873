#include "search/PainelPesquisa.h"

namespace panelora {

PainelPesquisa::PainelPesquisa(EstadoGeral& geral, NavegacaoTelas& telas, Dialogos& dialogos,
                               QWidget* pai)
    : PainelTela(QStringLiteral("picPesReceita"), pai),
      geral_(geral),
      telas_(telas),
      dialogos_(dialogos) {
    DefinirCorFundo(QColor(0xE0, 0xFF, 0xFF));
}

}  // namespace panelora
