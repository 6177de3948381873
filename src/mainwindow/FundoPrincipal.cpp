/*
 * Builds the window's backdrop: a picture painted from the top left corner, with child labels for
 * the title, the tip, the logo, the links and the credits lying over it. The constructor sets
 * fonts, colours and most places, but the credits line and the flag reach theirs only through
 * PosicionarCreditos. The logo and both links send their mouse events through one filter, which
 * turns a click on them into a single signal.
 */
#include "mainwindow/FundoPrincipal.h"

#include "core/FonteTela.h"
#include "core/Twips.h"

#include "Recursos.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace panelora {
namespace {

// The picture is stretched to fill `lugar`, whatever its own proportions. The label belongs to
// `pai`, so callers may drop the returned pointer.
QLabel* Figura(QWidget* pai, const QString& nome, const QString& imagem, const QRect& lugar) {
    auto* figura = new QLabel(pai);
    figura->setObjectName(nome);
    figura->setPixmap(QPixmap::fromImage(ImagemSkin(imagem)));
    figura->setScaledContents(true);
    figura->setGeometry(lugar);
    return figura;
}

// The text's colour through the palette: a style sheet would bring the style-sheet engine
// into the window's first paint.
void PintarTexto(QLabel* rotulo, const QColor& cor) {
    // Works on a copy of the label's palette, so the other colour roles keep their values.
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
}

}  // namespace

FundoPrincipal::FundoPrincipal(QWidget* pai)
    : QWidget(pai),
      lblEntrada_(new QLabel(this)),
      lblDica_(new QLabel(this)),
      lblCreditos_(new QLabel(this)),
      imgBrasil_(Figura(this, QStringLiteral("imgBrasil"), QStringLiteral("brasil"),
                        QRect(0, 0, 32, 22))) {
    setObjectName(QStringLiteral("picFundo"));
    setGeometry(RetanguloTwips(45, 45, 11175, 7740));
    setMouseTracking(true);
    fundo_ = ImagemSkin(QStringLiteral("fundo"));

    // The title and the tip get no text here; it is set from outside through their accessors.
    lblEntrada_->setObjectName(QStringLiteral("lblEntrada"));
    lblEntrada_->setGeometry(RetanguloTwips(0, 2640, 11175, 900));
    lblEntrada_->setAlignment(Qt::AlignCenter);
    lblEntrada_->setFont(FonteVerdana(30, true));
    PintarTexto(lblEntrada_, QColor(0x7a, 0x2e, 0x1c));

    lblDica_->setObjectName(QStringLiteral("lblDica"));
    lblDica_->setGeometry(RetanguloTwips(1500, 3840, 8175, 900));
    lblDica_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblDica_->setWordWrap(true);
    lblDica_->setFont(FonteVerdana(10));
    PintarTexto(lblDica_, QColor(0x3d, 0x33, 0x26));

    auto* logo = Figura(this, QStringLiteral("picVortanel"), QStringLiteral("logo"),
                        RetanguloTwips(240, 6960, 1350, 600));
    logo->setCursor(Qt::PointingHandCursor);
    logo->installEventFilter(this);
    // Each link is 240 twips high, so the second starts where the first ends (6990 + 240 = 7230),
    // and both fit beside the logo, which spans 6960 to 7560.
    Link(QStringLiteral("Vortanel"), 6990);
    Link(QStringLiteral("Vovuraduvez"), 7230);

    lblCreditos_->setObjectName(QStringLiteral("lblCreditos"));
    lblCreditos_->setText(QStringLiteral("Receitas da família, guardadas com carinho."));
    // The credits and the links share one face and size: each more costs the window's first
    // paint a font of its own to look up and draw.
    lblCreditos_->setFont(FonteVerdana(8));
    PintarTexto(lblCreditos_, QColor(0x5b, 0x4a, 0x36));
}

QLabel* FundoPrincipal::Link(const QString& texto, int topo) {
    auto* link = new QLabel(texto, this);
    // Both links carry this same name, so a search for a single child by name cannot tell them
    // apart.
    link->setObjectName(QStringLiteral("lblUrl"));
    link->setGeometry(RetanguloTwips(1680, topo, 2400, 240));
    link->setFont(FonteVerdana(8));
    PintarTexto(link, QColor(0x1d, 0x4f, 0x91));
    link->setCursor(Qt::PointingHandCursor);
    link->installEventFilter(this);
    return link;
}

void FundoPrincipal::PosicionarCreditos() {
    // The right-aligned text ends at 5010 + 5400 = 10410 twips, 75 short of the flag, however long
    // it is. The flag is only moved: its 32 by 22 size is in pixels and stays.
    lblCreditos_->setGeometry(RetanguloTwips(5010, 7335, 5400, 195));
    lblCreditos_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    imgBrasil_->move(Px(10485), Px(7155));
}

void FundoPrincipal::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, fundo_);
}

bool FundoPrincipal::eventFilter(QObject*, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress) return true;  // no drag from the credits
    // The label clicked is not looked at, since all of them raise the same signal. Releases of
    // other buttons pass on to the label.
    if (evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        Q_EMIT CreditosClicados();
        return true;
    }
    return false;
}

}  // namespace panelora
