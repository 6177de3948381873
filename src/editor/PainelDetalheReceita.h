#pragma once

#include "core/Dialogos.h"
#include "core/EstadoGeral.h"
#include "core/NavegacaoTelas.h"
#include "core/PainelTela.h"

namespace panelora {

// `picDetReceita`: the recipe detail screen, editor and page view.
class PainelDetalheReceita : public PainelTela {
    Q_OBJECT
  public:
    PainelDetalheReceita(EstadoGeral& geral, NavegacaoTelas& telas, Dialogos& dialogos,
                         QWidget* pai);

  private:
    EstadoGeral& geral_;
    NavegacaoTelas& telas_;
    Dialogos& dialogos_;
};

}  // namespace panelora
