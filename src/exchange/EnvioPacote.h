#pragma once

#include "core/ContextoTela.h"
#include "exchange/EmailPacote.h"

#include <QString>

#include <functional>
#include <vector>

namespace panelora {

// What the package button needs from the window that holds the recipe list.
struct ListaParaPacote {
    // Whether the list is the current screen.
    std::function<bool()> atual;
    // Brings the list up.
    std::function<void()> mostrar;
    // The selected recipes, in list order.
    std::function<std::vector<qint64>()> selecionadas;
};

// What comes after the package is packed (the e-mail that carries it): the package's path
// and its recipes' names. It finishes the progress.
using ContinuacaoPacote =
    std::function<void(const QString& caminhoPacote, const NomesPacote& nomesReceitas)>;

// The package button: the list's selected recipes packed into PacoteReceita.pn$ in the
// program folder, then handed on.
class EnvioPacote {
  public:
    EnvioPacote(ContextoTela& contexto, ListaParaPacote lista, ContinuacaoPacote continuar = {});

    void imgTransmit_Click();

  private:
    ContextoTela& contexto_;
    ListaParaPacote lista_;
    ContinuacaoPacote continuar_;
};

}  // namespace panelora
