/*
 * Installs the translations, then reads Portuguese texts back from dialog buttons, from direct
 * lookups and from a line edit's menu.
 */
#include "core/TraducoesQt.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace panelora {
namespace {

TEST(TraducoesQt, QtsOwnTextsComeInPortuguese) {
    const auto traducao = InstalarTraducoesQt();
    ASSERT_NE(traducao, nullptr) << "Qt's translations (qt6-translations-l10n) are missing";

    // Built after the installation, since a button gets its text when it is created.
    QDialogButtonBox botoes(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(botoes.button(QDialogButtonBox::Cancel)->text().toStdString(), "Cancelar");
    EXPECT_EQ(botoes.button(QDialogButtonBox::Open)->text().toStdString(), "Abrir");
    // Context and source text must match Qt's own exactly, or translate() returns the English.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), "Procurar em:");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "File &name:").toStdString(),
              "&Nome do arquivo:");

    QLineEdit campo;
    // The caller owns this menu, so the unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
    // The shortcut follows a tab.
    EXPECT_EQ(menu->actions().first()->text().section(u'\t', 0, 0).toStdString(), "&Desfazer");
}

}  // namespace
}  // namespace panelora
