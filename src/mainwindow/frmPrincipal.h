#pragma once

#include "core/BancoDados.h"
#include "core/ContextoTela.h"
#include "core/Dialogos.h"
#include "core/LivroReceitas.h"
#include "core/Processamento.h"
#include "mainwindow/HistoricoTelas.h"

#include <QDate>
#include <QLocale>
#include <QWidget>

#include <functional>

class QComboBox;

namespace panelora {

class BarraFerramentas;
class FaixaTitulo;
class FundoPrincipal;
class PainelDetalheReceita;
class PainelListaReceitas;
class PainelMensagem;
class PainelPesquisa;
class PainelTela;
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
    Processamento& processamento() { return processamento_; }

    // The list refresh: opens the list on every stored recipe.
    void imgLstRcta_Click();
    // The list opened on the recipes a search found.
    void MostrarConsulta(const ConsultaLista& consulta);
    // The editor on an empty new recipe.
    void imgDetRcta_Click();
    void imgPesRcta_Click();
    // Fills the editor with a stored recipe; unless `BlnAbrir`, also opens it for changing.
    void CarregarDetalheReceita(qint64 lngReceita, bool BlnAbrir);
    void CarregarValoresDetalheReceita(int bytTipo);
    // True when `valor` is one of the list's items, ignoring case; always for "".
    bool LocalizarValorCombo(const QComboBox* combo, const QString& valor) const;
    QString PegarNomeArquivo(const QString& codReceita);
    void ApagarFigura(qint64 lngReceita);

    void PintarDegrade();
    void AjustarRegiaoJanela();

    LivroReceitas& Livro() { return livro_; }
    const HistoricoTelas& Historico() const { return historico_; }

  protected:
    void changeEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    enum class Crescimento { SeFechada, Sempre };

    // Busy mark, hover reset, the switch and its history, the screen's own work, the
    // growing animation. False when another action was running.
    bool AbrirTela(PainelTela* painel, const QString& chave, int altura, Crescimento crescimento,
                   const std::function<void()>& preparar);
    PainelListaReceitas* Lista();
    PainelPesquisa* Pesquisa();
    PainelDetalheReceita* Detalhe();
    // A screen just built: placed, hidden, its mouse moves watched.
    void Acomodar(PainelTela* painel, int altura);
    void MostrarDica(unsigned semente);
    void ObservarMouse(QWidget* elemento);
    void AoClicarBotao(AcaoBarra acao);
    EstadoTelas LerEstadoTelas() const;
    void AplicarEstadoTelas(const EstadoTelas& estado);
    PainelTela* Painel(TipoTela tipo);

    Dialogos& dialogos_;
    QString enderecoSite_;
    BancoDados banco_;
    LivroReceitas livro_;
    Processamento processamento_;
    HistoricoTelas historico_;

    FundoPrincipal* picFundo_;
    BarraFerramentas* picToolBar_;
    FaixaTitulo* picTitulo_;
    PainelTela* picWeb_;
    PainelMensagem* picMsg_;
    ContextoTela contexto_;
    PainelListaReceitas* picLstReceitas_ = nullptr;
    PainelPesquisa* picPesReceita_ = nullptr;
    PainelDetalheReceita* picDetReceita_ = nullptr;
};

}  // namespace panelora
