/*
 * Lays out the recipe search screen, reads its fields into criteria and asks the book whether a
 * recipe matches them. A match sends the criteria on with ConsultaPronta; a miss may leave a
 * suggestion in sugestao_, shown on a button whose click puts it in the text field and runs the
 * same search. The constructor leaves the three lists empty, so PreencherListas has to run before
 * they offer anything, and again when the book's names change.
 */
#include "search/PainelPesquisa.h"

#include "core/ControlesTela.h"
#include "core/FiltroTecladoQt.h"
#include "core/MostrarErro.h"
#include "core/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringListModel>

namespace panelora {
namespace {

constexpr int kEsquerdaRotulo = 600;
constexpr int kLarguraRotulo = 1800;
constexpr int kEsquerdaCampo = 2520;
constexpr int kAlturaCampo = 315;

constexpr char16_t kSemCriterio[] =
    u"Por Favor, Informe no Mínimo uma Informação para Efetuar a Pesquisa!";
constexpr char16_t kCaloriasInvalidas[] =
    u"Por Favor, Informe um Número Válido de Calorias para Efetuar a Pesquisa!";
constexpr char16_t kNenhumaEncontrada[] = u"Nenhuma Receita Encontrada com esse(s) Valore(s)!";
constexpr char16_t kSugestao[] = u"Você quis dizer: %1?";

void Rotulo(QWidget* pai, const char16_t* nome, const char16_t* texto, int esquerda, int topo) {
    auto* rotulo = new QLabel(QString::fromUtf16(texto), pai);
    rotulo->setObjectName(QString::fromUtf16(nome));
    rotulo->setGeometry(RetanguloTwips(esquerda, topo, kLarguraRotulo, kAlturaCampo));
}

// The arguments go top, width, left, in twips: 3240, 1800, 7320 for cmdPesquisa_ spans 7320 to
// 9120, right of cmdLimparPesquisa_, which ends at 5400 + 1800 = 7200. The parent owns the control
// and deletes it.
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
    // The limit also cuts pasted text, which the key filters do not see: "1234567" in the calories
    // box becomes "123456".
    caixa->setMaxLength(limite);
    return caixa;
}

// A pick-only list: the empty item first, then the values, set as one list.
QComboBox* Lista(QWidget* pai, const char16_t* nome, const char16_t* dica, int topo) {
    auto* lista = Criar<QComboBox>(pai, nome, dica, topo, 3600);
    LimitarLinhasVisiveis(lista);
    // PreencherLista casts the model back to this type without a check, so a list handed to it
    // must keep the model set here.
    lista->setModel(new QStringListModel(lista));
    return lista;
}

// Keeps the earlier pick when it is still an item; otherwise nothing is picked.
void PreencherLista(QComboBox* lista, const QStringList& valores) {
    // Read before the model is refilled, since that resets the current item. The lookup below
    // ignores case, so a pick of "Doces" survives the book now holding "doces"; a name that is
    // gone gives -1.
    const QString anterior = lista->currentText();
    static_cast<QStringListModel*>(lista->model())->setStringList(QStringList{QString()} + valores);
    lista->setCurrentIndex(lista->findText(anterior, Qt::MatchFixedString));
}

}  // namespace

PainelPesquisa::PainelPesquisa(ContextoTela& contexto, QWidget* pai)
    : PainelTela(QStringLiteral("picPesReceita"), pai),
      contexto_(contexto),
      txtPesNome_(
          CaixaTexto(this, u"txtPesNome", u"Nome da Receita para Pesquisa", 200, 360, 6600)),
      chkPesFoto_(
          Criar<QCheckBox>(this, u"chkPesFoto", u"Filtro de Receita só com Imagens", 780, 3000)),
      cmbPesTipo_(Lista(this, u"cmbPesTipo", u"Seleção por Tipo de Receita", 1200)),
      cmbPesOrigem_(Lista(this, u"cmbPesOrigem", u"Seleção de Origem ou Pacote da Receita", 1620)),
      cmbPesIngrediente_(
          Lista(this, u"cmbPesIngrediente", u"Seleção por Ingrediente da Receita", 2040)),
      txtPesCalorias_(CaixaTexto(this, u"txtPesCalorias",
                                 u"Filtro pela Quantidade de Calorias da Receita", 6, 2460, 900)),
      txtPesPreparo_(CaixaTexto(this, u"txtPesPreparo", u"Filtro pelo Tempo de Preparo da Receita",
                                20, 2880, 2400)),
      cmdPesSugestao_(Criar<QPushButton>(this, u"cmdPesSugestao", u"Pesquisar com estas palavras",
                                         2880, 4080, 5040)),
      txtPesTexto_(CaixaTexto(this, u"txtPesTexto",
                              u"Palavras em qualquer parte da receita, sem importar acentos", 200,
                              3240, 2760)),
      cmdPesquisa_(
          Criar<QPushButton>(this, u"cmdPesquisa", u"Executar Pesquisa", 3240, 1800, 7320)),
      cmdLimparPesquisa_(Criar<QPushButton>(
          this, u"cmdLimparPesquisa", u"Limpar Todos os Campos da Pesquisa", 3240, 1800, 5400)) {
    DefinirCorFundo(QColor(0xE0, 0xFF, 0xFF));
    Rotulo(this, u"lblPesNome", u"Nome da Receita :", kEsquerdaRotulo, 360);
    Rotulo(this, u"lblPesTipo", u"Tipo :", kEsquerdaRotulo, 1200);
    Rotulo(this, u"lblPesOrigem", u"Origem / Pacote :", kEsquerdaRotulo, 1620);
    Rotulo(this, u"lblPesIngrediente", u"Ingrediente :", kEsquerdaRotulo, 2040);
    Rotulo(this, u"lblPesAte", u"Até :", kEsquerdaRotulo, 2460);
    Rotulo(this, u"lblPesCalorias", u"calorias", kEsquerdaCampo + 990, 2460);
    Rotulo(this, u"lblPesPreparo", u"Tempo Preparo :", kEsquerdaRotulo, 2880);
    Rotulo(this, u"lblPesTexto", u"Texto :", kEsquerdaRotulo, 3240);
    cmdPesSugestao_->setFlat(true);
    cmdPesSugestao_->setCursor(Qt::PointingHandCursor);
    cmdPesSugestao_->hide();
    // Typed text finds any part of a line's words; the list still offers every name.
    cmbPesIngrediente_->setEditable(true);
    // An editable combo box gets a completer that fills in the rest of a list name while typing,
    // which would turn a typed part of a word into a whole name. It must come after setEditable,
    // as there is no inner edit to take it before.
    cmbPesIngrediente_->setCompleter(nullptr);
    chkPesFoto_->setText(QStringLiteral("Somente com Imagem"));
    cmdPesquisa_->setText(QStringLiteral("Efetuar &Pesquisa"));
    cmdPesquisa_->resize(cmdPesquisa_->width(), Px(420));
    cmdLimparPesquisa_->setText(QStringLiteral("&Limpar"));
    cmdLimparPesquisa_->resize(cmdLimparPesquisa_->width(), Px(420));

    const QChar separador = contexto_.separadorDecimal;
    AplicarFiltroTeclas(txtPesNome_, ModoTecla::Texto, separador);
    AplicarFiltroTeclas(cmbPesTipo_, ModoTecla::Texto, separador);
    AplicarFiltroTeclas(cmbPesIngrediente_, ModoTecla::Texto, separador);
    AplicarFiltroTeclas(txtPesCalorias_, ModoTecla::Numerico, separador);
    AplicarFiltroTeclas(txtPesPreparo_, ModoTecla::Texto, separador);
    AplicarFiltroTeclas(txtPesTexto_, ModoTecla::Texto, separador);

    // Tab follows this order instead of the order of creation. cmdPesSugestao_ was created between
    // txtPesPreparo_ and txtPesTexto_ and is left out, so Tab goes straight from one to the other.
    QWidget* ordem[] = {txtPesNome_,        chkPesFoto_,       cmbPesTipo_,    cmbPesOrigem_,
                        cmbPesIngrediente_, txtPesCalorias_,   txtPesPreparo_, txtPesTexto_,
                        cmdPesquisa_,       cmdLimparPesquisa_};
    for (size_t i = 1; i < std::size(ordem); ++i) setTabOrder(ordem[i - 1], ordem[i]);

    // Without tracking, moves arrive just while a mouse button is held, and MouseMovido would not
    // follow plain hovering.
    txtPesNome_->setMouseTracking(true);
    txtPesNome_->installEventFilter(this);
    connect(cmdPesquisa_, &QPushButton::clicked, this, &PainelPesquisa::cmdPesquisa_Click);
    connect(cmdPesSugestao_, &QPushButton::clicked, this, &PainelPesquisa::cmdPesSugestao_Click);
    connect(cmdLimparPesquisa_, &QPushButton::clicked, this,
            &PainelPesquisa::cmdLimparPesquisa_Click);
}

void PainelPesquisa::cmdLimparPesquisa_Click() {
    // Every field of the screen, so that a criterion added later is emptied too.
    for (QLineEdit* campo : findChildren<QLineEdit*>()) campo->clear();
    // The searches go down the whole widget tree, so the loop above also clears the inner edit of
    // cmbPesIngrediente_ and with it any typed ingredient. Index 0 is the empty item
    // PreencherLista puts first.
    for (QComboBox* lista : findChildren<QComboBox*>()) lista->setCurrentIndex(0);
    for (QCheckBox* opcao : findChildren<QCheckBox*>()) opcao->setChecked(false);
    // Hiding the button withdraws the offer; sugestao_ keeps its text until the next search clears
    // it.
    cmdPesSugestao_->hide();
    txtPesNome_->setFocus();
}

bool PainelPesquisa::eventFilter(QObject* objeto, QEvent* evento) {
    // The move is reported but not consumed here; the base class still decides whether the field
    // gets it.
    if (objeto == txtPesNome_ && evento->type() == QEvent::MouseMove) Q_EMIT MouseMovido();
    return PainelTela::eventFilter(objeto, evento);
}

void PainelPesquisa::PreencherListas() {
    const ListasLivro& listas = contexto_.livro.Listas();
    PreencherLista(cmbPesTipo_, listas.classificacoes);
    PreencherLista(cmbPesOrigem_, listas.origens);
    PreencherLista(cmbPesIngrediente_, listas.ingredientes);
}

void PainelPesquisa::FocarNome() {
    if (txtPesNome_->isVisible()) txtPesNome_->setFocus();
}

CamposPesquisa PainelPesquisa::LerCampos() const {
    // The text counts as typed when no item equals it to the letter: "farinha" is typed if the
    // list has "Farinha", while a full name typed exactly as listed counts as picked.
    const QString ingrediente = cmbPesIngrediente_->currentText();
    return {.nome = txtPesNome_->text(),
            .tipo = cmbPesTipo_->currentText(),
            .origem = cmbPesOrigem_->currentText(),
            .ingrediente = ingrediente,
            .calorias = txtPesCalorias_->text(),
            .preparo = txtPesPreparo_->text(),
            .somenteComImagem = chkPesFoto_->isChecked(),
            .texto = txtPesTexto_->text(),
            .ingredienteDigitado = cmbPesIngrediente_->findText(
                                       ingrediente, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0};
}

void PainelPesquisa::cmdPesSugestao_Click() {
    // The offer goes into the field first, as the search reads its criteria from the fields and
    // clears sugestao_. The other criteria stay in force.
    txtPesTexto_->setText(sugestao_);
    cmdPesquisa_Click();
}

void PainelPesquisa::cmdPesquisa_Click() {
    // A search handed over while a refresh or an opening runs would wait, unread, for
    // the next plain refresh of the list.
    if (contexto_.processamento.blnProcessando()) return;
    const CamposPesquisa campos = LerCampos();
    // The last offer belongs to the last search, so it goes before the checks below, which can
    // return early.
    sugestao_.clear();
    cmdPesSugestao_->hide();
    if (!AlgumCriterio(campos)) {
        contexto_.dialogos.Mensagem(QString::fromUtf16(kSemCriterio), IconeMensagem::Informacao);
        return;
    }
    const std::optional<CriteriosPesquisa> criterios =
        LerCriteriosPesquisa(campos, contexto_.separadorDecimal);
    if (!criterios) {
        // Before the box: closing it gives the focus back to where it was when it opened.
        txtPesCalorias_->setFocus();
        contexto_.dialogos.Mensagem(QString::fromUtf16(kCaloriasInvalidas),
                                    IconeMensagem::Exclamacao);
        return;
    }
    // Stays false until the book answers yes, so ConsultaPronta is not sent after a lookup that
    // did not finish.
    bool encontrou = false;
    ExecutarProtegido(contexto_.dialogos, [&] {
        encontrou = contexto_.livro.ExisteReceita(*criterios, contexto_.separadorDecimal);
        // Just a miss with words in the text field looks for a suggestion; a miss on the name or
        // type alone offers none.
        if (!encontrou && !criterios->texto.trimmed().isEmpty())
            sugestao_ = contexto_.livro.SugestaoTexto(criterios->texto);
    });
    if (!encontrou) {
        if (!sugestao_.isEmpty()) {
            // Shown before the box, so the offer is already on the screen when the box closes.
            cmdPesSugestao_->setText(QString::fromUtf16(kSugestao).arg(sugestao_));
            cmdPesSugestao_->show();
        }
        contexto_.dialogos.Mensagem(QString::fromUtf16(kNenhumaEncontrada), IconeMensagem::Critico);
        return;
    }
    // The criteria are a local of this method: a receiver that needs them later has to keep its
    // own copy.
    Q_EMIT ConsultaPronta(*criterios);
}

}  // namespace panelora
