#pragma once

#include "core/Dialogos.h"
#include "core/EstadoGeral.h"
#include "core/NavegacaoTelas.h"
#include "core/PainelTela.h"

namespace panelora {

// `picLstReceitas`: the recipe list screen.
class PainelListaReceitas : public PainelTela {
    Q_OBJECT
  public:
    PainelListaReceitas(EstadoGeral& geral, NavegacaoTelas& telas, Dialogos& dialogos,
                        QWidget* pai);

    // The list refresh: opens the screen and shows the stored recipes, or only those of a
    // pending search.
    void imgLstRcta_Click();
    void DefinirConsultaLista(ConsultaLista consulta);

  private:
    EstadoGeral& geral_;
    NavegacaoTelas& telas_;
    Dialogos& dialogos_;
    ConsultaLista consultaPendente_;
};

}  // namespace panelora
