#include "mainwindow/PainelListaReceitas.h"

namespace panelora {

PainelListaReceitas::PainelListaReceitas(EstadoGeral& geral, NavegacaoTelas& telas,
                                         Dialogos& dialogos, QWidget* pai)
    : PainelTela(QStringLiteral("picLstReceitas"), pai),
      geral_(geral),
      telas_(telas),
      dialogos_(dialogos) {
    DefinirCorFundo(QColor(0xE0, 0xFF, 0xFF));
}

void PainelListaReceitas::imgLstRcta_Click() {}

void PainelListaReceitas::DefinirConsultaLista(ConsultaLista consulta) {
    consultaPendente_ = std::move(consulta);
}

}  // namespace panelora
