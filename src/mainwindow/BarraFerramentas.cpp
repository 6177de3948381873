/*
 * Builds the tool bar from kBotoesBarra and turns mouse events on its picture labels into two
 * signals, one for hovering and one for a finished click. Each button has two hidden labels beside
 * it that hold its Norm and Over pictures, and highlighting copies one of them onto the visible
 * label. The bar filters the events of its own buttons; hovering is only reported, and the
 * highlight itself changes in RestaurarBotoes.
 */
#include "mainwindow/BarraFerramentas.h"

#include "core/Twips.h"
#include "mainwindow/BotoesBarra.h"
#include "mainwindow/Degrade.h"

#include "Recursos.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace panelora {
namespace {

constexpr int kTopoBotao = 45;
constexpr int kLadoBotao = 660;

// Name of the dynamic property in which a hidden label keeps its skin path until the picture is
// loaded.
constexpr char kImagemSkin[] = "arquivo";

// The picture is taken from the skin when first shown, so start-up reads only the normal
// pictures.
QLabel* Companheiro(QWidget* pai, const QString& nome, const QString& arquivo) {
    auto* imagem = new QLabel(pai);
    imagem->setObjectName(nome);
    imagem->setProperty(kImagemSkin, arquivo);
    imagem->hide();
    return imagem;
}

QPixmap ImagemCompanheiro(QLabel* companheiro) {
    if (companheiro->pixmap().isNull())
        companheiro->setPixmap(
            QPixmap::fromImage(ImagemSkin(companheiro->property(kImagemSkin).toString())));
    return companheiro->pixmap();
}

}  // namespace

BarraFerramentas::BarraFerramentas(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("picToolBar"));
    setGeometry(RetanguloTwips(30, 45, 11080, 760));
    setMouseTracking(true);
    for (const BotaoBarra& definicao : kBotoesBarra) {
        const QString nome = QString::fromUtf16(definicao.nome);
        const QString base = QStringLiteral("botoes/") + QString::fromUtf16(definicao.imagem);
        Companheiro(this, nome + QStringLiteral("Norm"), base + QStringLiteral("_norm"));
        Companheiro(this, nome + QStringLiteral("Over"), base + QStringLiteral("_over"));
        auto* botao = new QLabel(this);
        botao->setObjectName(nome);
        botao->setGeometry(RetanguloTwips(definicao.esquerda, kTopoBotao, kLadoBotao, kLadoBotao));
        botao->setScaledContents(true);
        botao->setCursor(Qt::PointingHandCursor);
        botao->setToolTip(QString::fromUtf16(definicao.dica));
        botao->setMouseTracking(true);
        botao->installEventFilter(this);
        // Kept in table order, because AcaoDe turns a position in this list back into a table row.
        botoes_.push_back(botao);
    }
    // No button has an empty name, so each gets its Norm picture, e.g. imgEmail takes that of
    // imgEmailNorm.
    RestaurarBotoes({});
    PintarDegrade();
}

void BarraFerramentas::PintarDegrade() {
    const int alturaTwips = Twips(height());
    // Sized to the bar as it is now, so a resize needs another call. At y 0 of a 760-twip bar, red
    // and green are 80 + 0.2 * 761, about 232.
    degrade_ = DesenharDegrade(size(), [=](int y) { return CorDegradeBarra(y, alturaTwips); });
    update();
}

void BarraFerramentas::RestaurarBotoes(const QString& sobMouse) {
    for (QLabel* botao : botoes_) {
        if (botao->isHidden()) continue;
        auto* imagem = findChild<QLabel*>(CompanheiroHover(botao->objectName(), sobMouse),
                                          Qt::FindDirectChildrenOnly);
        botao->setPixmap(ImagemCompanheiro(imagem));
    }
}

void BarraFerramentas::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, degrade_);
}

// The label's index picks the row: the fourth button has index 3 and yields Imprimir. The label
// must be one of botoes_, since any other would index past the table's end.
AcaoBarra BarraFerramentas::AcaoDe(const QObject* botao) const {
    const auto posicao = std::find(botoes_.begin(), botoes_.end(), botao);
    return kBotoesBarra[static_cast<size_t>(posicao - botoes_.begin())].acao;
}

bool BarraFerramentas::eventFilter(QObject* objeto, QEvent* evento) {
    const QString nome = objeto->objectName();
    switch (evento->type()) {
        case QEvent::Enter:
            Q_EMIT MouseSobreBotao(nome);
            return false;
        case QEvent::MouseMove:
            Q_EMIT MouseSobreBotao(nome);
            return true;  // the bar under the button must not take it as leaving
        case QEvent::Leave:
            RestaurarBotoes({});
            return false;
        case QEvent::MouseButtonPress:
            return true;  // a press on a button is no drag of the window
        case QEvent::MouseButtonRelease:
            // The pressed label keeps receiving the mouse, so letting go outside its rectangle
            // cancels the click.
            if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton &&
                static_cast<QWidget*>(objeto)->rect().contains(
                    static_cast<QMouseEvent*>(evento)->position().toPoint()))
                Q_EMIT BotaoClicado(AcaoDe(objeto));
            return true;
        default:
            return false;
    }
}

}  // namespace panelora
