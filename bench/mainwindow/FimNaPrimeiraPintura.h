#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <cstdlib>

namespace panelora::bench {

// Start-up is over when the window is painted: the first paint event of any widget ends the
// process once the event loop has finished that pass (every widget drawn, the window flushed),
// without tearing anything down. Status 0 only then; a window never painted ends with 2.
class FimNaPrimeiraPintura : public QObject {
  public:
    FimNaPrimeiraPintura() {
        QCoreApplication::instance()->installEventFilter(this);
        QTimer::singleShot(30000, this, [] { std::_Exit(2); });
    }

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !pintada_) {
            pintada_ = true;
            QMetaObject::invokeMethod(
                this, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(objeto, evento);
    }

  private:
    bool pintada_ = false;
};

}  // namespace panelora::bench
