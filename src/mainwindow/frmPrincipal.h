#pragma once

#include "core/ContextoTela.h"
#include "core/Dialogos.h"
#include "core/Processamento.h"
#include "livro/BancoDados.h"
#include "livro/LivroReceitas.h"
#include "mainwindow/HistoricoTelas.h"

#include <QDate>
#include <QLocale>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace panelora {

class BarraFerramentas;
class CopiaSeguranca;
class FaixaTitulo;
class FundoPrincipal;
class ImportacaoReceitaWeb;
class ImpressaoJanela;
class PainelDetalheReceita;
class PainelInternet;
class PainelListaReceitas;
class PainelMensagem;
class PainelPesquisa;
class PainelTela;
class SincroniaJanela;
enum class AcaoBarra;

struct DependenciasPrincipal {
    QString caminhoAplicacao;  // ends with "/"
    Dialogos& dialogos;
    unsigned sementeDicas;
    QLocale local;
    QString enderecoSite;
    std::function<QDate()> hoje = &QDate::currentDate;
};

// The borderless main window: the background, the tool bar, the title strip and the
// screens laid on top of each other, switched with a short history. Each screen is built
// on its first opening, and the window opens every screen in one way.
class frmPrincipal : public QWidget {
    Q_OBJECT
  public:
    explicit frmPrincipal(const DependenciasPrincipal& dependencias);
    ~frmPrincipal() override;

    // Screen keys: "ListaReceitas", "DetalheReceitas", "NovaReceita", "PesquisaReceitas".
    void MostrarTela(const QString& chave);
    void VoltarTela();
    // Hover reset: no tool-bar button highlighted.
    void RestaurarBotoes();
    bool blnProcessando() const { return processamento_.blnProcessando(); }
    Processamento& EstadoProcessamento() { return processamento_; }

    // Once shown: the book's text index made where it lacks one, the progress panel telling.
    void PrepararLivro();
    // Once shown and prepared: the sync with the folder the book remembers, a moment later,
    // and the folder watched from then on.
    void SincronizarPastaLembrada();
    // The list refresh: opens the list on every stored recipe.
    void imgLstRcta_Click();
    // The list opened on the recipes a search found.
    void MostrarConsulta(const CriteriosPesquisa& consulta);
    // The editor on an empty new recipe.
    void imgDetRcta_Click();
    void imgPesRcta_Click();
    // The online page, opened by the user.
    void imgInternet_Click();
    // Fills the editor with a stored recipe; unless `BlnAbrir`, also opens it for changing.
    void CarregarDetalheReceita(qint64 lngReceita, bool BlnAbrir);
    void CarregarValoresDetalheReceita(int bytTipo);
    // The stored recipe as a page on the detail screen.
    void CarregarPreviewReceita(qint64 lngReceita);
    // Prints the recipe on screen, or the list's selected recipes in one job.
    void imgImpressao_Click();
    // The package of the list's selected recipes.
    void imgTransmit_Click();
    void mnuImprimirReceita_Click(qint64 idReceita);

    void PintarDegrade();
    void AjustarRegiaoJanela();

    // A web page's or saved page's recipe in the editor, not stored; asks for the address
    // when `entrada` is empty.
    void ImportarReceitaWeb(const QString& entrada);
    ImportacaoReceitaWeb& ImportacaoWeb() { return *importacaoWeb_; }
    LivroReceitas& Livro() { return livro_; }
    const HistoricoTelas& Historico() const { return historico_; }

    // Before the editor's work is dropped: asks whether to store changes not saved. False
    // when the user stays, by cancelling or because the save was refused.
    bool DeixarEditor();

  Q_SIGNALS:
    // An opening of the online page ended, with the page shown or the panel closed.
    void PaginaInternetConcluida();

  protected:
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    // A web address or a saved page dropped on the window opens its recipe; another program's
    // file or folder offers its recipes in the import window.
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    // The screens, built on their first opening and opened in one way: frmPrincipalTelas.cpp.
    enum class Crescimento { SeFechada, Sempre };

    // Busy mark, hover reset, the switch and its history, the screen's own work, the
    // growing animation. False when another action was running.
    bool AbrirTela(PainelTela* painel, const QString& chave, int altura, Crescimento crescimento,
                   const std::function<void()>& preparar);
    PainelListaReceitas* Lista();
    void AbrirLista(const CriteriosPesquisa& consulta, bool resultadoPesquisa);
    PainelPesquisa* Pesquisa();
    PainelDetalheReceita* Detalhe();
    PainelInternet* Internet();
    // `silenciosa` for the opening at start, which tells of no missing connection.
    void AbrirPaginaInternet(bool silenciosa);
    // A screen just built: placed, hidden, its mouse moves watched.
    void Acomodar(PainelTela* painel, int altura);
    void MostrarDica(unsigned semente);
    void ObservarMouse(QWidget* elemento);
    void AoClicarBotao(AcaoBarra acao);
    ImpressaoJanela& Impressao();
    // The detail screen on a recipe as read: its page over its fields.
    void AbrirPagina(const std::optional<Receita>& receita);
    // A stored recipe read once for both its fields and its page, from the list.
    void AbrirReceitaLida(qint64 lngReceita);
    // The recipe of the detail screen when it is the current one.
    std::optional<ReceitaMostrada> ReceitaNoDetalhe() const;
    // After a restore: no screen shown and none to go back to.
    void EsquecerTelas();
    EstadoTelas LerEstadoTelas() const;
    void AplicarEstadoTelas(const EstadoTelas& estado);
    PainelTela* Painel(TipoTela tipo);
    // After a sync changed the book: the list and the editor's stored recipe read again.
    void ReceitasSincronizadas();

    Dialogos& dialogos_;
    QString enderecoSite_;
    BancoDados banco_;
    LivroReceitas livro_;
    Processamento processamento_;
    HistoricoTelas historico_;

    FundoPrincipal* picFundo_;
    BarraFerramentas* picToolBar_;
    FaixaTitulo* picTitulo_;
    PainelMensagem* picMsg_;
    ContextoTela contexto_;
    PainelListaReceitas* picLstReceitas_ = nullptr;
    PainelPesquisa* picPesReceita_ = nullptr;
    PainelDetalheReceita* picDetReceita_ = nullptr;
    std::unique_ptr<ImpressaoJanela> impressao_;
    CopiaSeguranca* copiaSeguranca_ = nullptr;
    ImportacaoReceitaWeb* importacaoWeb_ = nullptr;
    PainelInternet* picWeb_ = nullptr;
    // The online page opens once by itself, half a second after the window first shows.
    QTimer* TimerWeb_;
    SincroniaJanela* sincronia_;
};

}  // namespace panelora
