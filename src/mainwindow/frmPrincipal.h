#pragma once

#include "core/Dialogos.h"
#include "core/EstadoGeral.h"
#include "core/NavegacaoTelas.h"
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

struct DependenciasPrincipal {
    QString caminhoAplicacao;  // ends with "/"
    Dialogos& dialogos;
    unsigned sementeDicas;
    QLocale local;
    QString enderecoSite;
    std::function<QDate()> hoje = &QDate::currentDate;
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
    PainelMensagem& picMsg() override { return *picMsg_; }
    QString TipoTelaAtual() const override { return historico_.TipoAtual(); }

    // True when `valor` is one of the list's items, ignoring case; always for "".
    bool LocalizarValorCombo(const QComboBox* combo, const QString& valor) const;

    // The editor (src/editor): a new recipe, a stored one, its lists, its picture file.
    void imgDetRcta_Click();
    void CarregarDetalheReceita(qint64 lngReceita, bool BlnAbrir);
    void CarregarValoresDetalheReceita(int bytTipo);
    QString PegarNomeArquivo(const QString& codReceita);
    void ApagarFigura(qint64 lngReceita);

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
