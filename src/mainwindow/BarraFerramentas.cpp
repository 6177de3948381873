#include "mainwindow/BarraFerramentas.h"

#include "core/Twips.h"
#include "mainwindow/BotoesBarra.h"
#include "mainwindow/Degrade.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace panelora {
namespace {

constexpr int kTopoBotao = 45;
constexpr int kLadoBotao = 660;

QLabel* Companheiro(QWidget* pai, const QString& nome, const QString& arquivo) {
    auto* imagem = new QLabel(pai);
    imagem->setObjectName(nome);
    imagem->setPixmap(QPixmap(arquivo));
    imagem->hide();
    return imagem;
}

}  // namespace

BarraFerramentas::BarraFerramentas(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("picToolBar"));
    setGeometry(RetanguloTwips(30, 45, 11080, 760));
    setMouseTracking(true);
    for (const BotaoBarra& definicao : kBotoesBarra) {
        const QString nome = QString::fromUtf16(definicao.nome);
        const QString base =
            QStringLiteral(":/skin/botoes/") + QString::fromUtf16(definicao.imagem);
        Companheiro(this, nome + QStringLiteral("Norm"), base + QStringLiteral("_norm.svg"));
        Companheiro(this, nome + QStringLiteral("Over"), base + QStringLiteral("_over.svg"));
        auto* botao = new QLabel(this);
        botao->setObjectName(nome);
        botao->setGeometry(RetanguloTwips(definicao.esquerda, kTopoBotao, kLadoBotao, kLadoBotao));
        botao->setScaledContents(true);
        botao->setCursor(Qt::PointingHandCursor);
        botao->setMouseTracking(true);
        botao->installEventFilter(this);
        botoes_.push_back(botao);
    }
    RestaurarBotoes({});
    PintarDegrade();
}

void BarraFerramentas::PintarDegrade() {
    QPixmap degrade(size());
    QPainter pintor(&degrade);
    const int alturaTwips = Twips(height());
    for (int linha = 0; linha < height(); ++linha) {
        pintor.setPen(CorDegradeBarra(Twips(linha), alturaTwips));
        pintor.drawLine(0, linha, width(), linha);
    }
    degrade_ = degrade;
    update();
}

void BarraFerramentas::RestaurarBotoes(const QString& sobMouse) {
    for (QLabel* botao : botoes_) {
        if (botao->isHidden()) continue;
        const auto* imagem = findChild<QLabel*>(CompanheiroHover(botao->objectName(), sobMouse),
                                                Qt::FindDirectChildrenOnly);
        botao->setPixmap(imagem->pixmap());
    }
}

void BarraFerramentas::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, degrade_);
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
            if (static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton &&
                static_cast<QWidget*>(objeto)->rect().contains(
                    static_cast<QMouseEvent*>(evento)->position().toPoint()))
                Q_EMIT BotaoClicado(nome);
            return true;
        default:
            return false;
    }
}

}  // namespace panelora
