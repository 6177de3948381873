#pragma once

#include "core/ContextoTela.h"
#include "core/PainelTela.h"
#include "mainwindow/ReceitasOutrosProgramas.h"

#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTreeView;

namespace panelora {

class ModeloListaReceitas;
class frmMenu;

// `picLstReceitas`: the recipe list screen. The window opens it; reading, editing and
// printing a recipe belong to other screens, which the list asks for with its signals.
class PainelListaReceitas : public PainelTela {
    Q_OBJECT
  public:
    PainelListaReceitas(ContextoTela& contexto, QWidget* pai);

    // The recipes the consulta finds: the whole book, or a search's result, which offers the
    // way back to the whole book.
    void Mostrar(const CriteriosPesquisa& consulta, bool resultadoPesquisa = false);
    // The last consulta read again, after recipes changed behind the list.
    void Atualizar() { Mostrar(consulta_, resultadoPesquisa_); }
    // The same, the selection, the current recipe and the scroll kept: recipes changed by
    // something the cook did not do in the list.
    void AtualizarMantendoSelecao();
    int QuantidadeReceitas() const;
    // The cursor in the list.
    void FocarLista();
    // The selected rows' recipes, top to bottom.
    std::vector<qint64> ReceitasSelecionadas() const;
    // Another program's recipes offered in the import window; the list shows what was stored.
    // True when recipes were stored.
    bool ImportarOutroPrograma(ReceitasImportadas lidas);

  Q_SIGNALS:
    // A double click: empty the editor's ingredient entry, then show the recipe as a page.
    void AbrirReceitaLeitura(qint64 idReceita);
    void ConsultarReceita(qint64 idReceita);
    void AlterarReceita(qint64 idReceita);
    void ImprimirReceita(qint64 idReceita);
    // "Lista de Compras" for the selected recipes.
    void ListaCompras(const std::vector<qint64>& ids);
    // Recipes were deleted with the Delete key: the list is to be shown again.
    void ReceitasExcluidas();
    // From a search's result back to every recipe.
    void TodasReceitas();
    void MouseMovido();
    // A web page's recipe asked for: pasted address, or empty from the menu, to be asked.
    void ImportarReceitaWeb(const QString& entrada);
    // The book synced with its folder; the folder chosen anew first.
    void Sincronizar();
    void EscolherPastaSincronia();

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void lstVwReceitas_KeyUp(int tecla);
    void lstVwReceitas_MouseUp(Qt::MouseButton botao, const QPoint& posicaoGlobal);
    void lstVwReceitas_DblClick();
    void mnuExcluirReceita_Click();
    // The current row when it is selected.
    std::optional<int> LinhaAtual() const;
    void EmitirComAtual(void (PainelListaReceitas::*sinal)(qint64));

    ContextoTela& contexto_;
    CriteriosPesquisa consulta_;
    bool resultadoPesquisa_ = false;
    // The book's change counter when the shown rows were read.
    qint64 contadorMostrado_ = -1;
    ModeloListaReceitas* modelo_;
    QTreeView* lstVwReceitas_;
    QLabel* lblLivroVazio_;
    QPushButton* cmdTodasReceitas_;
    frmMenu* frmMenu_;
    ReceitasOutrosProgramas outrosProgramas_;
};

}  // namespace panelora
