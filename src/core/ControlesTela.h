#pragma once

#include "core/Twips.h"

#include <QString>
#include <QWidget>

namespace panelora {

// A control of the detail screen: its name as the object name, placed in twips.
template <typename T>
T* CriarControle(QWidget* pai, const char* nome, const QRect& area, const QString& dica = {}) {
    auto* controle = new T(pai);
    controle->setObjectName(QString::fromLatin1(nome));
    controle->setGeometry(area);
    controle->setToolTip(dica);
    return controle;
}

// A label, button or option button with its caption.
template <typename T>
T* CriarComTexto(QWidget* pai, const char* nome, const QString& texto, const QRect& area,
                 const QString& dica = {}) {
    auto* controle = CriarControle<T>(pai, nome, area, dica);
    controle->setText(texto);
    return controle;
}

}  // namespace panelora
