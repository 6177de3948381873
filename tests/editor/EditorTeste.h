#pragma once

#include "editor/PainelDetalheReceita.h"
#include "support/ContextoTeste.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace panelora::teste {

// The detail screen alone, over its own book, as its window would hold it.
struct EditorSozinho : ContextoTeste {
    template <typename T = QWidget>
    T* Controle(const QString& nome) const {
        T* controle = painel->findChild<T*>(nome);
        if (!controle && painel->objectName() == nome) controle = qobject_cast<T*>(painel.get());
        if (!controle) throw std::runtime_error("no control named " + nome.toStdString());
        return controle;
    }
    QWidget* Janela() const { return painel.get(); }
    void Abrir() const {}

    std::unique_ptr<PainelDetalheReceita> painel =
        std::make_unique<PainelDetalheReceita>(contexto, nullptr);
};

// The whole window, the detail screen open on an empty recipe: for what the window does
// around the editor (the tool bar, the list, the busy mark).
struct EditorNaJanela : JanelaTeste {
    QWidget* Janela() const { return janela.get(); }
    void Abrir() const { janela->MostrarTela(QStringLiteral("DetalheReceitas")); }
};

// The detail screen shown and active, driven through its controls.
template <typename Ambiente>
class EditorBase : public ::testing::Test {
  protected:
    void SetUp() override {
        t.Janela()->show();
        QApplication::setActiveWindow(t.Janela());
        ASSERT_TRUE(QTest::qWaitForWindowActive(t.Janela()));
        t.Abrir();
    }

    template <typename T = QWidget>
    T* C(const char* nome) const {
        return t.template Controle<T>(QString::fromLatin1(nome));
    }

    QComboBox* Lista(const char* nome) const { return C<QComboBox>(nome); }
    QTreeWidget* Arvore() const { return C<QTreeWidget>("TrVwIngredientes"); }

    // A key as the keyboard sends it: to the control that has the focus.
    void Tecla(const char* nome, Qt::Key tecla, const QString& texto = {},
               Qt::KeyboardModifiers modificadores = Qt::NoModifier) const {
        QWidget* campo = C(nome);
        campo->setFocus();
        QTest::sendKeyEvent(QTest::Click, campo, tecla, texto, modificadores);
    }

    // Key by key; a Latin-1 character's key code is its upper case.
    void Digitar(const char* nome, const QString& texto) const {
        for (QChar caractere : texto)
            Tecla(nome, static_cast<Qt::Key>(caractere.toUpper().unicode()), caractere);
    }

    void Clicar(const char* nome) const { QTest::mouseClick(C(nome), Qt::LeftButton); }

    // Sets a list's text as a user does who rejects the completion with Delete.
    void DefinirSemCompletar(const char* nome, const QString& texto) const {
        Lista(nome)->setEditText(texto);
        if (Lista(nome)->lineEdit()->hasSelectedText()) Tecla(nome, Qt::Key_Delete);
    }

    // Types one ingredient line into the entry fields and adds it.
    void AdicionarLinha(const QString& quantidade, const QString& unidade,
                        const QString& nome) const {
        DefinirSemCompletar("cmbIngrediente", nome);
        C<QLineEdit>("txtQtde")->setText(quantidade);
        DefinirSemCompletar("cmbMedida", unidade);
        Clicar("cmdSalvarIngredientes");
    }

    QTreeWidgetItem* Linha(int i) const { return Arvore()->topLevelItem(0)->child(i); }

    // Delete on a node of the tree, the question answered `sim`.
    void ApagarNo(QTreeWidgetItem* no, bool sim) {
        Arvore()->setFocus();
        Arvore()->setCurrentItem(no);
        t.dialogos.respostas.push_back(sim);
        QTest::keyClick(Arvore(), Qt::Key_Delete);
    }

    void ClicarNo(QTreeWidgetItem* no) const {
        QTest::mouseClick(Arvore()->viewport(), Qt::LeftButton, {},
                          Arvore()->visualItemRect(no).center());
    }

    Ambiente t;
};

using PainelDetalheReceitaTest = EditorBase<EditorSozinho>;
using EditorJanelaTeste = EditorBase<EditorNaJanela>;

}  // namespace panelora::teste
