#include "BackupTeste.h"
#include "backup/EntradasBackup.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Entrada;
using teste::Entradas;

const QByteArray kLivro = QByteArray("SQLite format 3") + QByteArray(1, '\0');

TEST(CabecalhoEntrada, IsTheNameFilledWithSpacesThenNineDigits) {
    const QByteArray cabecalho = CabecalhoEntrada(QStringLiteral("F0000012.img"), 5000);
    ASSERT_EQ(cabecalho.size(), 209);
    EXPECT_EQ(cabecalho.left(12), "F0000012.img");
    EXPECT_EQ(cabecalho.mid(12, 188), QByteArray(188, ' '));
    EXPECT_EQ(cabecalho.mid(200), "000005000");
    // Names are Windows-1252 and cut at 200 bytes.
    EXPECT_EQ(CabecalhoEntrada(QStringLiteral("Pão.img"), 0).left(8), "P\xE3o.img ");
    EXPECT_EQ(CabecalhoEntrada(QString(250, u'x'), 7).left(200), QByteArray(200, 'x'));
}

TEST(LerEntradas, GivesEachEntryAndReadsPastNamesThatAreNotPlainFileNames) {
    QByteArray conteudo = Entrada(QStringLiteral("dadosr.lst"), kLivro) +
                          Entrada(QStringLiteral("Pão.img"), "abc") +
                          Entrada(QStringLiteral("vazia.img"), {});
    for (const char* nome : {"../fora.img", "a/b.img", "a\\b.img", "c:x.img", ".", ".."})
        conteudo += Entrada(QString::fromLatin1(nome), "x");
    QBuffer dispositivo(&conteudo);
    dispositivo.open(QIODevice::ReadOnly);
    const auto entradas = LerEntradas(dispositivo);
    ASSERT_TRUE(entradas);
    ASSERT_EQ(entradas->size(), 9u);
    EXPECT_EQ((*entradas)[0].nome, u"dadosr.lst");
    EXPECT_EQ((*entradas)[0].posicao, 209);
    EXPECT_EQ((*entradas)[1].nome, u"Pão.img");
    EXPECT_EQ(conteudo.mid((*entradas)[1].posicao, (*entradas)[1].tamanho), "abc");
    EXPECT_EQ((*entradas)[2].tamanho, 0);
    for (size_t i = 0; i < entradas->size(); ++i)
        EXPECT_EQ((*entradas)[i].gravar, i < 3) << (*entradas)[i].nome.toStdString();
}

TEST(LerEntradas, RefusesContentThatIsNotABackup) {
    const QByteArray livro = Entrada(QStringLiteral("dadosr.lst"), kLivro);
    QByteArray comprimentoLonge = livro + Entrada(QStringLiteral("a.img"), "abcd");
    comprimentoLonge.chop(1);
    QByteArray naoNumero = livro + Entrada(QStringLiteral("a.img"), "abcd");
    naoNumero[livro.size() + 200 + 3] = 'x';
    QByteArray comEspaco = livro + Entrada(QStringLiteral("a.img"), "abcd");
    comEspaco[livro.size() + 200] = ' ';
    QByteArray sinal = livro + Entrada(QStringLiteral("a.img"), "abcd");
    sinal[livro.size() + 200] = '-';
    const struct {
        const char* caso;
        QByteArray conteudo;
    } casos[] = {
        {"nothing", {}},
        {"another first name", Entrada(QStringLiteral("fotos.lst"), kLivro)},
        {"the book's name in other letters", Entrada(QStringLiteral("DADOSR.LST"), kLivro)},
        {"a picture first", Entrada(QStringLiteral("F0000001.img"), "x") + livro},
        {"a length past the end", comprimentoLonge},
        {"a length that is not a number", naoNumero},
        {"a length with a space", comEspaco},
        {"a negative length", sinal},
        {"a cut header", livro + Entrada(QStringLiteral("a.img"), "abcd").left(150)},
        {"a header alone, cut in its length", livro.left(205)},
    };
    for (const auto& caso : casos) EXPECT_FALSE(Entradas(caso.conteudo)) << caso.caso;
}

}  // namespace
}  // namespace panelora
