/*
 * Stacks and unstacks Qt's wait cursor around long work, then runs pending events; without a
 * graphical application only the events run.
 */
#include "core/Ampulheta.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

namespace panelora {
namespace {

bool HaInterface() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
}

}  // namespace

void MostrarAmpulheta() {
    if (HaInterface()) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
}

void EsconderAmpulheta() {
    // The check for a cursor on the stack lets a hide without a matching show pass without effect.
    if (HaInterface() && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();
}

void RestaurarPonteiro() {
    if (HaInterface())
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();
}

void AvisoOcupadoAmpulheta(bool ocupado) {
    ocupado ? MostrarAmpulheta() : EsconderAmpulheta();
}

}  // namespace panelora
