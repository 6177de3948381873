#pragma once

#include "core/Dialogos.h"
#include "core/EstadoGeral.h"
#include "core/NavegacaoTelas.h"
#include "mainwindow/HistoricoTelas.h"

#include <QLocale>
#include <QWidget>

namespace panelora {

class BarraFerramentas;
class FaixaTitulo;
class FundoPrincipal;
class PainelDetalheReceita;
class PainelListaReceitas;
class PainelMensagem;
class PainelPesquisa;
class PainelTela;

struct DependenciasPrincipal {
    QString caminhoAplicacao;  // ends with "/"
    Dialogos& dialogos;
    unsigned sementeDicas;
    QLocale local;
    QString enderecoSite;
};

// The borderless main window: the background, the tool bar, the title strip and the
// screens laid on top of each other, switched with a short history.
class frmPrincipal : public QWidget, public NavegacaoTelas {
    Q_OBJECT
  public:
    explicit frmPrincipal(const DependenciasPrincipal& dependencias);
    ~frmPrincipal() override;

    void MostrarTela(const QString& chave) override;
    void VoltarTela() override;
    void imgLstRcta_Click() override;
    void DefinirConsultaLista(ConsultaLista consulta) override;
    void RestaurarBotoes() override;
    bool& blnProcessando() override { return blnProcessando_; }
    QString TipoTelaAtual() const override { return historico_.TipoAtual(); }

    void PintarDegrade();
    void AjustarRegiaoJanela();

    EstadoGeral& Geral() { return geral_; }
    const HistoricoTelas& Historico() const { return historico_; }

  protected:
    void changeEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void MostrarDica(unsigned semente);
    void PosicionarPaineis();
    void ObservarMouse(QWidget* elemento);
    void AoClicarBotao(const QString& nome);
    EstadoTelas LerEstadoTelas() const;
    void AplicarEstadoTelas(const EstadoTelas& estado);
    PainelTela* Painel(TipoTela tipo) const;

    Dialogos& dialogos_;
    QString enderecoSite_;
    EstadoGeral geral_;
    HistoricoTelas historico_;
    bool blnProcessando_ = false;

    FundoPrincipal* picFundo_;
    BarraFerramentas* picToolBar_;
    FaixaTitulo* picTitulo_;
    PainelListaReceitas* picLstReceitas_;
    PainelPesquisa* picPesReceita_;
    PainelDetalheReceita* picDetReceita_;
    PainelTela* picWeb_;
    PainelMensagem* picMsg_;
};

}  // namespace panelora
