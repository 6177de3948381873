#include "core/FiltroTeclas.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

TEST(FiltrarTecla, BackspaceAndTheEditingCommandsPassInEveryMode) {
    // 8 Backspace, 1 Ctrl+A, 3 Ctrl+C, 22 Ctrl+V, 24 Ctrl+X, 25 Ctrl+Y, 26 Ctrl+Z: control
    // codes the text mode drops otherwise.
    for (int codigo : {8, 1, 3, 22, 24, 25, 26})
        for (bool numerico : {false, true})
            EXPECT_EQ(FiltrarTecla(codigo, numerico, u','), codigo)
                << "code " << codigo << (numerico ? " numeric" : " text");
}

TEST(FiltrarTecla, EachModeKeepsOnlyWhatItTakes) {
    // What passes in text mode and what numeric mode makes of it, the separator a comma.
    const struct {
        int codigo;
        bool emTexto;
        int emNumero;
    } casos[] = {
        {'a', true, 0},   {'\'', true, 0},  {2, false, 0},    {27, false, 0},
        {13, false, 0},   {'7', true, '7'}, {'-', true, '-'}, {',', true, ','},
        {'.', true, ','}, {' ', true, 0},   {0xE9, true, 0},  {'"', true, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FiltrarTecla(c.codigo, false, u','), c.emTexto ? c.codigo : 0) << c.codigo;
        EXPECT_EQ(FiltrarTecla(c.codigo, true, u','), c.emNumero) << c.codigo;
    }
}

TEST(FiltrarTecla, BothSeparatorsBecomeTheUsersOwnWhateverItIs) {
    for (QChar separador : {QChar(u','), QChar(u'.')})
        for (const char16_t tecla : {u',', u'.'})
            EXPECT_EQ(FiltrarTecla(tecla, true, separador), separador.unicode())
                << char(tecla) << " with " << char(separador.unicode());
}

}  // namespace
}  // namespace panelora
