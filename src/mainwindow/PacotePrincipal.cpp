// The package button, wired to the window's list and screen history.
#include "exchange/EnvioEmailPacote.h"
#include "exchange/EnvioPacote.h"
#include "mainwindow/PainelListaReceitas.h"
#include "mainwindow/frmPrincipal.h"

namespace panelora {

// Lends EnvioPacote the window through callbacks: whether the listing is the current screen, how
// to bring it up, which recipes are selected and how a package is mailed.
void frmPrincipal::imgTransmit_Click() {
    EnvioPacote envio(contexto_,
                      {[this] { return historico_.TipoAtual() == TipoTela::Listagem; },
                       [this] {
                           // With no panel yet, or a hidden one, the list button's own handler
                           // takes over; a panel already showing is only asked for by name.
                           if (!picLstReceitas_ || picLstReceitas_->isHidden())
                               return imgLstRcta_Click();
                           MostrarTela(QStringLiteral("ListaReceitas"));
                       },
                       [this] {
                           // Without a panel nothing can be selected, so the answer is an empty
                           // vector.
                           return picLstReceitas_ ? picLstReceitas_->ReceitasSelecionadas()
                                                  : std::vector<qint64>{};
                       }},
                      [this](const QString& pacote, const QString& listaReceitas) {
                          EnviarEmailPacote(dialogos_, contexto_.progresso,
                                            contexto_.pastaAplicacao(), pacote, listaReceitas);
                      });
    envio.imgTransmit_Click();
}

}  // namespace panelora
