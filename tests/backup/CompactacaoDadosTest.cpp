/*
 * Tests packing and unpacking between buffers. A container is a zlib stream, optionally followed
 * by a 17-byte trailer with the size of the data in decimal digits. An expected size of -1 has the
 * size taken from that trailer, and without a trailer the caller passes it. Failures, like empty
 * input, must leave the target buffer as it was.
 */
#include "backup/Compactacao.h"
#include "backup/ContainersTeste.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Compactar;
using teste::ComTamanho;

TEST(CompactarDados, The1234ByteTrailerFollowsAZlibStreamThatUnpacksTheSame) {
    const QByteArray dados = teste::DadosMisturados(1234);
    const QByteArray container = Compactar(dados);
    // The 17 bytes are 5 zeros, 4 digits and 8 zeros. The literal is split because "\0" followed
    // directly by 12 would be read as one octal escape, and the length is given because a zero
    // would otherwise end the text.
    EXPECT_EQ(container.last(17), QByteArray("\0\0\0\0\0"
                                             "1234\0\0\0\0\0\0\0\0",
                                             17));
    EXPECT_EQ(container.chopped(17), Compactar(dados, false));

    QByteArray volta;
    qint32 codigo = -99;
    ASSERT_TRUE(DescompactarDados(container, volta, codigo, -1));
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(volta, dados);
}

TEST(CompactarDados, ARoundTripWorksWithAndWithoutTheTrailer) {
    const struct {
        const char* nome;
        QByteArray dados;
    } casos[] = {
        {"um byte", "x"},
        {"texto curto", "Bolo de fub\xc3\xa1"},
        {"misturados 3 MB", teste::DadosMisturados(3 << 20)},
        // The highest ratio zlib reaches must stay inside the bound the trailer is held to.
        {"zeros 16 MB", QByteArray(16 << 20, '\0')},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QByteArray volta;
        qint32 codigo = -99;
        EXPECT_TRUE(DescompactarDados(Compactar(caso.dados), volta, codigo, -1));
        EXPECT_EQ(codigo, 0);
        EXPECT_EQ(volta, caso.dados);

        QByteArray semRodape;
        // Without a trailer the size must come from the caller. The largest case, 16,777,216, fits
        // a qint32.
        const auto tamanho = static_cast<qint32>(caso.dados.size());
        EXPECT_TRUE(DescompactarDados(Compactar(caso.dados, false), semRodape, codigo, tamanho));
        EXPECT_EQ(semRodape, caso.dados);
    }
}

TEST(CompactarDados, AnEmptySourceSucceedsWithoutTouchingTheTarget) {
    QByteArray destino("antes");
    qint32 codigo = -99;
    // Nothing to do counts as success here, whereas the file form fails with kErroArquivoVazio.
    EXPECT_TRUE(CompactarDados({}, destino, 9, codigo, true));
    EXPECT_EQ(codigo, 0);
    EXPECT_TRUE(DescompactarDados({}, destino, codigo, -1));
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(destino, "antes");
}

TEST(CompactarDados, AnInvalidLevelGivesZlibsError) {
    QByteArray destino;
    qint32 codigo = 0;
    // Level 10 is one past zlib's highest, 9.
    EXPECT_FALSE(CompactarDados("dados", destino, 10, codigo, true));
    EXPECT_EQ(codigo, -2);  // Z_STREAM_ERROR
}

TEST(DescompactarDados, ASizeAboveTheDataUpToTheStreamsLimitGivesTheRealData) {
    const QByteArray dados = teste::DadosMisturados(1234);
    const QByteArray bom = Compactar(dados);
    // Taking off the 17 trailer bytes leaves the stream's length, and deflate expands at most
    // about 1032 times: a stream of 1000 bytes may declare up to 1,032,000.
    for (const QByteArray& tamanho :
         {QByteArray("1235"), QByteArray("5000"), QByteArray::number((bom.size() - 17) * 1032)}) {
        SCOPED_TRACE(tamanho.toStdString());
        QByteArray volta;
        qint32 codigo = -99;
        EXPECT_TRUE(DescompactarDados(ComTamanho(bom, tamanho), volta, codigo, -1));
        EXPECT_EQ(codigo, 0);
        // The declared size is only an upper bound: 1235 or 5000 still gives the 1234 real bytes,
        // with nothing added.
        EXPECT_EQ(volta, dados);
    }
}

TEST(DescompactarDados, DamagedContainersFailWithoutTouchingTheTarget) {
    for (const auto& caso : teste::ContainersEstragados()) {
        SCOPED_TRACE(caso.nome);
        QByteArray destino("antes");
        qint32 codigo = 0;
        EXPECT_FALSE(DescompactarDados(caso.bytes, destino, codigo, -1));
        EXPECT_EQ(codigo, caso.codigo);
        // The buffer keeps its old content, while the file form removes the old target in the same
        // cases.
        EXPECT_EQ(destino, "antes");
    }
}

TEST(DescompactarDados, ANegativeExpectedSizeOtherThanMinusOneFails) {
    QByteArray destino;
    qint32 codigo = 0;
    // Only -1 has a special meaning among the negative sizes; -2 is refused as out of range.
    EXPECT_FALSE(DescompactarDados(Compactar("abc", false), destino, codigo, -2));
    EXPECT_EQ(codigo, kErroEstouro);
}

}  // namespace
}  // namespace panelora
