/*
 * Converts between UTF-16 text and Windows-1252 bytes with one table, indexed by byte to decode
 * and searched by character to encode. Its 32 entries are all different, and a repeated one would
 * break the return to the same byte. Both directions work in blocks of 32, copying those that are
 * pure ASCII and converting the rest one element at a time.
 */
#include "core/Windows1252.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace panelora {
namespace {

// Bytes 0x80 to 0x9F; every other byte is its Latin-1 character.
constexpr char16_t kFaixa80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Dropping the low five bits leaves 0x80 just for 0x80 to 0x9F: 0x9F gives 0x80, while 0xA0 stays
// 0xA0.
bool NaFaixa80(unsigned valor) {
    return (valor & 0xFFE0u) == 0x80u;
}

// The euro sign, U+20AC, is found at index 0 and becomes byte 0x80. U+0080 itself is not in the
// table, so it becomes "?".
char ByteDe(char16_t c) {
    if (c <= 0xFF && !NaFaixa80(c)) return static_cast<char>(c);
    const auto* achado = std::find(std::begin(kFaixa80), std::end(kFaixa80), c);
    if (achado == std::end(kFaixa80)) return '?';
    return static_cast<char>(0x80 + (achado - std::begin(kFaixa80)));
}

// Texts are mostly ASCII: whole blocks of it are copied in one vectorised step.
constexpr std::ptrdiff_t kBloco = 32;

template <typename C>
bool SoAscii(const C* inicio, const C* fim) {
    // Gathers the bits of the whole block with no early exit, which keeps the loop easy to
    // vectorise.
    unsigned todos = 0;
    for (const C* c = inicio; c != fim; ++c) todos |= *c;
    return todos < 0x80;
}

}  // namespace

QByteArray CodificarWindows1252(QStringView texto) {
    QByteArray bytes(texto.size(), Qt::Uninitialized);
    char* saida = bytes.data();
    const char16_t* c = texto.utf16();
    const char16_t* const fim = c + texto.size();
    while (c != fim) {
        const char16_t* const fimBloco = fim - c >= kBloco ? c + kBloco : fim;
        if (SoAscii(c, fimBloco)) {
            saida = std::copy(c, fimBloco, saida);
            c = fimBloco;
            continue;
        }
        // The test is "<" because a surrogate pair across the block's edge leaves c one past
        // fimBloco; the next block starts from there.
        for (; c < fimBloco; ++c) {
            // A surrogate pair is one character outside the code page: one "?".
            if (QChar::isHighSurrogate(*c) && c + 1 != fim && QChar::isLowSurrogate(c[1])) ++c;
            *saida++ = ByteDe(*c);
        }
    }
    // A surrogate pair takes two units and writes one byte, so the output can be shorter than the
    // buffer.
    bytes.truncate(saida - bytes.constData());
    return bytes;
}

QString DecodificarWindows1252(QByteArrayView bytes) {
    QString texto(bytes.size(), Qt::Uninitialized);
    DecodificarWindows1252(bytes, reinterpret_cast<char16_t*>(texto.data()));
    return texto;
}

char16_t* DecodificarWindows1252(QByteArrayView bytes, char16_t* saida) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const fim = b + bytes.size();
    while (b != fim) {
        const auto* const fimBloco = fim - b >= kBloco ? b + kBloco : fim;
        if (SoAscii(b, fimBloco)) {
            saida = std::copy(b, fimBloco, saida);
        } else {
            for (const auto* i = b; i != fimBloco; ++i)
                *saida++ = NaFaixa80(*i) ? kFaixa80[*i - 0x80] : char16_t{*i};
        }
        b = fimBloco;
    }
    return saida;
}

}  // namespace panelora
