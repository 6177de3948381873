#include "editor/ListaEditor.h"

#include "core/ControlesTela.h"
#include "core/FiltroTecladoQt.h"
#include "core/FiltroTeclas.h"
#include "editor/CompletarLista.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringListModel>

namespace panelora {
namespace {

class LimiteLista : public QObject {
  public:
    LimiteLista(QComboBox* lista, int limite, bool& suprimirAutoCompletar)
        : QObject(lista), lista_(lista), limite_(limite), suprimir_(suprimirAutoCompletar) {}

  protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress)
            return RecusarTecla(*static_cast<QKeyEvent*>(evento));
        if (evento->type() == QEvent::FocusOut) {
            const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
            // Opening the drop-down or leaving the window is not leaving the field.
            if (motivo != Qt::PopupFocusReason && motivo != Qt::ActiveWindowFocusReason &&
                lista_->currentText().size() > limite_)
                DefinirTextoLista(lista_, lista_->currentText().left(limite_), suprimir_);
        }
        return false;
    }

  private:
    bool RecusarTecla(const QKeyEvent& tecla) {
        if (tecla.key() == Qt::Key_Backspace || tecla.key() == Qt::Key_Delete) suprimir_ = true;
        // Delete, the keys that type nothing and the editing commands that add no text act
        // before the cap is looked at.
        const int codigo = CodigoTecla(tecla.key(), tecla.modifiers(), tecla.text());
        if (codigo == 0 || (EhComandoEdicao(codigo) && codigo != kBackspace && codigo != kColar))
            return false;
        if (lista_->currentText().size() < limite_) return false;
        QApplication::beep();
        return true;
    }

    QComboBox* lista_;
    int limite_;
    bool& suprimir_;
};

}  // namespace

QComboBox* CriarListaEditor(QWidget* pai, const char* nome, const QRect& area, const QString& dica,
                            int limite, bool& suprimirAutoCompletar, QChar separadorDecimal) {
    auto* lista = CriarControle<QComboBox>(pai, nome, area, dica);
    // Made editable before any later control exists, so that its line edit follows it in
    // the focus chain and the tab order can be set.
    lista->setEditable(true);
    LimitarLinhasVisiveis(lista);
    // A book's worth of names goes in as one list, not item by item.
    lista->setModel(new QStringListModel(lista));
    lista->setCompleter(nullptr);
    lista->setInsertPolicy(QComboBox::NoInsert);
    // The filter installed last sees a key first: the cap, then the text filter.
    AplicarFiltroTeclas(lista, ModoTecla::Texto, separadorDecimal);
    lista->installEventFilter(new LimiteLista(lista, limite, suprimirAutoCompletar));
    QObject::connect(lista, &QComboBox::editTextChanged, lista, [lista, &suprimirAutoCompletar] {
        AutoCompletarCombo(lista, suprimirAutoCompletar);
    });
    return lista;
}

void AutoCompletarCombo(QComboBox* lista, bool& suprimirAutoCompletar) {
    if (suprimirAutoCompletar) {
        suprimirAutoCompletar = false;
        return;
    }
    QLineEdit* campo = lista->lineEdit();
    const QString texto = campo->text();
    const int item = ProcurarItemPorPrefixo(ItensLista(lista), texto);
    const int falta = item < 0 ? 0 : int(lista->itemText(item).size() - texto.size());
    if (falta > 0) {
        suprimirAutoCompletar = true;
        campo->insert(lista->itemText(item).right(falta));
        campo->setSelection(int(texto.size()), falta);
    }
    if (campo->text().isEmpty()) suprimirAutoCompletar = false;
}

bool LocalizarValorCombo(const QComboBox* combo, const QString& valor) {
    return ValorNaLista(ItensLista(combo), valor);
}

void DefinirTextoLista(QComboBox* lista, const QString& texto, bool& suprimirAutoCompletar) {
    if (lista->currentText() == texto) return;
    suprimirAutoCompletar = true;
    lista->setEditText(texto);
}

namespace {

QStringListModel* Modelo(const QComboBox* lista) {
    return static_cast<QStringListModel*>(lista->model());
}

// Replaces the items without a signal per item, keeping the list's text.
void DefinirItens(QComboBox* lista, const QStringList& itens) {
    const QSignalBlocker semAvisos(lista);
    const QString texto = lista->currentText();
    Modelo(lista)->setStringList(itens);
    lista->setCurrentIndex(-1);
    lista->setEditText(texto);
}

}  // namespace

void AdicionarItensLista(QComboBox* lista, const QStringList& itens) {
    DefinirItens(lista, Modelo(lista)->stringList() + itens);
}

void RecarregarLista(QComboBox* lista, const QStringList& itens, bool& suprimirAutoCompletar) {
    DefinirTextoLista(lista, {}, suprimirAutoCompletar);
    DefinirItens(lista, itens);
}

QStringList ItensLista(const QComboBox* lista) {
    if (const auto* modelo = qobject_cast<const QStringListModel*>(lista->model()))
        return modelo->stringList();
    QStringList itens;
    for (int i = 0; i < lista->count(); ++i) itens << lista->itemText(i);
    return itens;
}

}  // namespace panelora
