#pragma once

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <string>

namespace panelora::teste {

inline QString TextoCampo(QWidget* campo) {
    if (auto* longo = qobject_cast<QPlainTextEdit*>(campo)) return longo->toPlainText();
    if (auto* lista = qobject_cast<QComboBox*>(campo)) return lista->currentText();
    return qobject_cast<QLineEdit*>(campo)->text();
}

// Select all, cut, undo, redo and paste on `campo`, which holds `texto`, each key sent as
// the keyboard sends it. Empty when every step did its work, else the first that did not.
inline std::string FalhaTeclasEdicao(QWidget* campo, const QString& texto) {
    const auto tecla = [campo](Qt::Key k, Qt::KeyboardModifiers m = Qt::ControlModifier) {
        campo->setFocus();
        QTest::keyClick(campo, k, m);
    };
    const auto passo = [&](const char* nome, const QString& esperado) -> std::string {
        if (TextoCampo(campo) == esperado) return {};
        return std::string(nome) + " left \"" + TextoCampo(campo).toStdString() + "\"";
    };
    QGuiApplication::clipboard()->clear();
    tecla(Qt::Key_A);
    tecla(Qt::Key_X);
    if (auto falha = passo("Ctrl+A Ctrl+X", {}); !falha.empty()) return falha;
    if (QGuiApplication::clipboard()->text() != texto) return "nothing was cut to the clipboard";
    tecla(Qt::Key_Z);
    if (auto falha = passo("Ctrl+Z", texto); !falha.empty()) return falha;
    tecla(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    if (auto falha = passo("Ctrl+Shift+Z", {}); !falha.empty()) return falha;
    tecla(Qt::Key_V);
    if (auto falha = passo("Ctrl+V", texto); !falha.empty()) return falha;
    tecla(Qt::Key_A);
    tecla(Qt::Key_C);
    tecla(Qt::Key_End, Qt::NoModifier);
    tecla(Qt::Key_V);
    return passo("Ctrl+A Ctrl+C Ctrl+V at the end", texto + texto);
}

}  // namespace panelora::teste
