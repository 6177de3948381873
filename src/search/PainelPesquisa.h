#pragma once

#include "core/Dialogos.h"
#include "core/EstadoGeral.h"
#include "core/NavegacaoTelas.h"
#include "core/PainelTela.h"

namespace panelora {

// `picPesReceita`: the recipe search screen.
class PainelPesquisa : public PainelTela {
    Q_OBJECT
  public:
    PainelPesquisa(EstadoGeral& geral, NavegacaoTelas& telas, Dialogos& dialogos, QWidget* pai);

  private:
    EstadoGeral& geral_;
    NavegacaoTelas& telas_;
    Dialogos& dialogos_;
};

}  // namespace panelora
