/*
 * Drives the print dialog through its child widgets, looked up by object name, and checks what it
 * shows and what it hands back. A dialog is built from the printer names, the current printer and
 * the starting options. The choice comes out through intImpressora(), which stays -1 until
 * printing is confirmed, and through Opcoes(). The tests build their own dialogs, so no state
 * passes between them.
 */
#include "render/frmImpressao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace panelora {
namespace {

const QStringList kImpressoras = {u"fila1"_qs, u"fila2"_qs, u"Arquivo PDF"_qs};

// A wrong name adds a test failure that shows it. It is an EXPECT because gtest's ASSERT macros
// need a function that returns void.
template <typename T>
T* Controle(const frmImpressao& janela, const char* nome) {
    T* controle = janela.findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(controle, nullptr) << nome;
    return controle;
}

// The options hold copies, orientation, quality and colour, in that order. The first row is 3
// copies, 2 for landscape, -4 for optOtima and 2 for colour. The others reach the fallbacks: 0
// copies show as 1, and orientation 7, quality 0 and colour 9 end on optRetrato, optBaixa and
// optPretoBranco.
TEST(frmImpressao, OpensOnTheCurrentPrintersSettings) {
    const struct {
        OpcoesImpressao opcoes;
        const char* copias;
        const char* orientacao;
        const char* qualidade;
        const char* cor;
    } casos[] = {
        {{3, 2, -4, 2, {}}, "3", "optPaisagem", "optOtima", "optColorido"},
        {{0, 1, -1, 1, {}}, "1", "optRetrato", "optRascunho", "optPretoBranco"},
        {{1, 7, 0, 9, {}}, "1", "optRetrato", "optBaixa", "optPretoBranco"},
    };
    for (const auto& caso : casos) {
        frmImpressao janela(kImpressoras, u"fila2"_qs, caso.opcoes);
        EXPECT_EQ(janela.windowTitle(), u"Impressão da Receita"_qs);
        EXPECT_EQ(Controle<QComboBox>(janela, "cmbImpressora")->currentText(), u"fila2"_qs);
        EXPECT_EQ(Controle<QLineEdit>(janela, "txtCopies")->text(),
                  QString::fromLatin1(caso.copias));
        for (const char* marcada : {caso.orientacao, caso.qualidade, caso.cor})
            EXPECT_TRUE(Controle<QRadioButton>(janela, marcada)->isChecked()) << marcada;
        EXPECT_EQ(janela.intImpressora(), -1);
    }
}

TEST(frmImpressao, EveryFrameCaptionAndControlFitsTheWindow) {
    frmImpressao janela(kImpressoras, u"fila1"_qs, {});
    // Shown first, so that the sizes read below are those of the laid-out window.
    janela.show();
    for (const QGroupBox* quadro : janela.findChildren<QGroupBox*>()) {
        // The caption starts a few pixels in and must end before the frame's right edge.
        const int titulo = quadro->fontMetrics().horizontalAdvance(quadro->title());
        EXPECT_LE(titulo + 16, quadro->width()) << quadro->objectName().toStdString();
    }
    // findChildren also returns nested widgets, whose geometry is relative to their own parent.
    // Only direct children can be compared with the window's rectangle.
    for (const QWidget* controle : janela.findChildren<QWidget*>())
        if (controle->parentWidget() == &janela) {
            EXPECT_TRUE(janela.rect().contains(controle->geometry()))
                << controle->objectName().toStdString();
        }
    // Each of the servings' choices reads whole in the closed list.
    frmImpressao comPorcoes(kImpressoras, u"fila1"_qs, {}, nullptr, true);
    comPorcoes.show();
    const auto* porcoes = Controle<QComboBox>(comPorcoes, "cmbPorcoesImpressao");
    QStyleOptionComboBox opcao;
    opcao.initFrom(porcoes);
    // The style gives the width left for the text beside the frame and the arrow, which is less
    // than the whole combo box.
    const int campo =
        porcoes->style()
            ->subControlRect(QStyle::CC_ComboBox, &opcao, QStyle::SC_ComboBoxEditField, porcoes)
            .width();
    for (int i = 0; i < porcoes->count(); ++i)
        EXPECT_LE(porcoes->fontMetrics().horizontalAdvance(porcoes->itemText(i)), campo)
            << porcoes->itemText(i).toStdString();
}

TEST(frmImpressao, TheArrowsStepTheCopiesBetweenOneAnd999) {
    frmImpressao janela(kImpressoras, u"fila1"_qs, {});
    auto* copias = Controle<QLineEdit>(janela, "txtCopies");
    auto* setas = Controle<QScrollBar>(janela, "VScrllCopia");
    // The bar's subtract step raises the count here: two of them take 1 to 3.
    const auto acima = [&] { setas->triggerAction(QAbstractSlider::SliderSingleStepSub); };
    const auto abaixo = [&] { setas->triggerAction(QAbstractSlider::SliderSingleStepAdd); };

    abaixo();
    EXPECT_EQ(copias->text(), u"1"_qs);
    acima();
    acima();
    EXPECT_EQ(copias->text(), u"3"_qs);
    EXPECT_EQ(setas->value(), 3);
    abaixo();
    EXPECT_EQ(copias->text(), u"2"_qs);
    // Field and bar are both put at the top limit, so the next step up must change neither.
    copias->setText(u"999"_qs);
    setas->setValue(999);
    acima();
    EXPECT_EQ(copias->text(), u"999"_qs);
    EXPECT_EQ(setas->value(), 999);
}

TEST(frmImpressao, ConfirmingGivesTheChoiceAndCancellingGivesNone) {
    {
        frmImpressao janela(kImpressoras, u"fila1"_qs, {});
        Controle<QComboBox>(janela, "cmbImpressora")->setCurrentIndex(1);
        Controle<QRadioButton>(janela, "optPaisagem")->setChecked(true);
        Controle<QRadioButton>(janela, "optNormal")->setChecked(true);
        Controle<QRadioButton>(janela, "optColorido")->setChecked(true);
        // The fraction is dropped: 4,7 is read as 4 copies.
        Controle<QLineEdit>(janela, "txtCopies")->setText(u"4,7"_qs);
        QTest::mouseClick(Controle<QWidget>(janela, "cmdImprimir"), Qt::LeftButton);
        EXPECT_EQ(janela.intImpressora(), 1);
        const OpcoesImpressao opcoes = janela.Opcoes();
        EXPECT_EQ(opcoes.copias, 4);
        EXPECT_EQ(opcoes.orientacao, 2);
        EXPECT_EQ(opcoes.qualidade, -3);
        EXPECT_EQ(opcoes.cor, 2);
    }
    const std::function<void(frmImpressao&)> cancelamentos[] = {
        [](frmImpressao& j) {
            QTest::mouseClick(Controle<QWidget>(j, "cmdCancelar"), Qt::LeftButton);
        },
        [](frmImpressao& j) { QTest::keyClick(&j, Qt::Key_Escape); },
        [](frmImpressao& j) { j.close(); },
    };
    for (const auto& cancelar : cancelamentos) {
        frmImpressao janela(kImpressoras, u"fila1"_qs, {});
        // Without this the dialog would be invisible from the start, and the check after
        // cancelling would prove nothing.
        janela.show();
        cancelar(janela);
        EXPECT_FALSE(janela.isVisible());
        EXPECT_EQ(janela.intImpressora(), -1);
    }
}

}  // namespace
}  // namespace panelora
