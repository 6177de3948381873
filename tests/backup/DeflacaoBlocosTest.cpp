/*
 * Checks DeflarFluxo, which compresses a source in blocks of 512 KB on a given number of threads.
 * The thread count must not change a single byte of the output, and both zlib's uncompress and
 * DescompactarDados must read it back. A source of one block or less must match the ordinary
 * single-pass stream exactly, and longer ones may be only slightly larger than it.
 */
#include "backup/Compactacao.h"
#include "backup/ContainersTeste.h"
#include "backup/FluxoZlib.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>

namespace panelora {
namespace {

using teste::Aleatorios;
using teste::Compactar;
using teste::DadosMisturados;

// Compresses from one memory buffer to another and returns the bare zlib stream, without a
// trailer. It also checks that the count of bytes read equals the size of the source.
QByteArray Deflar(const QByteArray& dados, int linhas, int nivel = 9) {
    QBuffer entrada;
    entrada.setData(dados);
    entrada.open(QIODevice::ReadOnly);
    QByteArray fluxo;
    QBuffer saida(&fluxo);
    saida.open(QIODevice::WriteOnly);
    qint64 lidos = -1;
    EXPECT_EQ(DeflarFluxo(entrada, saida, nivel, lidos, nullptr, linhas), Z_OK);
    EXPECT_EQ(lidos, dados.size());
    return fluxo;
}

QByteArray Uncompress(const QByteArray& fluxo, qsizetype tamanho) {
    // One byte more than expected, so a stream that yields too much shows up as a longer result,
    // and an empty source still has a buffer.
    QByteArray dados(tamanho + 1, Qt::Uninitialized);
    uLongf produzidos = static_cast<uLongf>(dados.size());
    EXPECT_EQ(
        uncompress(reinterpret_cast<Bytef*>(dados.data()), &produzidos,
                   reinterpret_cast<const Bytef*>(fluxo.data()), static_cast<uLong>(fluxo.size())),
        Z_OK);
    dados.truncate(static_cast<qsizetype>(produzidos));
    return dados;
}

TEST(DeflacaoBlocos, AStreamOfManyBlocksIsTheSameForAnyThreadCountAndReadByEveryInflater) {
    const struct {
        const char* nome;
        QByteArray dados;
    } casos[] = {
        {"misturados 5 MB", DadosMisturados(5 << 20)},
        {"aleatorios 3 MB", Aleatorios(3 << 20)},
        // A repeat far longer than a block: each block must reach back into the one before.
        {"zeros 16 MB", QByteArray(16 << 20, '\0')},
        {"um bloco e um byte", DadosMisturados(512 * 1024 + 1)},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The single-threaded result is the reference for the others.
        const QByteArray umaLinha = Deflar(caso.dados, 1);
        EXPECT_EQ(Deflar(caso.dados, 2), umaLinha);
        EXPECT_EQ(Deflar(caso.dados, 8), umaLinha);

        EXPECT_EQ(Uncompress(umaLinha, caso.dados.size()), caso.dados);
        QByteArray volta;
        qint32 codigo = -99;
        ASSERT_TRUE(
            DescompactarDados(umaLinha, volta, codigo, static_cast<qint32>(caso.dados.size())));
        EXPECT_EQ(volta, caso.dados);

        // Half a percent, or a block header and flush marker per block where all compresses away.
        const qsizetype umDeflate = Compactar(caso.dados, false).size();
        // 16 MB gives 33 blocks and so an allowance of 1056 bytes. That is the limit which counts
        // for the zeros, since half a percent of their tiny stream would be far less.
        const qsizetype blocos = caso.dados.size() / (512 * 1024) + 1;
        EXPECT_LE(umaLinha.size(), umDeflate + std::max(umDeflate / 200, 32 * blocos));
    }
}

TEST(DeflacaoBlocos, ASourceOfAtMostOneBlockGivesCompress2sBytes) {
    const struct {
        const char* nome;
        QByteArray dados;
        int nivel;
    } casos[] = {
        {"vazio", {}, 9},
        {"um byte", "x", 9},
        {"um bloco", DadosMisturados(512 * 1024), 9},
        {"nivel 1", DadosMisturados(5000), 1},
        {"nivel padrao", DadosMisturados(5000), Z_DEFAULT_COMPRESSION},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QByteArray esperado;
        if (caso.dados.isEmpty()) {
            // The length is given because the stream contains null bytes, at which a plain C
            // string would end.
            esperado = QByteArray("\x78\xda\x03\x00\x00\x00\x00\x01", 8);
        } else {
            esperado = Compactar(caso.dados, false, caso.nivel);
        }
        // Four threads are offered although there is just one block to share out.
        EXPECT_EQ(Deflar(caso.dados, 4, caso.nivel), esperado);
    }
}

}  // namespace
}  // namespace panelora
