#pragma once

#include "support/JanelaTeste.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace panelora::teste {

// The main window shown and active, the detail screen open on an empty recipe.
class EditorTeste : public ::testing::Test {
  protected:
    void SetUp() override {
        t.janela->show();
        QApplication::setActiveWindow(t.janela.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(t.janela.get()));
        t.janela->MostrarTela(QStringLiteral("DetalheReceitas"));
    }

    template <typename T = QWidget>
    T* C(const char* nome) const {
        return t.Controle<T>(QString::fromLatin1(nome));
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

    JanelaTeste t;
};

}  // namespace panelora::teste
