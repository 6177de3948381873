/*
 * Judges one key code at a time without seeing the field's text, so the position and repetition of
 * "-" or the separator are not checked here.
 */
#include "core/FiltroTeclas.h"

#include "livro/ValoresCampos.h"

namespace panelora {
namespace {

constexpr int kPrimeiroImprimivel = 30;

}  // namespace

bool EhComandoEdicao(int codigo) {
    return codigo == kBackspace || codigo == kSelecionarTudo || codigo == kCopiar ||
           codigo == kColar || codigo == kRecortar || codigo == kRefazer || codigo == kDesfazer;
}

int FiltrarTecla(int codigo, bool numerico, QChar separadorDecimal) {
    // Comes first because these codes lie below 30 and are not digits, so both modes would drop
    // them.
    if (EhComandoEdicao(codigo)) return codigo;
    if (numerico) {
        const bool digito = codigo >= '0' && codigo <= '9';
        // The cast keeps 16 bits: without the range test, 0x1002C would pass as 0x2C, the comma.
        if (codigo > 0 && codigo <= 0xFFFF &&
            EhSeparadorDecimal(QChar(static_cast<char16_t>(codigo)), separadorDecimal))
            return separadorDecimal.unicode();
        return (digito || codigo == '-') ? codigo : 0;
    }
    return codigo < kPrimeiroImprimivel ? 0 : codigo;
}

}  // namespace panelora
