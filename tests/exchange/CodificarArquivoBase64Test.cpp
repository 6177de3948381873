/*
 * Checks the two ways of turning a file into Base64: as one returned text and as a stream into an
 * open device. Both are compared with encoding the same bytes in memory, using files written to a
 * temporary folder that is removed with the fixture. A file that cannot be read must be reported
 * in the return value.
 */
#include "exchange/CodificarArquivoBase64.h"

#include "exchange/Base64Class.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace panelora {
namespace {

class CodificarArquivo : public ::testing::Test {
  protected:
    // The file is closed when the local QFile goes out of scope, so its contents are on disk
    // before the caller uses the path. EXPECT is used because ASSERT cannot appear in a function
    // that returns a value.
    QString Escrever(const QString& nome, const QByteArray& conteudo) {
        QString caminho = pasta_.filePath(nome);
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(conteudo);
        return caminho;
    }

    QTemporaryDir pasta_;
};

TEST_F(CodificarArquivo, GivesTheBase64OfTheFileBytes) {
    QByteArray figura(5000, '\0');
    // The pattern repeats after 251 bytes, a prime, so it does not line up with the 57-byte lines
    // and a shifted or repeated piece would show.
    for (qsizetype i = 0; i < figura.size(); ++i) figura[i] = static_cast<char>(i * 31 % 251);
    const std::optional<QString> texto =
        CodificarArquivoBase64(Escrever(QStringLiteral("F0000001.img"), figura));
    ASSERT_TRUE(texto.has_value());
    EXPECT_EQ(*texto, Base64Class::EncodeByteArray(figura));
}

// An empty file counts as nothing to encode and gives no value, not an empty text. The last case
// passes the folder itself, which exists but cannot be read as a file.
TEST_F(CodificarArquivo, NothingForMissingEmptyOrUnreadable) {
    EXPECT_FALSE(
        CodificarArquivoBase64(pasta_.filePath(QStringLiteral("nao_existe.img"))).has_value());
    EXPECT_FALSE(
        CodificarArquivoBase64(Escrever(QStringLiteral("vazio.img"), QByteArray())).has_value());
    EXPECT_FALSE(CodificarArquivoBase64(pasta_.path()).has_value());
}

TEST_F(CodificarArquivo, StreamedTextEqualsTheWholeTextAcrossBlocks) {
    // Line breaks must continue across block borders as if the text were made in one go. The size
    // divides by three, so the result has no padding, and its last line holds 42 bytes in 56
    // characters.
    QByteArray pacote(2'000'001, '\0');  // two full blocks and a short one
    for (qsizetype i = 0; i < pacote.size(); ++i) pacote[i] = static_cast<char>(i * 7 % 253);
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    ASSERT_TRUE(GravarArquivoBase64(Escrever(QStringLiteral("pacote.pn$"), pacote), destino));
    EXPECT_EQ(QString::fromLatin1(destino.data()), Base64Class::EncodeByteArray(pacote));

    QBuffer nada;
    nada.open(QIODevice::WriteOnly);
    EXPECT_FALSE(GravarArquivoBase64(pasta_.filePath(QStringLiteral("nao_existe")), nada));
    // A missing source must fail before anything reaches the destination.
    EXPECT_TRUE(nada.data().isEmpty());
}

}  // namespace
}  // namespace panelora
