/*
 * Exercises the replacement of a file through a working file: content goes to a provisional name
 * and reaches the final one only at Confirmar. The cases put a link, an abandoned write, a missing
 * folder and a full disk in its way and look at what is left afterwards. The last test covers
 * PastaDeTrabalho, which gives a folder inside the book or no value.
 */
#include "livro/ArquivoTrabalho.h"
#include "support/ArquivosTeste.h"
#include "support/UnidadePequena.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace panelora {
namespace {

// A file that cannot be opened reads as empty, so a comparison with expected text fails for a
// missing file too.
QByteArray Ler(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// A book folder and, beside it, a folder standing for the rest of the user's files.
struct Pastas {
    // Must stay the first member: livro and fora are built from it in declaration order. Its
    // destructor removes the whole tree.
    QTemporaryDir raiz;
    QString livro = raiz.filePath(QStringLiteral("livro"));
    QString fora = raiz.filePath(QStringLiteral("fora"));
    Pastas() {
        QDir().mkpath(livro);
        QDir().mkpath(fora);
    }
    // Hidden and System are included so that a leftover shows up even under a dotted name or as a
    // broken link.
    QStringList NoLivro() const {
        return QDir(livro).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot |
                                     QDir::System);
    }
};

TEST(ArquivoTrabalho, ALinkAtTheFinalNameIsReplacedAndItsTargetKept) {
    Pastas p;
    const QString alvo = p.fora + QStringLiteral("/senhas");
    teste::GravarArquivo(alvo, "antes");
    const QString final = p.livro + QStringLiteral("/index.htm");
    ASSERT_TRUE(QFile::link(alvo, final));

    ASSERT_TRUE(GravarArquivoTrabalho(final, "novo"));
    EXPECT_EQ(Ler(alvo), "antes");
    // Reading final would follow a link, so its content alone cannot tell a new regular file from
    // a link that was kept.
    EXPECT_FALSE(QFileInfo(final).isSymLink());
    EXPECT_EQ(Ler(final), "novo");
    EXPECT_EQ(p.NoLivro(), QStringList{QStringLiteral("index.htm")});
}

TEST(ArquivoTrabalho, WhatIsNotConfirmedLeavesTheEarlierFileAndNoWorkingFile) {
    Pastas p;
    const QString final = p.livro + QStringLiteral("/pacote.pnl");
    teste::GravarArquivo(final, "anterior");
    {
        // The object dies at the end of this inner scope without Confirmar, before the folder is
        // looked at.
        ArquivoTrabalho arquivo(final);
        ASSERT_TRUE(arquivo.Aberto());
        EXPECT_TRUE(EhArquivoTrabalho(QFileInfo(arquivo.Provisorio()).fileName()));
        ASSERT_TRUE(arquivo.Escrever("metade"));
    }
    EXPECT_EQ(Ler(final), "anterior");
    EXPECT_EQ(p.NoLivro(), QStringList{QStringLiteral("pacote.pnl")});
}

TEST(ArquivoTrabalho, AFolderThatCannotBeWrittenFailsAtOnce) {
    Pastas p;
    ArquivoTrabalho arquivo(p.livro + QStringLiteral("/falta/arquivo"));
    EXPECT_FALSE(arquivo.Aberto());
    EXPECT_FALSE(arquivo.Escrever("x"));
    EXPECT_FALSE(arquivo.Confirmar());
}

TEST(ArquivoTrabalho, AFullDiskFailsConfirmarAndLeavesTheEarlierFileAlone) {
    teste::UnidadePequena unidade;
    if (!unidade.Montada()) GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QString final = unidade.Caminho(QStringLiteral("mensagem.eml"));
    teste::GravarArquivo(final, "anterior");
    ArquivoTrabalho arquivo(final);
    ASSERT_TRUE(arquivo.Aberto());
    // Small writes stay in the buffer; the disk fills at its flush.
    for (int i = 0; i < 300; ++i) arquivo.Escrever(QByteArray(1000, 'x'));
    // 300 writes of 1000 bytes make 300,000 bytes, which must stay above the capacity of the unit.
    // The single results are not checked, as the failure may show only here.
    EXPECT_FALSE(arquivo.Confirmar());
    EXPECT_EQ(Ler(final), "anterior");
    EXPECT_EQ(unidade.Arquivos(), QStringList{QStringLiteral("mensagem.eml")});
}

TEST(PastaDeTrabalho, IsARealFolderInsideTheBookOrNothing) {
    struct Caso {
        const char* relativa;
        std::function<void(const Pastas&)> preparar;
        bool aceita;
    };
    const auto link = [](const char* nome) {
        // nome is captured by value because this inner lambda runs after the outer call has
        // returned.
        return [nome](const Pastas& p) {
            QFile::link(p.fora, p.livro + u'/' + QString::fromUtf8(nome));
        };
    };
    const Caso casos[] = {
        {"temporario", [](const Pastas&) {}, true},
        {"Fotos/.pendentes", [](const Pastas&) {}, true},
        {"temporario", [](const Pastas& p) { QDir(p.livro).mkdir(QStringLiteral("temporario")); },
         true},
        {"temporario", link("temporario"), false},
        {"Fotos/.pendentes", link("Fotos"), false},
        {"temporario",
         [](const Pastas& p) {
             teste::GravarArquivo(p.livro + QStringLiteral("/temporario"), "x");
         },
         false},
        {"../fora", [](const Pastas&) {}, false},
    };
    for (const Caso& caso : casos) {
        // Each case gets fresh folders, so a link or file made by one cannot affect the next.
        Pastas p;
        caso.preparar(p);
        const std::optional<QString> pasta =
            PastaDeTrabalho(p.livro, QString::fromUtf8(caso.relativa));
        EXPECT_EQ(pasta.has_value(), caso.aceita) << caso.relativa;
        if (pasta) {
            EXPECT_TRUE(QFileInfo(*pasta).isDir()) << caso.relativa;
        }
        // With Fotos linked to fora, making Fotos/.pendentes would create .pendentes out here. A
        // refusal that came only after creating it would be caught by this check.
        EXPECT_TRUE(QDir(p.fora).isEmpty()) << caso.relativa;
    }
}

}  // namespace
}  // namespace panelora
