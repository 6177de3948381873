#pragma once

#include "core/Dialogos.h"
#include "core/EstadoGeral.h"
#include "core/NavegacaoTelas.h"
#include "core/PainelTela.h"

#include <optional>
#include <vector>

class QTreeView;

namespace panelora {

class ModeloListaReceitas;
class frmMenu;

// `picLstReceitas`: the recipe list screen. Reading, editing and printing a recipe belong to
// other screens; the list asks for them with its signals.
class PainelListaReceitas : public PainelTela {
    Q_OBJECT
  public:
    PainelListaReceitas(EstadoGeral& geral, NavegacaoTelas& telas, Dialogos& dialogos,
                        QWidget* pai);

    // The list refresh: opens the screen and shows the stored recipes, or only those of a
    // pending search.
    void imgLstRcta_Click();
    void DefinirConsultaLista(ConsultaLista consulta);

  Q_SIGNALS:
    // A double click: empty the editor's ingredient entry, then show the recipe as a page.
    void AbrirReceitaLeitura(qint64 idReceita);
    void ConsultarReceita(qint64 idReceita);
    void AlterarReceita(qint64 idReceita);
    void ImprimirReceita(qint64 idReceita);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void lstVwReceitas_KeyUp(int tecla);
    void lstVwReceitas_MouseUp(Qt::MouseButton botao, const QPoint& posicaoGlobal);
    void lstVwReceitas_DblClick();
    void mnuExcluirReceita_Click();
    // The current row when it is selected.
    std::optional<int> LinhaAtual() const;
    std::vector<qint64> ReceitasSelecionadas() const;
    void EmitirComAtual(void (PainelListaReceitas::*sinal)(qint64));

    EstadoGeral& geral_;
    NavegacaoTelas& telas_;
    Dialogos& dialogos_;
    ConsultaLista strSQLLista_;
    ModeloListaReceitas* modelo_;
    QTreeView* lstVwReceitas_;
    frmMenu* frmMenu_;
};

}  // namespace panelora
