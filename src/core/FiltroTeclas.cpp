#include "core/FiltroTeclas.h"

namespace panelora {
namespace {

constexpr int kBackspace = 8;
constexpr int kCopiar = 3;
constexpr int kColar = 22;
constexpr int kRecortar = 24;
constexpr int kApostrofo = 39;
constexpr int kPrimeiroImprimivel = 30;

}  // namespace

int FiltrarTecla(int codigo, bool numerico, QChar separadorDecimal) {
    if (codigo == kBackspace || codigo == kCopiar || codigo == kColar || codigo == kRecortar)
        return codigo;
    if (numerico) {
        const bool digito = codigo >= '0' && codigo <= '9';
        return (digito || codigo == '-' || codigo == separadorDecimal.unicode()) ? codigo : 0;
    }
    return (codigo == kApostrofo || codigo < kPrimeiroImprimivel) ? 0 : codigo;
}

}  // namespace panelora
