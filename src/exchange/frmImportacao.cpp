#include "exchange/frmImportacao.h"

#include "core/Ampulheta.h"
#include "core/FonteTela.h"
#include "core/GravacaoProtegida.h"
#include "core/MostrarErro.h"
#include "core/Twips.h"
#include "exchange/ImportacaoPacote.h"
#include "livro/Progresso.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

namespace panelora {
namespace {

// Sizes here are in twips, 1/1440 of an inch, and go through Px or RetanguloTwips; at 96 dpi, 5655
// twips are 377 pixels.
constexpr int kLarguraJanela = 5655;
constexpr int kAlturaJanela = 5250;

QPushButton* Botao(QWidget* pai, const char16_t* nome, const QString& texto, int esquerda) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(QString::fromUtf16(nome));
    botao->setFont(FonteVerdana(8, true));
    botao->setGeometry(RetanguloTwips(esquerda, 4815, 2280, 330));
    botao->setAutoDefault(false);
    return botao;
}

// "Cancelar" pressed while the work ran: thrown from the next step, so everything under way
// unwinds (an open transaction rolls back, its staged pictures go).
struct TrabalhoCancelado {};

// The window's own bar shows the import's steps; each lets the window repaint and take the
// click on "Cancelar".
class ProgressoBarra : public Progresso {
  public:
    ProgressoBarra(QProgressBar* barra, const bool& cancelar)
        : barra_(barra), cancelar_(cancelar) {}
    void Iniciar(const QString&, int passos) override {
        barra_->setMaximum(std::max(passos, 1));
        barra_->setValue(0);
        Manter();
    }
    void Avancar() override {
        barra_->setValue(barra_->value() + 1);
        Manter();
    }
    void Manter() override {
        QCoreApplication::processEvents();
        if (cancelar_) throw TrabalhoCancelado{};
    }
    void Concluir() override { barra_->setValue(barra_->maximum()); }

  private:
    QProgressBar* barra_;
    const bool& cancelar_;
};

// Rows added at a time between repaints.
constexpr int kLinhasPorVez = 2000;

class OrigemPacote : public OrigemImportacao {
  public:
    OrigemPacote(std::unique_ptr<PacoteAberto> pacote, QStringList nomes)
        : pacote_(std::move(pacote)), nomes_(std::move(nomes)) {}
    QStringList Nomes() const override { return nomes_; }
    QString Importar(LivroReceitas& livro, const std::vector<bool>& marcadas,
                     const std::function<bool(const QString& nome)>& aceitarDuplicada,
                     const QDate& hoje, Progresso* progresso) override {
        return TextoSucessoImportacao(
            pacote_->Importar(livro, marcadas, aceitarDuplicada, hoje, progresso));
    }

  private:
    std::unique_ptr<PacoteAberto> pacote_;
    QStringList nomes_;
};

}  // namespace

frmImportacao::frmImportacao(LivroReceitas& livro, Dialogos& dialogos, QDate hoje, QWidget* pai)
    : QDialog(pai), livro_(livro), dialogos_(dialogos), hoje_(hoje) {
    setObjectName(QStringLiteral("frmImportacao"));
    setWindowTitle(QStringLiteral("Importação do Pacote de Receitas"));
    setModal(true);
    setFixedSize(Px(kLarguraJanela), Px(kAlturaJanela));

    lblGeral_ = new QLabel(QStringLiteral("Listagem das Receitas Existentes no Pacote :"), this);
    lblGeral_->setObjectName(QStringLiteral("lblGeral"));
    lblGeral_->setFont(FonteVerdana(8));
    lblGeral_->setGeometry(RetanguloTwips(90, 90, 5370, 240));

    lstImportacao_ = new QListWidget(this);
    lstImportacao_->setObjectName(QStringLiteral("lstImportacao"));
    lstImportacao_->setFont(FonteVerdana(8));
    lstImportacao_->setGeometry(RetanguloTwips(90, 360, 5460, 4140));
    // Every row is one line: a package of many recipes is laid out without measuring each.
    lstImportacao_->setUniformItemSizes(true);
    // A click anywhere on a row toggles its mark, not only on the box.
    connect(lstImportacao_, &QListWidget::itemClicked, this, [](QListWidgetItem* item) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });

    PrgrssBr_ = new QProgressBar(this);
    PrgrssBr_->setObjectName(QStringLiteral("PrgrssBr"));
    PrgrssBr_->setGeometry(RetanguloTwips(135, 4545, 5415, 240));
    PrgrssBr_->setTextVisible(false);
    PrgrssBr_->hide();

    cmdCancelar_ = Botao(this, u"cmdCancelar", QStringLiteral("&Cancelar"), 90);
    cmdSalvarIngredientes_ =
        Botao(this, u"cmdSalvarIngredientes", QStringLiteral("&Importar"), 3240);
    connect(cmdCancelar_, &QPushButton::clicked, this, &frmImportacao::cmdCancelar_Click);
    connect(cmdSalvarIngredientes_, &QPushButton::clicked, this,
            &frmImportacao::cmdSalvarIngredientes_Click);
}

frmImportacao::~frmImportacao() = default;

void frmImportacao::CarregarReceitas(const QString& strArquivo) {
    // Shown at once, its bar moving while the package is unpacked and read.
    show();
    PrgrssBr_->show();
    ocupado_ = true;
    ProgressoBarra progresso(PrgrssBr_, cancelar_);
    std::unique_ptr<PacoteAberto> pacote;
    QStringList nomes;
    try {
        pacote = std::make_unique<PacoteAberto>(strArquivo, livro_.PastaAplicacao(), &progresso);
        nomes = pacote->Nomes(&progresso);
    } catch (const TrabalhoCancelado&) {
        ocupado_ = false;
        return dialogos_.EncerrarPrograma();
    }
    ocupado_ = false;
    PrgrssBr_->hide();
    if (pacote->Erro() != ErroPacote::Nenhum) {
        dialogos_.Mensagem(TextoErroPacote(pacote->Erro()), IconeMensagem::Critico);
        dialogos_.EncerrarPrograma();
    }
    origem_ = std::make_unique<OrigemPacote>(std::move(pacote), std::move(nomes));
    Listar();
}

void frmImportacao::CarregarReceitas(std::unique_ptr<OrigemImportacao> origem,
                                     const QString& titulo) {
    origem_ = std::move(origem);
    encerrarAoCancelar_ = false;
    setWindowTitle(titulo);
    lblGeral_->setText(QStringLiteral("Listagem das Receitas Encontradas :"));
    Listar();
}

void frmImportacao::Listar() {
    lstImportacao_->clear();
    const QStringList nomes = origem_->Nomes();
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        // Marked before it joins the list, which then lays out the row once.
        auto* item = new QListWidgetItem(nomes[i]);
        // The mark changes by the click on the row alone, so a click on the box does not toggle
        // twice.
        item->setFlags(Qt::ItemIsEnabled);
        item->setCheckState(Qt::Checked);
        lstImportacao_->addItem(item);
        if (i % kLinhasPorVez == kLinhasPorVez - 1)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    lstImportacao_->setCurrentRow(-1);
}

void frmImportacao::cmdSalvarIngredientes_Click() {
    if (ocupado_ || !origem_) return;
    ocupado_ = true;
    MostrarAmpulheta();
    PrgrssBr_->show();
    QCoreApplication::processEvents();
    std::vector<bool> marcadas;
    marcadas.reserve(static_cast<size_t>(lstImportacao_->count()));
    for (int i = 0; i < lstImportacao_->count(); ++i)
        marcadas.push_back(lstImportacao_->item(i)->checkState() == Qt::Checked);
    ProgressoBarra progresso(PrgrssBr_, cancelar_);
    QString resultado;
    bool cancelado = false;
    // A full disk is told and the book stays as it was; the window closes either way.
    const bool importado = ExecutarGravacao(dialogos_, [&] {
        try {
            resultado = origem_->Importar(
                livro_, marcadas,
                [this](const QString& nome) {
                    return dialogos_.PerguntarSimPadrao(TextoReceitaDuplicada(nome));
                },
                hoje_, &progresso);
        } catch (const TrabalhoCancelado&) {
            cancelado = true;
        }
    });
    PrgrssBr_->setValue(PrgrssBr_->maximum());
    EsconderAmpulheta();
    ocupado_ = false;
    if (cancelado)
        dialogos_.Mensagem(TextoImportacaoCancelada(), IconeMensagem::Informacao);
    else if (importado)
        dialogos_.Mensagem(resultado, IconeMensagem::Nenhum);
    RestaurarPonteiro();
    if (cancelado) return cmdCancelar_Click();
    importado ? accept() : reject();
}

void frmImportacao::cmdCancelar_Click() {
    // During the work the click only asks it to stop; the step after it unwinds the work.
    if (ocupado_) {
        cancelar_ = true;
        return;
    }
    if (encerrarAoCancelar_) dialogos_.EncerrarPrograma();
    reject();
}

void frmImportacao::closeEvent(QCloseEvent* evento) {
    // Closing the window is cancelling it; during the import, nothing.
    evento->ignore();
    // The event itself is refused, so the window closes through the same path as the cancel
    // button, with its choice between ending the program and only closing.
    if (!ocupado_) cmdCancelar_Click();
}

void frmImportacao::keyPressEvent(QKeyEvent* evento) {
    // Escape would close the window without a choice.
    if (evento->key() == Qt::Key_Escape) return evento->ignore();
    QDialog::keyPressEvent(evento);
}

}  // namespace panelora
