#pragma once

#include "core/ContextoTela.h"
#include "livro/EscalaReceita.h"
#include "livro/Receita.h"

#include <QObject>

#include <optional>

class QComboBox;
class QPushButton;

namespace panelora {

class VisaoPaginaReceita;

// The recipe page's servings: `cmbPorcoes` beside "Rendimento" redraws the page with the
// quantities for the servings chosen (a factor for a recipe that states none), and
// `cmdSalvarNovaReceita` stores that scaled recipe as a new one, the servings in its name.
// The stored recipe itself never changes here.
class PorcoesPagina : public QObject {
    Q_OBJECT
  public:
    PorcoesPagina(ContextoTela& contexto, VisaoPaginaReceita& pagina);

    // Draws the stored recipe at its own servings; absent draws an empty page.
    void MostrarReceita(const std::optional<Receita>& receita);

    QComboBox* cmbPorcoes() const { return cmbPorcoes_; }
    QPushButton* cmdSalvarNovaReceita() const { return cmdSalvarNovaReceita_; }

  Q_SIGNALS:
    void CopiaGravada(qint64 idReceita);

  private:
    void cmbPorcoes_Click();
    void cmdSalvarNovaReceita_Click();
    void Desenhar();
    // The recipe at the chosen servings.
    Receita Escalada() const;

    ContextoTela& contexto_;
    VisaoPaginaReceita& pagina_;
    QComboBox* cmbPorcoes_;
    QPushButton* cmdSalvarNovaReceita_;
    std::optional<Receita> receita_;
    OpcoesPorcoes opcoes_;
};

}  // namespace panelora
