#include "search/PainelPesquisa.h"

#include "core/MostrarErro.h"
#include "core/Twips.h"
#include "editor/FiltroTecladoQt.h"
#include "editor/LeituraReceita.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace panelora {
namespace {

constexpr int kAlturaAberta = 3780;
constexpr int kEsquerdaRotulo = 600;
constexpr int kLarguraRotulo = 1800;
constexpr int kEsquerdaCampo = 2520;
constexpr int kAlturaCampo = 315;

constexpr char16_t kSemCriterio[] =
    u"Por Favor, Informe no Mínimo uma Informação para Efetuar a Pesquisa!";
constexpr char16_t kCaloriasInvalidas[] =
    u"Por Favor, Informe um Número Válido de Calorias para Efetuar a Pesquisa!";
constexpr char16_t kNenhumaEncontrada[] = u"Nenhuma Receita Encontrada com esse(s) Valore(s)!";

void Rotulo(QWidget* pai, const char16_t* nome, const char16_t* texto, int esquerda, int topo) {
    auto* rotulo = new QLabel(QString::fromUtf16(texto), pai);
    rotulo->setObjectName(QString::fromUtf16(nome));
    rotulo->setGeometry(RetanguloTwips(esquerda, topo, kLarguraRotulo, kAlturaCampo));
}

template <typename Controle>
Controle* Criar(QWidget* pai, const char16_t* nome, const char16_t* dica, int topo, int largura,
                int esquerda = kEsquerdaCampo) {
    auto* controle = new Controle(pai);
    controle->setObjectName(QString::fromUtf16(nome));
    controle->setToolTip(QString::fromUtf16(dica));
    controle->setGeometry(RetanguloTwips(esquerda, topo, largura, kAlturaCampo));
    return controle;
}

QLineEdit* CaixaTexto(QWidget* pai, const char16_t* nome, const char16_t* dica, int limite,
                      int topo, int largura) {
    auto* caixa = Criar<QLineEdit>(pai, nome, dica, topo, largura);
    caixa->setMaxLength(limite);
    return caixa;
}

// Keeps the earlier pick when it is still an item; otherwise nothing is picked.
void PreencherLista(QComboBox* lista, const QStringList& valores) {
    const QString anterior = lista->currentText();
    lista->clear();
    lista->addItem(QString());
    lista->addItems(valores);
    lista->setCurrentIndex(lista->findText(anterior, Qt::MatchFixedString));
}

}  // namespace

PainelPesquisa::PainelPesquisa(EstadoGeral& geral, NavegacaoTelas& telas, Dialogos& dialogos,
                               QWidget* pai)
    : PainelTela(QStringLiteral("picPesReceita"), pai),
      geral_(geral),
      telas_(telas),
      dialogos_(dialogos),
      txtPesNome_(
          CaixaTexto(this, u"txtPesNome", u"Nome da Receita para Pesquisa", 200, 360, 6600)),
      chkPesFoto_(
          Criar<QCheckBox>(this, u"chkPesFoto", u"Filtro de Receita só com Imagens", 780, 3000)),
      cmbPesTipo_(
          Criar<QComboBox>(this, u"cmbPesTipo", u"Seleção por Tipo de Receita", 1200, 3600)),
      cmbPesOrigem_(Criar<QComboBox>(this, u"cmbPesOrigem",
                                     u"Seleção de Origem ou Pacote da Receita", 1620, 3600)),
      cmbPesIngrediente_(Criar<QComboBox>(this, u"cmbPesIngrediente",
                                          u"Seleção por Ingrediente da Receita", 2040, 3600)),
      txtPesCalorias_(CaixaTexto(this, u"txtPesCalorias",
                                 u"Filtro pela Quantidade de Calorias da Receita", 6, 2460, 900)),
      txtPesPreparo_(CaixaTexto(this, u"txtPesPreparo", u"Filtro pelo Tempo de Preparo da Receita",
                                20, 2880, 2400)),
      cmdPesquisa_(
          Criar<QPushButton>(this, u"cmdPesquisa", u"Executar Pesquisa", 3240, 1800, 7320)) {
    DefinirCorFundo(QColor(0xE0, 0xFF, 0xFF));
    Rotulo(this, u"lblPesNome", u"Nome da Receita :", kEsquerdaRotulo, 360);
    Rotulo(this, u"lblPesTipo", u"Tipo :", kEsquerdaRotulo, 1200);
    Rotulo(this, u"lblPesOrigem", u"Origem / Pacote :", kEsquerdaRotulo, 1620);
    Rotulo(this, u"lblPesIngrediente", u"Ingrediente :", kEsquerdaRotulo, 2040);
    Rotulo(this, u"lblPesAte", u"Até :", kEsquerdaRotulo, 2460);
    Rotulo(this, u"lblPesCalorias", u"calorias", kEsquerdaCampo + 990, 2460);
    Rotulo(this, u"lblPesPreparo", u"Tempo Preparo :", kEsquerdaRotulo, 2880);
    chkPesFoto_->setText(QStringLiteral("Somente com Imagem"));
    cmdPesquisa_->setText(QStringLiteral("Efetuar &Pesquisa"));
    cmdPesquisa_->resize(cmdPesquisa_->width(), Px(420));

    const QChar separador = geral_.strSeparadorDecimal;
    AplicarFiltroTeclas(txtPesNome_, ModoTecla::Texto, separador);
    AplicarFiltroTeclas(cmbPesTipo_, ModoTecla::Texto, separador);
    AplicarFiltroTeclas(cmbPesIngrediente_, ModoTecla::Texto, separador);
    AplicarFiltroTeclas(txtPesCalorias_, ModoTecla::Numerico, separador);
    AplicarFiltroTeclas(txtPesPreparo_, ModoTecla::Texto, separador);

    QWidget* ordem[] = {txtPesNome_,        chkPesFoto_,     cmbPesTipo_,    cmbPesOrigem_,
                        cmbPesIngrediente_, txtPesCalorias_, txtPesPreparo_, cmdPesquisa_};
    for (size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);

    txtPesNome_->setMouseTracking(true);
    txtPesNome_->installEventFilter(this);
    connect(cmdPesquisa_, &QPushButton::clicked, this, &PainelPesquisa::cmdPesquisa_Click);
}

bool PainelPesquisa::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == txtPesNome_ && evento->type() == QEvent::MouseMove) telas_.RestaurarBotoes();
    return PainelTela::eventFilter(objeto, evento);
}

void PainelPesquisa::PreencherListas() {
    PreencherLista(cmbPesTipo_, LerClassificacoes(geral_.banco));
    PreencherLista(cmbPesOrigem_, LerOrigens(geral_.banco));
    PreencherLista(cmbPesIngrediente_, LerNomesIngredientes(geral_.banco));
}

void PainelPesquisa::imgPesRcta_Click() {
    if (telas_.blnProcessando()) return;
    const MarcaOcupado ocupado(telas_.blnProcessando());
    telas_.RestaurarBotoes();
    DefinirAlturaTwips(kAlturaFechada);
    ExecutarProtegido(dialogos_, [this] { PreencherListas(); });
    telas_.MostrarTela(QStringLiteral("PesquisaReceitas"));
    Crescer(kAlturaAberta, kAlturaAberta);
    if (txtPesNome_->isVisible()) txtPesNome_->setFocus();
}

CriteriosPesquisa PainelPesquisa::LerCriterios() const {
    return {.nome = txtPesNome_->text(),
            .tipo = cmbPesTipo_->currentText(),
            .origem = cmbPesOrigem_->currentText(),
            .ingrediente = cmbPesIngrediente_->currentText(),
            .calorias = txtPesCalorias_->text(),
            .preparo = txtPesPreparo_->text(),
            .somenteComImagem = chkPesFoto_->isChecked()};
}

void PainelPesquisa::cmdPesquisa_Click() {
    // A search handed over while a refresh or an opening runs would wait, unread, for
    // the next plain refresh of the list.
    if (telas_.blnProcessando()) return;
    const CriteriosPesquisa criterios = LerCriterios();
    if (!AlgumCriterio(criterios)) {
        dialogos_.Mensagem(QString::fromUtf16(kSemCriterio), IconeMensagem::Informacao);
        return;
    }
    const std::optional<FiltroPesquisa> filtro =
        MontarFiltroPesquisa(criterios, geral_.strSeparadorDecimal);
    if (!filtro) {
        // Before the box: closing it gives the focus back to where it was when it opened.
        txtPesCalorias_->setFocus();
        dialogos_.Mensagem(QString::fromUtf16(kCaloriasInvalidas), IconeMensagem::Exclamacao);
        return;
    }
    bool encontrou = false;
    ExecutarProtegido(dialogos_, [&] { encontrou = EncontraReceita(geral_.banco, *filtro); });
    if (!encontrou) {
        dialogos_.Mensagem(QString::fromUtf16(kNenhumaEncontrada), IconeMensagem::Critico);
        return;
    }
    telas_.DefinirConsultaLista(ConsultaResultado(*filtro));
    telas_.imgLstRcta_Click();
}

}  // namespace panelora
