#pragma once

#include "core/Twips.h"

#include <QComboBox>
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

// A drop-down list shows at most about 20 rows at a time and scrolls the rest: a book's
// 200 ingredients would be taller than the screen.
inline void LimitarLinhasVisiveis(QComboBox* lista) {
    lista->setMaxVisibleItems(20);
    // Styles that pop a list up as a menu ignore that limit; as a list it holds.
    lista->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

}  // namespace panelora
