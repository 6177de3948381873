/*
 * Compares LeitorBlocos, which reads a text from a device and gives its blocks one by one, with a
 * plain split of the same text held in memory. The texts place marks around the points where a
 * read may end. A last test covers a block too long to be kept whole.
 */
#include "exchange/LeitorBlocos.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <vector>

namespace panelora {
namespace {

constexpr QByteArrayView kMarca = "<RECEITA>";

struct Lido {
    QByteArray inicio;
    bool temBlocos = false;
    std::vector<QByteArray> blocos;
};

// The buffer reads from the by-value copy, which lives until the function returns. The start and
// the flag are asked for before the first call to Proximo, in that order, since a braced list is
// evaluated from left to right.
Lido Ler(QByteArray texto) {
    QBuffer dispositivo(&texto);
    dispositivo.open(QIODevice::ReadOnly);
    LeitorBlocos leitor(dispositivo);
    Lido lido{leitor.Inicio(), leitor.TemBlocos(), {}};
    while (std::optional<QByteArray> bloco = leitor.Proximo()) lido.blocos.push_back(*bloco);
    return lido;
}

// The text split at every mark, whole in memory.
Lido Esperado(const QByteArray& texto) {
    Lido lido;
    qsizetype marca = texto.indexOf(kMarca);
    lido.inicio = marca < 0 ? texto : texto.first(marca);
    lido.temBlocos = marca >= 0;
    while (marca >= 0) {
        const qsizetype corpo = marca + kMarca.size();
        marca = texto.indexOf(kMarca, corpo);
        // A block runs to the next mark, or to the end of the text for the last one. Two marks
        // side by side give an empty block, which still counts.
        lido.blocos.push_back(texto.sliced(corpo, (marca < 0 ? texto.size() : marca) - corpo));
    }
    return lido;
}

QByteArray Repetido(char c, qsizetype n) {
    return QByteArray(n, c);
}

TEST(LeitorBlocos, SplitsAtEveryMarkWhereverTheReadsEnd) {
    constexpr qsizetype kMega = 1024 * 1024;
    // "a\r\n<RECEITA>" takes 12 bytes. With kMega - 17 letters after it, the next mark starts 5
    // bytes before 1 MiB and is cut in the middle; with 3 * kMega - 13 it starts 1 byte before 3
    // MiB.
    const struct {
        const char* caso;
        QByteArray texto;
    } casos[] = {
        {"empty", {}},
        {"no block", "assinatura\r\n"},
        {"a block right after the start", "a\r\n<RECEITA>um<RECEITA><RECEITA>"},
        {"a mark across the first read's end",
         "a\r\n<RECEITA>" + Repetido('x', kMega - 17) + "<RECEITA>dois"},
        {"a mark across a later read's end",
         "a\r\n<RECEITA>" + Repetido('y', 3 * kMega - 13) + "<RECEITA>" + Repetido('z', 40)},
        {"many short blocks",
         [] {
             QByteArray texto = "a\r\n";
             for (int i = 0; i < 40000; ++i) texto += "<RECEITA>" + QByteArray::number(i);
             return texto;
         }()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const Lido lido = Ler(caso.texto);
        const Lido esperado = Esperado(caso.texto);
        EXPECT_EQ(lido.inicio, esperado.inicio);
        EXPECT_EQ(lido.temBlocos, esperado.temBlocos);
        EXPECT_TRUE(lido.blocos == esperado.blocos) << lido.blocos.size();
    }
}

TEST(LeitorBlocos, AnOversizedBlockKeepsItsStartAndItsEnd) {
    const QByteArray inicio = "<NOME>Bolo</NOME>\r\n<DADOS_FIGURA>";
    const QByteArray fim = "</DADOS_FIGURA>\r\n<INGREDIENTES>sal</INGREDIENTES>\r\n";
    // The first block holds 60 MiB of letters, and the reader must give it back under 50 MiB by
    // dropping from the middle, so the ingredients after the picture survive. The short block that
    // follows must come out exact.
    const QByteArray texto =
        "a\r\n<RECEITA>" + inicio + Repetido('Q', 60 << 20) + fim + "<RECEITA>" + inicio + fim;
    const Lido lido = Ler(texto);
    ASSERT_EQ(lido.blocos.size(), 2u);
    EXPECT_TRUE(lido.blocos[0].startsWith(inicio));
    EXPECT_TRUE(lido.blocos[0].endsWith(Repetido('Q', 1000) + fim));
    EXPECT_LT(lido.blocos[0].size(), 50 << 20);
    EXPECT_EQ(lido.blocos[1], inicio + fim);
}

}  // namespace
}  // namespace panelora
