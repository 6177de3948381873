/*
 * Converts between bytes and Base64 text, with one encoding and one decoding template that serve
 * both UTF-16 and single-byte text. Encoding computes the exact output size, allocates it once and
 * fills it line by line. Decoding allocates an upper bound, looks each character up in a table
 * built at compile time and cuts the result to what was written. Texts pass through their
 * Windows-1252 bytes on the way in and out.
 */
#include "exchange/Base64Class.h"

#include "core/Windows1252.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace panelora {
namespace {

constexpr char16_t kAlfabeto[] =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr qsizetype kCaracteresLinha = 76;
constexpr qsizetype kBytesLinha = Base64Class::kBytesPorLinha;
// 76 characters are 19 groups of four, and 19 * 3 = 57 bytes. As a full line holds whole groups,
// "=" can only stand at the end of the last line.
static_assert(kBytesLinha == kCaracteresLinha / 4 * 3);

// Lies above the sextet values 0 to 63, so it cannot be mistaken for one, and its high bits show
// up when several values are joined with OR.
constexpr std::uint8_t kIgnorado = 0xFF;

// Indexed by character; every character outside the alphabet decodes as 0.
constexpr std::array<std::uint8_t, 128> kValores = [] {
    std::array<std::uint8_t, 128> valores{};
    for (std::uint8_t i = 0; i < 64; ++i) valores[kAlfabeto[i]] = i;
    for (const char16_t c : std::u16string_view(u"\r\n \t=")) valores[c] = kIgnorado;
    return valores;
}();

// DEL stands for every character above it: all decode as 0.
unsigned Valor(char16_t c) {
    return kValores[std::min<unsigned>(c, kValores.size() - 1)];
}

// The first `bytes` of the 24 bits that four sextets make.
char* GravarGrupo(std::uint32_t grupo, int bytes, char* saida) {
    // The shifts are 16, 8 and 0. The cast keeps the low eight bits, so whatever stands above the
    // 24 bits does no harm.
    for (int i = 0; i < bytes; ++i) *saida++ = static_cast<char>(grupo >> (16 - 8 * i));
    return saida;
}

// Must match what `CodificarLinhas` writes, since the buffers get exactly this size. 58 bytes make
// 20 groups, so 80 characters on 2 lines, plus 2 for the one break: 82. Empty input has 0 lines,
// and the `max` keeps its breaks at 0 instead of -1.
qsizetype TamanhoCodificado(qsizetype bytes) {
    const qsizetype caracteres = (bytes + 2) / 3 * 4;
    const qsizetype linhas = (caracteres + kCaracteresLinha - 1) / kCaracteresLinha;
    return caracteres + 2 * std::max<qsizetype>(linhas - 1, 0);
}

template <typename C>
C* CodificarLinha(const std::uint8_t* p, qsizetype n, C* saida) {
    for (; n >= 3; n -= 3, p += 3) {
        const std::uint32_t grupo = p[0] << 16 | p[1] << 8 | p[2];
        *saida++ = C(kAlfabeto[grupo >> 18]);
        *saida++ = C(kAlfabeto[(grupo >> 12) & 63]);
        *saida++ = C(kAlfabeto[(grupo >> 6) & 63]);
        *saida++ = C(kAlfabeto[grupo & 63]);
    }
    // One byte left over gives two characters and "==", two give three and "=". The missing bits
    // are zero: "M" (0x4D) splits into 19 and 16, so "TQ==".
    if (n > 0) {
        const std::uint32_t grupo = p[0] << 16 | (n == 2 ? p[1] << 8 : 0);
        *saida++ = C(kAlfabeto[grupo >> 18]);
        *saida++ = C(kAlfabeto[(grupo >> 12) & 63]);
        *saida++ = C(n == 2 ? kAlfabeto[(grupo >> 6) & 63] : u'=');
        *saida++ = C(u'=');
    }
    return saida;
}

// Lines of 76 characters joined by CR LF, none after the last.
template <typename C>
C* CodificarLinhas(QByteArrayView dados, C* saida) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(dados.data());
    for (qsizetype feito = 0; feito < dados.size(); feito += kBytesLinha) {
        if (feito > 0) {
            *saida++ = C(u'\r');
            *saida++ = C(u'\n');
        }
        saida = CodificarLinha(bytes + feito, std::min(kBytesLinha, dados.size() - feito), saida);
    }
    return saida;
}

template <typename C>
QByteArray Decodificar(const C* c, qsizetype tamanho) {
    // Three bytes for each four characters, plus the two that a rest of three can still give: 7
    // characters need at most 5 bytes. Skipped characters only make the result shorter.
    QByteArray bytes(tamanho / 4 * 3 + 2, Qt::Uninitialized);
    char* saida = bytes.data();
    const C* const fim = c + tamanho;
    std::uint32_t grupo = 0;  // older sextets shift out of the top unnoticed
    int naGrupo = 0;
    while (c != fim) {
        // Between line breaks whole groups of four decode at once.
        if (naGrupo == 0 && fim - c >= 4) {
            const unsigned a = Valor(c[0]), b = Valor(c[1]), d = Valor(c[2]), e = Valor(c[3]);
            // One skipped character among the four lifts the OR to 64 or more, and the loop then
            // goes on character by character until a group is complete again.
            if ((a | b | d | e) < 64) {
                saida = GravarGrupo(a << 18 | b << 12 | d << 6 | e, 3, saida);
                c += 4;
                continue;
            }
        }
        const unsigned valor = Valor(*c++);
        if (valor == kIgnorado) continue;
        grupo = grupo << 6 | valor;
        if (++naGrupo == 4) {
            saida = GravarGrupo(grupo, 3, saida);
            naGrupo = 0;
        }
    }
    // Fills an unfinished last group with zero bits. "TQ==" leaves two sextets, shifted up by 12,
    // of which one byte, "M", is complete; three sextets give two bytes.
    if (naGrupo >= 2) saida = GravarGrupo(grupo << 6 * (4 - naGrupo), naGrupo - 1, saida);
    bytes.truncate(saida - bytes.constData());
    return bytes;
}

}  // namespace

QString Base64Class::EncodeString(QStringView Text) {
    return EncodeByteArray(CodificarWindows1252(Text));
}

QString Base64Class::EncodeByteArray(QByteArrayView Data) {
    QString texto(TamanhoCodificado(Data.size()), Qt::Uninitialized);
    CodificarLinhas(Data, texto.data());
    return texto;
}

QByteArray Base64Class::CodificarBytes(QByteArrayView dados) {
    QByteArray texto(TamanhoCodificado(dados.size()), Qt::Uninitialized);
    CodificarLinhas(dados, texto.data());
    return texto;
}

QString Base64Class::DecodeToString(QStringView EncodedText) {
    return DecodificarWindows1252(DecodeToByteArray(EncodedText));
}

QByteArray Base64Class::DecodeToByteArray(QStringView EncodedText) {
    return Decodificar(EncodedText.utf16(), EncodedText.size());
}

QByteArray Base64Class::DecodeToByteArray(QByteArrayView EncodedText) {
    return Decodificar(reinterpret_cast<const unsigned char*>(EncodedText.data()),
                       EncodedText.size());
}

}  // namespace panelora
