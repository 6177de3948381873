/*
 * Builds the recipe detail screen: the editor's fields, two frames that take turns in one place,
 * and a page view laid over everything. The constructor makes the controls, then sets limits and
 * option buttons, links the tab order, and puts the page and its servings control on the covering
 * panel. The lists here and the ingredient frame share one completion flag, passed by reference.
 * Saves, deletions and scaled copies leave the screen as signals, while the option buttons just
 * switch the visible frame.
 */
#include "editor/PainelDetalheReceita.h"

#include "core/ControlesTela.h"
#include "core/FiltroTecladoQt.h"
#include "core/FonteTela.h"
#include "editor/ListaEditor.h"
#include "editor/PorcoesPagina.h"
#include "editor/QuadroFigura.h"
#include "editor/QuadroIngredientes.h"
#include "editor/QuadroValores.h"
#include "render/VisaoPaginaReceita.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace panelora {
namespace {

// In twips. The ingredient and picture frames both take this area, so one of them has to be
// hidden. It ends at 555 + 4200 = 4755, leaving 90 above the values frame at 4845.
const QRect kAreaQuadroEsquerdo = RetanguloTwips(120, 555, 4290, 4200);

// A multi-line field in its captioned frame: Enter starts a new line, Tab leaves.
QPlainTextEdit* CriarTextoLongo(QWidget* pai, const char* quadro, const QString& titulo,
                                const QRect& areaQuadro, const char* nome, const QRect& area,
                                const QString& dica, QChar separadorDecimal) {
    // The field is a child of the frame, so its area counts from the frame's corner: txtModo at
    // (120, 300) in a frame at (4530, 555) lies at (4650, 855) on the panel.
    auto* moldura = CriarControle<QGroupBox>(pai, quadro, areaQuadro);
    moldura->setTitle(titulo);
    auto* campo = CriarControle<QPlainTextEdit>(moldura, nome, area, dica);
    campo->setTabChangesFocus(true);
    campo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AplicarFiltroTeclas(campo, ModoTecla::TextoComEnter, separadorDecimal);
    return campo;
}

// Hidden explicitly, the field stays out of sight when the panel itself is shown, yet can still
// hold text.
QLineEdit* CriarOculto(QWidget* pai, const char* nome) {
    auto* campo = CriarControle<QLineEdit>(pai, nome, {});
    campo->hide();
    return campo;
}

}  // namespace

// Members are initialised in the header's order, not in the order written here. The completion
// flag is therefore false before cmbTipo_ and the ingredient frame take a reference to it, and
// picView_ exists before the button that has it as parent. Keep those declarations in that order.
// pagina_ and porcoes_ hold no valid pointer until the body sets them.
PainelDetalheReceita::PainelDetalheReceita(ContextoTela& contexto, QWidget* pai)
    : PainelTela(QStringLiteral("picDetReceita"), pai),
      contexto_(contexto),
      txtNome_(CriarControle<QLineEdit>(this, "txtNome", RetanguloTwips(735, 120, 5850, 315),
                                        QStringLiteral("Nome da Receita"))),
      cmbTipo_(CriarListaEditor(this, "cmbTipo", RetanguloTwips(7290, 120, 3420, 315),
                                QStringLiteral("Tipo da Receita (Exemplo: Doces, Massas, ...)"), 30,
                                suprimirAutoCompletar_, contexto.separadorDecimal)),
      optIngredientes_(CriarComTexto<QRadioButton>(
          this, "optIngredientes", QStringLiteral("Ingredientes"),
          RetanguloTwips(150, 540, 1380, 285),
          QStringLiteral("Visualizar Quadro de Ingredientes da Receita"))),
      optImagem_(
          CriarComTexto<QRadioButton>(this, "optImagem", QStringLiteral("Imagem da Receita"),
                                      RetanguloTwips(1560, 540, 2010, 285),
                                      QStringLiteral("Visualizar Quadro da Imagem da Receita"))),
      fraIngredientes_(new QuadroIngredientes(contexto.dialogos, suprimirAutoCompletar_,
                                              contexto.separadorDecimal, this)),
      fraFigura_(new QuadroFigura(contexto.PastaAplicacao(), contexto.dialogos, this)),
      txtModo_(CriarTextoLongo(
          this, "fraModo", QStringLiteral(" Modo de Preparar : "),
          RetanguloTwips(4530, 555, 6180, 4200), "txtModo", RetanguloTwips(120, 300, 5940, 3780),
          QStringLiteral("Modo de Preparar a Receita"), contexto.separadorDecimal)),
      txtObs_(CriarTextoLongo(
          this, "FraInformacoes", QStringLiteral(" Informações Adicionais : "),
          RetanguloTwips(4530, 4845, 6180, 1080), "txtObs", RetanguloTwips(120, 270, 5940, 720),
          QStringLiteral("Informações Adicionais da Receita"), contexto.separadorDecimal)),
      fraValores_(new QuadroValores(contexto.separadorDecimal, this)),
      cmdExcluirRct_(CriarComTexto<QPushButton>(
          this, "cmdExcluirRct", QStringLiteral("&Excluir Receita"),
          RetanguloTwips(6810, 6030, 1890, 390), QStringLiteral("Exclusão da Receita"))),
      cmdSalvarRct_(CriarComTexto<QPushButton>(
          this, "cmdSalvarRct", QStringLiteral("&Salvar Receita"),
          RetanguloTwips(8820, 6030, 1890, 390), QStringLiteral("Salva Informações da Receita"))),
      txtNroReceita_(CriarOculto(this, "txtNroReceita")),
      txtOrigem_(CriarOculto(this, "txtOrigem")),
      txtTipoRect_(CriarOculto(this, "txtTipoRect")),
      picView_(CriarControle<QFrame>(this, "picView", RetanguloTwips(0, 0, 10860, 6540))),
      cmdAlterarReceita_(CriarComTexto<QPushButton>(
          picView_, "cmdAlterarReceita", QStringLiteral("Clique Aqui para &Alterar essa Receita"),
          RetanguloTwips(5800, 100, 3600, 390), QStringLiteral("Alterar Dados da Receita"))) {
    DefinirCorFundo(QColor(0xE0, 0xFF, 0xFF));
    setFont(FonteVerdana(8));
    CriarCamposReceita();
    DefinirOrdemTab();
    // A child widget paints no background of its own by default, so the editor's fields would show
    // through the page.
    picView_->setAutoFillBackground(true);
    // Made before porcoes_, which takes the page by reference.
    pagina_ = new VisaoPaginaReceita(cmdAlterarReceita_, picView_);
    porcoes_ = new PorcoesPagina(contexto_, *pagina_);
    // A scaled copy stored from the page is reported with the same signal as a save in the editor,
    // so the receiver needs one handler for both.
    connect(porcoes_, &PorcoesPagina::CopiaGravada, this, &PainelDetalheReceita::ReceitaGravada);
    // Over the fields' labels and option buttons, which are made after it.
    picView_->raise();
    // The screen starts on the editable fields, the page covering nothing.
    picView_->hide();
    connect(cmdSalvarRct_, &QPushButton::clicked, this, &PainelDetalheReceita::cmdSalvarRct_Click);
    connect(cmdExcluirRct_, &QPushButton::clicked, this,
            &PainelDetalheReceita::cmdExcluirRct_Click);
    connect(cmdAlterarReceita_, &QPushButton::clicked, this,
            &PainelDetalheReceita::cmdAlterarReceita_Click);
    // Comes last, once the controls have their starting values, so that an untouched screen counts
    // as having no changes.
    DescartarAlteracoes();
}

void PainelDetalheReceita::CriarCamposReceita() {
    CriarComTexto<QLabel>(this, "lblNome", QStringLiteral("Nome :"),
                          RetanguloTwips(120, 165, 600, 255));
    CriarComTexto<QLabel>(this, "lblTipo", QStringLiteral("Tipo :"),
                          RetanguloTwips(6735, 165, 540, 255));
    // Typed and pasted text alike stop at 200 characters.
    txtNome_->setMaxLength(200);
    AplicarFiltroTeclas(txtNome_, ModoTecla::Texto, contexto_.separadorDecimal);

    fraIngredientes_->setGeometry(kAreaQuadroEsquerdo);
    fraFigura_->setGeometry(kAreaQuadroEsquerdo);
    fraValores_->setGeometry(RetanguloTwips(120, 4845, 4290, 1620));
    // The two buttons lie over the frames' caption line, hiding it.
    auto* opcoesQuadro = new QButtonGroup(this);
    // The buttons are made before the two frames and would lie beneath them without raise(). They
    // span 540 to 825 in twips, across the frames' top edge at 555, and the filled background
    // covers the line there.
    for (QRadioButton* opcao : {optIngredientes_, optImagem_}) {
        opcao->setAutoFillBackground(true);
        opcao->raise();
        opcoesQuadro->addButton(opcao);
    }
    // A switch emits toggled twice, for the button losing the mark and for the one gaining it; the
    // test lets the newly marked one act. Unlike clicked, the signal also comes when code sets the
    // mark.
    connect(optIngredientes_, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) optIngredientes_Click();
    });
    connect(optImagem_, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) optImagem_Click();
    });
    // Set after the connections, so this first mark already runs optIngredientes_Click.
    optIngredientes_->setChecked(true);
    fraFigura_->hide();
}

void PainelDetalheReceita::DefinirOrdemTab() {
    // Controls that the frames don't expose are found by object name, at any depth. Renaming one
    // in its frame still compiles but gives a null pointer here. The picture buttons can stand in
    // the chain while their frame is hidden, since Tab skips hidden controls.
    QWidget* const ordem[] = {txtNome_,
                              cmbTipo_,
                              txtModo_,
                              txtObs_,
                              fraIngredientes_->cmbIngrediente(),
                              findChild<QLineEdit*>(QStringLiteral("txtQtde")),
                              fraIngredientes_->cmbMedida(),
                              findChild<QPushButton*>(QStringLiteral("cmdSalvarIngredientes")),
                              fraValores_->txtPorcoes(),
                              fraValores_->optPorcao(),
                              fraValores_->optReceita(),
                              fraValores_->txtCalorias(),
                              fraValores_->txtPreparo(),
                              cmdSalvarRct_,
                              cmdExcluirRct_,
                              findChild<QPushButton*>(QStringLiteral("cmdLimparDados")),
                              optIngredientes_,
                              optImagem_,
                              findChild<QPushButton*>(QStringLiteral("cmdLimparFig")),
                              findChild<QPushButton*>(QStringLiteral("cmdSalvarFig"))};
    // Each call puts one control right after its predecessor, so the pairs must run from front to
    // back: 20 controls make 19 links.
    for (size_t i = 0; i + 1 < std::size(ordem); ++i) setTabOrder(ordem[i], ordem[i + 1]);
}

// Just visibility changes: the lines and any half-typed entry stay in the frame while the picture
// is shown.
void PainelDetalheReceita::optIngredientes_Click() {
    fraIngredientes_->show();
    fraFigura_->hide();
}

void PainelDetalheReceita::optImagem_Click() {
    fraIngredientes_->hide();
    fraFigura_->show();
}

}  // namespace panelora
