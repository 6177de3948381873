#include "core/FiltroTeclas.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

TEST(FiltrarTecla, BackspaceCopyPasteAndCutPassInEveryMode) {
    // 8 Backspace, 3 Ctrl+C, 22 Ctrl+V, 24 Ctrl+X: control codes the text mode drops otherwise.
    for (int codigo : {8, 3, 22, 24})
        for (bool numerico : {false, true})
            EXPECT_EQ(FiltrarTecla(codigo, numerico, u','), codigo)
                << "code " << codigo << (numerico ? " numeric" : " text");
}

TEST(FiltrarTecla, EachModeKeepsOnlyWhatItTakes) {
    const struct {
        int codigo;
        bool emTexto;
        bool emNumero;
    } casos[] = {
        {'a', true, false}, {'\'', false, false}, {1, false, false}, {27, false, false},
        {'7', true, true},  {'-', true, true},    {',', true, true}, {'.', true, false},
        {' ', true, false}, {0xE9, true, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(FiltrarTecla(c.codigo, false, u','), c.emTexto ? c.codigo : 0) << c.codigo;
        EXPECT_EQ(FiltrarTecla(c.codigo, true, u','), c.emNumero ? c.codigo : 0) << c.codigo;
    }
    EXPECT_EQ(FiltrarTecla('.', true, u'.'), '.') << "the locale's separator, whichever it is";
    EXPECT_EQ(FiltrarTecla(',', true, u'.'), 0);
}

}  // namespace
}  // namespace panelora
