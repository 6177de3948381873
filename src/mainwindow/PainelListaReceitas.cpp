/*
 * Loads the book's rows into the model behind the tree view and turns mouse, keyboard and menu
 * input into signals or into deletions. Mostrar is the path the rows take: it stores the consulta,
 * empties the model and fills it again, and every refresh goes through it. Input comes in through
 * eventFilter and the menu's actions; LinhaAtual and ReceitasSelecionadas then translate view rows
 * into recipe numbers, which is what the signals and the book work with. Both deletions ask first,
 * then write under the busy mark, and neither starts while another action runs.
 */
#include "mainwindow/PainelListaReceitas.h"

#include "core/FonteTela.h"
#include "core/GravacaoProtegida.h"
#include "core/Twips.h"
#include "livro/ContadorAlteracoes.h"
#include "livro/ReceitasLista.h"
#include "mainwindow/ColunasLista.h"
#include "mainwindow/IconeFigura.h"
#include "mainwindow/ModeloListaReceitas.h"
#include "mainwindow/SelecaoLista.h"
#include "mainwindow/TextosLista.h"
#include "mainwindow/frmMenu.h"
#include "web/LeitorReceitasWeb.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>

namespace panelora {
namespace {

const QRect kAreaLista = RetanguloTwips(45, 135, 10725, 6315);
// A search's result leaves room under the list for the way back.
const QRect kAreaListaResultado = RetanguloTwips(45, 135, 10725, 5835);

// Called from the constructor's initializer list, so modelo_ has to be declared before
// lstVwReceitas_ in the class, and lstVwReceitas_ before the label placed on its viewport.
QTreeView* CriarLista(QWidget* pai, ModeloListaReceitas* modelo) {
    auto* lista = new QTreeView(pai);
    lista->setObjectName(QStringLiteral("lstVwReceitas"));
    lista->setGeometry(kAreaLista);
    lista->setFont(FonteVerdana(8));
    lista->setToolTip(QStringLiteral("Listagem das Receitas Cadastradas"));
    lista->setRootIsDecorated(false);
    lista->setItemsExpandable(false);
    lista->setUniformRowHeights(true);  // what keeps a book of 100,000 rows quick
    lista->setAllColumnsShowFocus(true);
    lista->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setIconSize(QSize(16, 16));
    lista->setModel(modelo);
    QHeaderView* cabecalho = lista->header();
    // Given, or the header measures the widest glyph of its font, a costly start-up step.
    cabecalho->setMinimumSectionSize(Px(300));
    cabecalho->setSectionsMovable(false);
    // Without clickable sections the header never emits sectionClicked, and sorting by a column
    // would stop working.
    cabecalho->setSectionsClickable(true);
    cabecalho->setStretchLastSection(false);
    // After setModel: until the view has a model its header has no sections to configure.
    ConfigurarColunas(lista, modelo);
    // Without tracking, Qt reports mouse moves only while a button is held, and MouseMovido would
    // miss plain hovering.
    lista->viewport()->setMouseTracking(true);
    return lista;
}

}  // namespace

PainelListaReceitas::PainelListaReceitas(ContextoTela& contexto, QWidget* pai)
    : PainelTela(QStringLiteral("picLstReceitas"), pai),
      contexto_(contexto),
      modelo_(new ModeloListaReceitas(IconeFigura(), this)),
      lstVwReceitas_(CriarLista(this, modelo_)),
      lblLivroVazio_(new QLabel(QString::fromUtf16(kDicaLivroVazio), lstVwReceitas_->viewport())),
      cmdTodasReceitas_(new QPushButton(QStringLiteral("&Mostrar Todas as Receitas"), this)),
      frmMenu_(new frmMenu(this)),
      outrosProgramas_(contexto, this) {
    DefinirCorFundo(QColor(0xE0, 0xFF, 0xFF));
    lblLivroVazio_->setObjectName(QStringLiteral("lblLivroVazio"));
    lblLivroVazio_->setGeometry(RetanguloTwips(900, 1200, 8800, 1800));
    lblLivroVazio_->setWordWrap(true);
    lblLivroVazio_->setAlignment(Qt::AlignCenter);
    lblLivroVazio_->hide();
    cmdTodasReceitas_->setObjectName(QStringLiteral("cmdTodasReceitas"));
    cmdTodasReceitas_->setToolTip(QStringLiteral("Voltar à Listagem de Todas as Receitas"));
    cmdTodasReceitas_->setGeometry(RetanguloTwips(7770, 6030, 3000, 390));
    cmdTodasReceitas_->hide();
    connect(cmdTodasReceitas_, &QPushButton::clicked, this, &PainelListaReceitas::TodasReceitas);
    // Two filters, as key events reach the view itself while mouse events reach its viewport;
    // eventFilter tells them apart by the object.
    lstVwReceitas_->installEventFilter(this);
    lstVwReceitas_->viewport()->installEventFilter(this);
    connect(lstVwReceitas_->header(), &QHeaderView::sectionClicked, modelo_,
            &ModeloListaReceitas::OrdenarPor);
    connect(lstVwReceitas_, &QTreeView::doubleClicked, this,
            &PainelListaReceitas::lstVwReceitas_DblClick);
    connect(frmMenu_->mnuConsultarReceita(), &QAction::triggered, this,
            [this] { EmitirComAtual(&PainelListaReceitas::ConsultarReceita); });
    connect(frmMenu_->mnuAlterarReceita(), &QAction::triggered, this,
            [this] { EmitirComAtual(&PainelListaReceitas::AlterarReceita); });
    connect(frmMenu_->mnuImprimirReceita(), &QAction::triggered, this,
            [this] { EmitirComAtual(&PainelListaReceitas::ImprimirReceita); });
    connect(frmMenu_->mnuExcluirReceita(), &QAction::triggered, this,
            &PainelListaReceitas::mnuExcluirReceita_Click);
    // Works on the whole selection, not just the current row, and stays silent when nothing is
    // selected.
    connect(frmMenu_->mnuListaCompras(), &QAction::triggered, this, [this] {
        if (const std::vector<qint64> ids = ReceitasSelecionadas(); !ids.empty())
            Q_EMIT ListaCompras(ids);
    });
    connect(frmMenu_->mnuImportarReceitaWeb(), &QAction::triggered, this,
            [this] { Q_EMIT ImportarReceitaWeb({}); });
    // The empty string makes Importar ask for the file. The rows are read again only when
    // something was stored.
    connect(frmMenu_->mnuImportarOutroPrograma(), &QAction::triggered, this, [this] {
        if (outrosProgramas_.Importar(QString())) Atualizar();
    });
    // With nothing selected the vector is empty, which Exportar takes as every recipe.
    connect(frmMenu_->mnuExportarPasta(), &QAction::triggered, this,
            [this] { outrosProgramas_.Exportar(ReceitasSelecionadas()); });
    connect(frmMenu_->mnuSincronizar(), &QAction::triggered, this,
            &PainelListaReceitas::Sincronizar);
    connect(frmMenu_->mnuEscolherPastaSincronia(), &QAction::triggered, this,
            &PainelListaReceitas::EscolherPastaSincronia);
}

bool PainelListaReceitas::ImportarOutroPrograma(ReceitasImportadas lidas) {
    const bool importadas = outrosProgramas_.Importar(std::move(lidas));
    if (importadas) Atualizar();
    return importadas;
}

void PainelListaReceitas::Mostrar(const CriteriosPesquisa& consulta, bool resultadoPesquisa) {
    // Read before the rows: a commit in between moves it on, and the next refresh sorts anew.
    const qint64 contador = LerContadorAlteracoes(contexto_.livro.Banco().strConexao());
    // True when the rows about to be read are those already shown. A negative counter never
    // matches, so the initial -1 cannot pass for a known state. Shown at 7 and read as 7 with an
    // equal consulta gives true; read as 8 gives false. It must be worked out before the members
    // below are overwritten. Atualizar passes consulta_ itself, so there the counter alone
    // decides.
    const bool mesmasLinhas =
        contador >= 0 && contador == contadorMostrado_ && consulta == consulta_;
    consulta_ = consulta;
    resultadoPesquisa_ = resultadoPesquisa;
    contadorMostrado_ = contador;
    // The old rows go first: a book's worth of text each.
    modelo_->Limpar();
    modelo_->Carregar(contexto_.livro.LinhasLista(consulta, contexto_.separadorDecimal),
                      mesmasLinhas);
    lstVwReceitas_->setGeometry(resultadoPesquisa ? kAreaListaResultado : kAreaLista);
    cmdTodasReceitas_->setVisible(resultadoPesquisa);
    // Counted after loading. A search that finds nothing leaves the hint hidden, since the book
    // itself need not be empty.
    lblLivroVazio_->setVisible(!resultadoPesquisa && QuantidadeReceitas() == 0);
}

// The selection is taken before Atualizar because emptying the model loses it, and is put back by
// recipe number because the rows may have moved.
void PainelListaReceitas::AtualizarMantendoSelecao() {
    const SelecaoLista selecao(*lstVwReceitas_, *modelo_);
    Atualizar();
    selecao.Restaurar(*lstVwReceitas_, *modelo_);
}

// Counts the rows shown, so after a search it gives the matches and not the size of the book.
int PainelListaReceitas::QuantidadeReceitas() const {
    return modelo_->rowCount();
}

void PainelListaReceitas::FocarLista() {
    lstVwReceitas_->setFocus();
}

// A paste is consumed here even when it holds no address, so the view never handles that key.
// Other events are only observed and go on to the base class.
bool PainelListaReceitas::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lstVwReceitas_ && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->matches(QKeySequence::Paste)) {
        // Only an address: any other text on the clipboard is no page.
        const QString colado = QGuiApplication::clipboard()->text().trimmed();
        if (EhEnderecoWeb(colado)) Q_EMIT ImportarReceitaWeb(colado);
        return true;
    }
    if (objeto == lstVwReceitas_ && evento->type() == QEvent::KeyRelease) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // A held key sends repeated releases; only the real one counts, so holding Delete asks for
        // confirmation once.
        if (!tecla->isAutoRepeat()) lstVwReceitas_KeyUp(tecla->key());
    } else if (objeto == lstVwReceitas_->viewport()) {
        if (evento->type() == QEvent::MouseMove) {
            Q_EMIT MouseMovido();
        } else if (evento->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(evento);
            lstVwReceitas_MouseUp(mouse->button(), mouse->globalPosition().toPoint());
        }
    }
    return PainelTela::eventFilter(objeto, evento);
}

// Qt keeps a current index even after its row is deselected, for example by a Ctrl+click.
// Requiring both keeps the menu from acting on a recipe that is not highlighted.
std::optional<int> PainelListaReceitas::LinhaAtual() const {
    const QModelIndex atual = lstVwReceitas_->currentIndex();
    if (!atual.isValid() || !lstVwReceitas_->selectionModel()->isRowSelected(atual.row()))
        return std::nullopt;
    return atual.row();
}

std::vector<qint64> PainelListaReceitas::ReceitasSelecionadas() const {
    std::vector<int> linhas;
    for (const QModelIndex& indice : lstVwReceitas_->selectionModel()->selectedRows())
        linhas.push_back(indice.row());
    // selectedRows promises no screen order, so row numbers are sorted before being turned into
    // ids: rows picked as 5, 2 give the recipes of rows 2 and 5. Sorting the ids instead would
    // lose the order on screen.
    std::sort(linhas.begin(), linhas.end());
    std::vector<qint64> ids;
    ids.reserve(linhas.size());
    for (int linha : linhas) ids.push_back(modelo_->IdReceita(linha));
    return ids;
}

// Takes the signal as a member pointer, so the menu entries and the double click share one check:
// without a selected current row nothing is emitted.
void PainelListaReceitas::EmitirComAtual(void (PainelListaReceitas::*sinal)(qint64)) {
    if (const std::optional<int> linha = LinhaAtual())
        Q_EMIT(this->*sinal)(modelo_->IdReceita(*linha));
}

void PainelListaReceitas::lstVwReceitas_KeyUp(int tecla) {
    if (tecla != Qt::Key_Delete || contexto_.processamento.blnProcessando()) return;
    // Taken before the question, so what is deleted is the selection the question was about.
    const std::vector<qint64> ids = ReceitasSelecionadas();
    if (ids.empty()) return;
    const bool varias = ids.size() > 1;
    if (!contexto_.dialogos.Perguntar(varias ? QStringLiteral("Confirma Exclusão das Receitas?")
                                             : QStringLiteral("Confirma Exclusão da Receita?")))
        return;
    // Declared outside the block so that the busy mark is gone before ReceitasExcluidas goes out;
    // its receivers may start actions that refuse to run while it is held.
    bool excluidas = false;
    {
        const MarcaOcupado ocupado(contexto_.processamento);
        Progresso& progresso = contexto_.progresso;
        // The progress panel is for several recipes only; a single one is deleted with a null
        // progress pointer.
        if (varias)
            progresso.Iniciar(QStringLiteral("Efetuando Exclusão das Receitas..."),
                              static_cast<int>(ids.size()));
        excluidas = ExecutarGravacao(contexto_.dialogos, [&] {
            contexto_.livro.ExcluirReceitas(ids, varias ? &progresso : nullptr);
        });
        // Outside the success check, so the panel is also closed when the write returned false.
        if (varias) progresso.Concluir();
    }
    if (excluidas) Q_EMIT ReceitasExcluidas();
}

void PainelListaReceitas::lstVwReceitas_MouseUp(Qt::MouseButton botao,
                                                const QPoint& posicaoGlobal) {
    if (botao != Qt::RightButton) return;
    // Without a recipe under the cursor the menu still brings recipes in and takes them out.
    const std::optional<int> linha = LinhaAtual();
    frmMenu_->mnuConsultarReceita()->setEnabled(linha.has_value());
    // The && also guards the dereference: without a row, Tag is not asked for.
    frmMenu_->mnuAlterarReceita()->setEnabled(linha && PodeAlterarReceita(modelo_->Tag(*linha)));
    frmMenu_->mnuImprimirReceita()->setEnabled(linha.has_value());
    frmMenu_->mnuExcluirReceita()->setEnabled(linha.has_value());
    // A row from LinhaAtual is a selected one, so the action will find at least one recipe.
    frmMenu_->mnuListaCompras()->setEnabled(linha.has_value());
    frmMenu_->mnuPopUp()->popup(posicaoGlobal);
}

void PainelListaReceitas::lstVwReceitas_DblClick() {
    EmitirComAtual(&PainelListaReceitas::AbrirReceitaLeitura);
}

// Deletes the current recipe alone, even when several are selected, unlike the Delete key. It
// takes just that row out of the model and emits no ReceitasExcluidas, so the list is not read
// again.
void PainelListaReceitas::mnuExcluirReceita_Click() {
    const std::optional<int> linha = LinhaAtual();
    if (!linha || contexto_.processamento.blnProcessando()) return;
    // The number is read before the question, as the row may no longer be the same one when the
    // answer comes.
    const qint64 id = modelo_->IdReceita(*linha);
    if (!contexto_.dialogos.Perguntar(QStringLiteral("Confirma Exclusão da Receita?"))) return;
    const MarcaOcupado ocupado(contexto_.processamento);
    if (ExecutarGravacao(contexto_.dialogos, [&] { contexto_.livro.ExcluirReceitas({id}); }))
        // Found again by number: the database call lets clicks in, which may move rows.
        modelo_->RemoverReceita(id);
}

}  // namespace panelora
