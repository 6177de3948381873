#include "core/DialogosQt.h"
#include "core/MostrarErro.h"
#include "support/DialogosRoteirizados.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

namespace panelora {
namespace {

TEST(MostrarErro, WritesTheBoxTextToStandardErrorAndEnds) {
    teste::DialogosRoteirizados dialogos;
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(MostrarErro(dialogos, 8, QStringLiteral("banco só de leitura")),
                 teste::ProgramaEncerrado);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Erro no Sistema !\nErro nº 8\nbanco só de leitura\n");
    ASSERT_EQ(dialogos.caixas.size(), 1u);
    EXPECT_EQ(dialogos.caixas[0].texto,
              QStringLiteral("Erro no Sistema !\r\nErro nº 8\r\nbanco só de leitura"));
    EXPECT_TRUE(dialogos.encerrado);
}

// Closes the box as the user would, once it is up, and tells the parent it was shown. The
// error routine lets pending events run before the box, so the first look may find none.
void FecharCaixaQuandoAparecer() {
    QTimer::singleShot(0, [] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caixa) return FecharCaixaQuandoAparecer();
        std::fprintf(stderr, "caixa %s\n", qPrintable(caixa->windowTitle()));
        caixa->button(QMessageBox::Ok)->click();
    });
}

TEST(MostrarErro, TheRealSeamEndsTheProcessWithAFailureStatus) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            DialogosQt dialogos;
            FecharCaixaQuandoAparecer();
            MostrarErro(dialogos, 14, QStringLiteral("livro ausente"));
        },
        ::testing::ExitedWithCode(1),
        "Erro no Sistema !\nErro n.* 14\nlivro ausente\n.*caixa Panelora\n");
}

}  // namespace
}  // namespace panelora
