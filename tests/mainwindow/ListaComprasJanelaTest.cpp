/*
 * Takes two recipes through the shopping list window from selection to clipboard, e-mail and
 * printed PDF. The window is modal, so the test hands over a function beforehand; it runs inside
 * the window's own event loop, works the controls and then closes the window. The results are kept
 * in variables outside and checked after the menu action has returned. Strings show the merged
 * list, while the files on disk show what was mailed and printed.
 */
#include "mainwindow/frmListaCompras.h"
#include "render/JanelaImpressao.h"
#include "render/TextoPdf.h"
#include "support/JanelaTeste.h"
#include "support/LivroTeste.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Guardar;
using teste::ReceitaTeste;

// Acts on the shopping list window from inside its modal loop, then closes it. Reading the
// book lets events run before the window shows, so the search waits for it to be shown.
void AoAbrirLista(std::function<void(frmListaCompras&)> responder) {
    // A timer of 0 ms fires at the next turn of whichever event loop is running, the modal one
    // included. If the window is not visible yet, the function sets itself up again and passes the
    // responder on; the lambda is mutable because moving out of a capture changes it.
    QTimer::singleShot(0, [responder = std::move(responder)]() mutable {
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (auto* lista = qobject_cast<frmListaCompras*>(janela); lista && lista->isVisible()) {
                responder(*lista);
                // Ends the modal loop, which lets the menu action that opened the window return.
                return lista->accept();
            }
        AoAbrirLista(std::move(responder));
    });
}

// Ticked entries are included too; the check state is not looked at.
QStringList Entradas(const frmListaCompras& janela) {
    QStringList textos;
    const auto* lista = janela.findChild<QListWidget*>(u"lstCompras"_qs);
    for (int i = 0; i < lista->count(); ++i) textos << lista->item(i)->text();
    return textos;
}

class ListaComprasJanelaTest : public ::testing::Test {
  protected:
    ListaComprasJanelaTest() { t.janela->show(); }

    // Lists and selects every recipe, then asks for their list; `responder` acts on it.
    void AbrirParaTodas(std::function<void(frmListaCompras&)> responder) {
        QTest::mouseClick(t.Controle(u"imgLstRcta"_qs), Qt::LeftButton);
        t.Controle<QTreeView>(u"lstVwReceitas"_qs)->selectAll();
        // Has to be set up before the action is triggered, since trigger() returns only after the
        // window has closed.
        AoAbrirLista(std::move(responder));
        t.janela->findChild<QAction*>(u"mnuListaCompras"_qs)->trigger();
    }

    teste::JanelaTeste t;
};

TEST_F(ListaComprasJanelaTest,
       MergesTheSelectedRecipesAtTheServingsChosenThenCopiesMailsAndPrintsWhatIsLeft) {
    Receita bolo = ReceitaTeste(u"Bolo"_qs, {u"2 xícaras (chá) de farinha"_qs, u"3 ovos"_qs});
    // With 8 servings as the base, choosing 16 below doubles every amount of this recipe.
    bolo.porcoes = 8;
    Guardar(t.janela->Livro(), bolo);
    Guardar(t.janela->Livro(), ReceitaTeste(u"Torta"_qs, {u"2 Ovos"_qs, u"sal a gosto"_qs}));
    const QString pdf = t.pasta.Caminho() + u"compras.pdf"_qs;
    // Queued in advance as the answer to the file dialog that printing opens.
    t.dialogos.arquivosEscolhidos.push_back(pdf);
    QString copiado;
    QStringList antes, depois;
    // Capturing by reference is fine here: the function has run by the time AbrirParaTodas
    // returns.
    AbrirParaTodas([&](frmListaCompras& janela) {
        antes = Entradas(janela);
        // The cake for 16: twice its flour and eggs.
        auto* porcoes = janela.findChildren<QComboBox*>(u"cmbPorcoesCompras"_qs).value(0);
        porcoes->setCurrentIndex(porcoes->findText(u"16 porções"_qs));
        depois = Entradas(janela);
        // Entry 1 is the eggs. Ticking it takes it out of the copy, the e-mail and the print,
        // which all happen afterwards.
        janela.findChild<QListWidget*>(u"lstCompras"_qs)->item(1)->setCheckState(Qt::Checked);
        QTest::mouseClick(janela.findChild<QPushButton*>(u"cmdCopiarCompras"_qs), Qt::LeftButton);
        copiado = QGuiApplication::clipboard()->text();
        QTest::mouseClick(janela.findChild<QPushButton*>(u"cmdEmailCompras"_qs), Qt::LeftButton);
        // Set up before the click for the same reason as the list window: printing opens a window
        // of its own.
        teste::AoAbrirImpressao(teste::ImprimirEmPdf);
        QTest::mouseClick(janela.findChild<QPushButton*>(u"cmdImprimirCompras"_qs), Qt::LeftButton);
    });

    // The 3 ovos of one recipe and the 2 Ovos of the other become 5, so the capital letter does
    // not keep them apart; salt has no amount and stays as written.
    EXPECT_EQ(antes,
              (QStringList{u"2 xícaras (chá) de farinha"_qs, u"5 ovos"_qs, u"sal a gosto"_qs}));
    // Only the cake is doubled: 2 × 3 eggs plus the pie's 2 make 8, and 2 × 2 cups make 4.
    EXPECT_EQ(depois,
              (QStringList{u"4 xícaras (chá) de farinha"_qs, u"8 ovos"_qs, u"sal a gosto"_qs}));
    EXPECT_EQ(copiado,
              u"Lista de Compras\nReceitas: Bolo \u00D72, Torta\n\n"
              u"- 4 xícaras (chá) de farinha\n- sal a gosto\n"_qs);
    // The e-mail: the recipe e-mail's headers, one plain-text part in iso-8859-1.
    ASSERT_EQ(t.dialogos.abertosNoSistema.size(), 1);
    QFile email(t.dialogos.abertosNoSistema[0]);
    ASSERT_TRUE(email.open(QIODevice::ReadOnly));
    const QByteArray mensagem = email.readAll();
    EXPECT_TRUE(mensagem.contains("\r\nSubject: Lista de Compras\r\n"));
    EXPECT_TRUE(mensagem.contains("\r\nX-Unsent: 1\r\n"));
    EXPECT_TRUE(mensagem.contains("Content-Type: text/plain;\r\n        charset=\"iso-8859-1\""));
    EXPECT_TRUE(mensagem.contains("\r\n\r\nLista de Compras\r\n"));
    // In quoted-printable each accented letter is its Latin-1 byte in hexadecimal: ED for í and E1
    // for á.
    EXPECT_TRUE(mensagem.contains("- 4 x=EDcaras (ch=E1) de farinha\r\n"))
        << mensagem.toStdString();

    // Without any page this gives an empty string, so the check for the flour fails instead of the
    // access.
    const QString pagina = teste::PaginasPdf(pdf).value(0);
    EXPECT_TRUE(pagina.contains(u"4 xícaras (chá) de farinha"_qs)) << pagina.toStdString();
    EXPECT_FALSE(pagina.contains(u"ovos"_qs)) << pagina.toStdString();
}

}  // namespace
}  // namespace panelora
