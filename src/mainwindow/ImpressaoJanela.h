#pragma once

#include "core/ContextoTela.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace panelora {

class ControleImpressao;
class DesenhoParalelo;
struct ReceitaImpressa;

// Printing from the main window: the options window, then one job under the busy mark with
// its progress, then the confirmation. The printer chosen stays for the rest of the run.
class ImpressaoJanela {
  public:
    ImpressaoJanela(ContextoTela& contexto, QString enderecoSite, QWidget* janela);
    ~ImpressaoJanela();

    // Stored recipes in the given order in one job, the progress shown under `texto`.
    void ImprimirReceitas(const QString& texto, const std::vector<qint64>& ids);
    // A recipe as a screen shows it, saved or not.
    void ImprimirReceita(const ReceitaImpressa& receita);
    // The shopping list's text.
    void ImprimirListaCompras(const QString& texto);

  private:
    // One job with its progress under `texto` when `passos` > 0; the options offer servings
    // only `comPorcoes`.
    void ImprimirDocumento(const QString& texto, int passos, bool comPorcoes,
                           const std::function<void(DesenhoParalelo&)>& documento);
    ControleImpressao& Controle();

    ContextoTela& contexto_;
    QString enderecoSite_;
    QWidget* janela_;
    // Built on the first print: asking the system for its queues takes a while.
    std::unique_ptr<ControleImpressao> controle_;
};

}  // namespace panelora
