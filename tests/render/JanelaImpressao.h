#pragma once

#include "render/frmImpressao.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <functional>

namespace panelora::teste {

// Acts on the print options window as soon as it shows, from inside its modal loop.
inline void AoAbrirImpressao(std::function<void(frmImpressao&)> responder) {
    QTimer::singleShot(0, [responder = std::move(responder)] {
        for (QWidget* janela : QApplication::topLevelWidgets()) {
            auto* impressao = qobject_cast<frmImpressao*>(janela);
            if (impressao && impressao->isVisible()) return responder(*impressao);
        }
    });
}

// Picks the PDF entry, the list's last, and confirms.
inline void ImprimirEmPdf(frmImpressao& janela) {
    auto* lista = janela.findChild<QComboBox*>(QStringLiteral("cmbImpressora"));
    lista->setCurrentIndex(lista->count() - 1);
    janela.cmdImprimir_Click();
}

}  // namespace panelora::teste
