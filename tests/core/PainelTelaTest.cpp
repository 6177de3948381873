/*
 * Records the heights a shown panel passes through while Crescer runs, using an event filter, and
 * checks the steps and the final size.
 */
#include "core/PainelTela.h"

#include <QEvent>

#include <gtest/gtest.h>

#include <vector>

namespace panelora {
namespace {

struct GravadorAlturas : QObject {
    std::vector<int> alturas;
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Resize)
            alturas.push_back(static_cast<PainelTela*>(objeto)->AlturaTwips());
        // False lets the panel go on handling the event.
        return false;
    }
};

TEST(PainelTela, GrowsInStepsOf200TwipsThenTakesItsFullHeight) {
    QWidget janela;
    PainelTela painel(QStringLiteral("picTeste"), &janela);
    painel.DefinirPosicaoTwips(135, 1035, 10860, 20);
    janela.show();
    GravadorAlturas gravador;
    // Installed after show(), so the resizes of the setup are not counted.
    painel.installEventFilter(&gravador);

    painel.Crescer(3780, 3780);

    ASSERT_EQ(gravador.alturas.size(), 19u);  // 220 ... 3620, then 3780
    EXPECT_EQ(gravador.alturas.front(), 220) << "20 is already the height: no resize";
    EXPECT_EQ(gravador.alturas[gravador.alturas.size() - 2], 3620);
    EXPECT_EQ(gravador.alturas.back(), 3780);
    // 3780 twips at 15 to the pixel are 252 pixels.
    EXPECT_EQ(painel.height(), 252);
}

}  // namespace
}  // namespace panelora
