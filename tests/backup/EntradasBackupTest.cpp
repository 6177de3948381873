/*
 * Pins down the layout of the content inside a backup: entries laid end to end, each a 200-byte
 * name padded with spaces, nine digits of length and then that many bytes, with the book first.
 * One test checks the header as written and one reads a good run of entries back. The other two
 * spoil content that is otherwise good and expect the whole of it to be refused, not just the bad
 * entry.
 */
#include "BackupTeste.h"
#include "backup/EntradasBackup.h"

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Entrada;
using teste::Entradas;

// The sixteen bytes that open a SQLite file. The closing zero is added apart because a QByteArray
// made from a C string stops at the first zero.
const QByteArray kLivro = QByteArray("SQLite format 3") + QByteArray(1, '\0');

TEST(CabecalhoEntrada, IsTheNameFilledWithSpacesThenNineDigits) {
    const QByteArray cabecalho = CabecalhoEntrada(QStringLiteral("F0000012.img"), 5000);
    ASSERT_EQ(cabecalho.size(), 209);
    EXPECT_EQ(cabecalho.left(12), "F0000012.img");
    // The name takes 12 of the 200 bytes, which leaves 188 spaces before the digits.
    EXPECT_EQ(cabecalho.mid(12, 188), QByteArray(188, ' '));
    EXPECT_EQ(cabecalho.mid(200), "000005000");
    // Names are Windows-1252 and cut at 200 bytes.
    EXPECT_EQ(CabecalhoEntrada(QStringLiteral("Pão.img"), 0).left(8), "P\xE3o.img ");
    EXPECT_EQ(CabecalhoEntrada(QString(250, u'x'), 7).left(200), QByteArray(200, 'x'));
}

TEST(LerEntradas, GivesEachEntryWithWhereItsBytesLie) {
    const QByteArray conteudo = Entrada(QStringLiteral("dadosr.lst"), kLivro) +
                                Entrada(QStringLiteral("Pão.img"), "abc") +
                                Entrada(QStringLiteral("vazia.img"), {});
    // The last entry has length zero, so the content ends right at its header and must still count
    // as an entry.
    const auto entradas = Entradas(conteudo);
    ASSERT_TRUE(entradas);
    ASSERT_EQ(entradas->size(), 3u);
    EXPECT_EQ((*entradas)[0].first, u"dadosr.lst");
    EXPECT_EQ((*entradas)[0].second, kLivro);
    EXPECT_EQ((*entradas)[1].first, u"Pão.img");
    EXPECT_EQ((*entradas)[1].second, "abc");
    EXPECT_EQ((*entradas)[2].second, "");
}

// A picture whose name cannot be a plain file of Fotos makes the whole backup unusable: a
// restore that skipped it would bring the book back without the picture it names.
TEST(LerEntradas, RefusesABackupWithAPictureNameThatCannotBeAFileInFotos) {
    const QByteArray livro = Entrada(QStringLiteral("dadosr.lst"), kLivro);
    const QByteArray invalido(200, '\x80');  // 200 euro signs: 600 bytes as a file name
    const struct {
        const char* caso;
        QByteArray nome;
    } casos[] = {
        {"empty", QByteArray(200, ' ')},
        {"the pending folder", ".pendentes"},
        {"a dot name", ".F0000001.img"},
        {"dot", "."},
        {"dot dot", ".."},
        {"a folder part", "../fora.img"},
        {"an absolute path", "/tmp/fora.img"},
        {"a folder below", "a/b.img"},
        {"a backslash", "a\\b.img"},
        {"a drive", "c:x.img"},
        {"a line break", "F1\n.img"},
        {"a tab", "F1\t.img"},
        {"an unassigned byte", "F1\x81.img"},
        {"too long for the file system", invalido},
    };
    for (const auto& caso : casos) {
        QByteArray nome = caso.nome.left(200);
        nome.append(200 - nome.size(), ' ');
        // Joined by hand so that the raw name bytes reach the reader unchanged. Length and data
        // agree (1 and "x") and a good picture comes before it, so the name alone can cause the
        // refusal.
        const QByteArray entrada = nome + "000000001" + "x";
        EXPECT_FALSE(Entradas(livro + Entrada(QStringLiteral("a.img"), "ok") + entrada))
            << caso.caso;
    }
}

TEST(LerEntradas, RefusesContentThatIsNotABackup) {
    const QByteArray livro = Entrada(QStringLiteral("dadosr.lst"), kLivro);
    QByteArray comprimentoLonge = livro + Entrada(QStringLiteral("a.img"), "abcd");
    // The header still says 4 but only 3 bytes follow.
    comprimentoLonge.chop(1);
    QByteArray naoNumero = livro + Entrada(QStringLiteral("a.img"), "abcd");
    // The fourth digit: "000000004" becomes "000x00004".
    naoNumero[livro.size() + 200 + 3] = 'x';
    QByteArray comEspaco = livro + Entrada(QStringLiteral("a.img"), "abcd");
    // " 00000004" would still read as 4 to a parser that skips leading blanks.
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
    // In the last case 205 bytes are the full name and only five of the nine digits.
    for (const auto& caso : casos) EXPECT_FALSE(Entradas(caso.conteudo)) << caso.caso;
}

}  // namespace
}  // namespace panelora
