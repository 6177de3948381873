#include "core/FiltroTecladoQt.h"

#include "core/FiltroTeclas.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace panelora {
namespace {

constexpr int kEnter = 13;

class FiltroTeclado : public QObject {
  public:
    FiltroTeclado(QObject* pai, ModoTecla modo, QChar separador)
        : QObject(pai), modo_(modo), separador_(separador) {}

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress) return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const int codigo = CodigoTecla(tecla->key(), tecla->modifiers(), tecla->text());
        if (codigo == 0) return false;
        if (codigo == kEnter && modo_ == ModoTecla::TextoComEnter) return false;
        const int filtrado = FiltrarTecla(codigo, modo_ == ModoTecla::Numerico, separador_);
        if (filtrado == codigo) return false;
        // The other decimal separator is typed as the user's own.
        if (auto* campo = qobject_cast<QLineEdit*>(objeto); campo && filtrado != 0)
            campo->insert(QString(QChar(static_cast<char16_t>(filtrado))));
        return true;
    }

  private:
    ModoTecla modo_;
    QChar separador_;
};

}  // namespace

int CodigoTecla(int tecla, Qt::KeyboardModifiers modificadores, const QString& texto) {
    if (tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab || tecla == Qt::Key_Delete) return 0;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return kEnter;
    if (tecla == Qt::Key_Backspace) return 8;
    if ((modificadores & Qt::ControlModifier) && tecla >= Qt::Key_A && tecla <= Qt::Key_Z)
        return tecla - Qt::Key_A + 1;
    return texto.isEmpty() ? 0 : texto.at(0).unicode();
}

void AplicarFiltroTeclas(QWidget* campo, ModoTecla modo, QChar separadorDecimal) {
    // An editable combo box keeps the focus itself and hands keys to its line edit
    // directly, past any filter on that line edit: the combo is where keys are seen.
    campo->installEventFilter(new FiltroTeclado(campo, modo, separadorDecimal));
}

}  // namespace panelora
