/*
 * Tests the file forms of packing and unpacking by the code they give, the bytes of the target and
 * the names left in the folder. Rules common to both directions run over the table from Operacoes,
 * which brings the two functions to one signature; the other tests cover one direction or a full
 * round trip. Each test gets a fresh temporary folder, but the passes of a loop share it, so each
 * pass writes its files anew.
 */
#include "backup/Compactacao.h"
#include "backup/ContainersTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace panelora {
namespace {

using teste::Compactar;
using teste::DadosMisturados;

class CompactarArquivoTest : public ::testing::Test {
  protected:
    QString Caminho(const QString& nome) const { return pasta_.filePath(nome); }

    void Gravar(const QString& nome, const QByteArray& bytes) const {
        QFile arquivo(Caminho(nome));
        // GoogleTest's ASSERT macros need a function returning void, and a failure here leaves
        // only this helper, not the test that called it.
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        ASSERT_EQ(arquivo.write(bytes), bytes.size());
    }

    QByteArray Ler(const QString& nome) const {
        QFile arquivo(Caminho(nome));
        // The word "ausente" tells a missing file from an empty one, which reads as no bytes.
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("ausente");
    }

    // Every file left in the folder, temporary ones included.
    QStringList Arquivos() const {
        return QDir(pasta_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir pasta_;
};

using Operacao = std::function<bool(const QString&, const QString&, qint32&, bool)>;

struct OperacaoArquivo {
    const char* nome;
    Operacao chamar;
    // Input the operation accepts: plain data for packing, a finished container for unpacking.
    QByteArray origemValida;
};

std::vector<OperacaoArquivo> Operacoes() {
    const QByteArray dados = DadosMisturados(1000);
    return {
        {"CompactarArquivo",
         [](const QString& origem, const QString& destino, qint32& codigo, bool sobrescrever) {
             // Packing takes a level that unpacking lacks; fixing it at 9 gives both the same four
             // parameters.
             return CompactarArquivo(origem, destino, 9, codigo, sobrescrever);
         },
         dados},
        {"DescompactarArquivo", DescompactarArquivo, Compactar(dados)},
    };
}

TEST_F(CompactarArquivoTest, ARoundTripGivesBackTheSourceBehindCompress2sTrailer) {
    const struct {
        const char* nome;
        QByteArray dados;
        qint32 nivel;
    } casos[] = {
        {"um byte", "x", 9},
        {"1234 bytes", DadosMisturados(1234), 9},
        {"misturados 5 MB", DadosMisturados(5 << 20), 9},
        {"misturados 5 MB nivel 1", DadosMisturados(5 << 20), 1},
        {"misturados 5 MB nivel padrao", DadosMisturados(5 << 20), -1},
        {"zeros 16 MB", QByteArray(16 << 20, '\0'), 9},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Gravar(u"origem"_qs, caso.dados);
        // Starts at a value that is neither success nor one of the expected codes, so the 0
        // checked below must have been written by the call.
        qint32 codigo = -99;
        ASSERT_TRUE(CompactarArquivo(Caminho(u"origem"_qs), Caminho(u"pacote"_qs), caso.nivel,
                                     codigo, true));
        EXPECT_EQ(codigo, 0);
        // Beyond one block the stream is deflated in parallel: other bytes, the same trailer.
        EXPECT_EQ(Ler(u"pacote"_qs).last(17), Compactar(caso.dados, true, caso.nivel).last(17));

        // The packed bytes may differ from those of the buffer form, so unpacking them is what
        // proves the stream itself right.
        ASSERT_TRUE(DescompactarArquivo(Caminho(u"pacote"_qs), Caminho(u"volta"_qs), codigo, true));
        EXPECT_EQ(codigo, 0);
        EXPECT_EQ(Ler(u"volta"_qs), caso.dados);
    }
}

TEST_F(CompactarArquivoTest, RefusalsBeforeStartingLeaveTheTargetAsItWas) {
    for (const auto& operacao : Operacoes()) {
        SCOPED_TRACE(operacao.nome);
        Gravar(u"origem"_qs, operacao.origemValida);
        Gravar(u"destino"_qs, "antigo");
        const struct {
            const char* nome;
            QString origem;
            QString destino;
            bool sobrescrever;
            // Three of the four refusals give 0, the same code as success, so a caller must go by
            // the returned bool and not by the code alone.
            qint32 codigo;
        } casos[] = {
            {"origem vazia", QString(), Caminho(u"destino"_qs), true, 0},
            {"destino vazio", Caminho(u"origem"_qs), QString(), true, 0},
            {"origem ausente", Caminho(u"nada"_qs), Caminho(u"destino"_qs), true,
             kErroArquivoAusente},
            {"sem sobrescrever", Caminho(u"origem"_qs), Caminho(u"destino"_qs), false, 0},
        };
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.nome);
            qint32 codigo = -99;
            EXPECT_FALSE(operacao.chamar(caso.origem, caso.destino, codigo, caso.sobrescrever));
            EXPECT_EQ(codigo, caso.codigo);
            // The target is not rewritten between cases, so it must come through all four refusals
            // intact.
            EXPECT_EQ(Ler(u"destino"_qs), "antigo");
        }
    }
}

TEST_F(CompactarArquivoTest, OverwritingReplacesTheTarget) {
    for (const auto& operacao : Operacoes()) {
        SCOPED_TRACE(operacao.nome);
        Gravar(u"origem"_qs, operacao.origemValida);
        Gravar(u"destino"_qs, QByteArray(100000, 'a'));
        qint32 codigo = -99;
        EXPECT_TRUE(operacao.chamar(Caminho(u"origem"_qs), Caminho(u"destino"_qs), codigo, true));
        EXPECT_EQ(codigo, 0);
        // Shows only that the old content is gone; the round trip test checks that the new bytes
        // are right.
        EXPECT_NE(Ler(u"destino"_qs), QByteArray(100000, 'a'));
        // Exactly two names: no temporary file may remain after a success.
        EXPECT_EQ(Arquivos(), QStringList({u"destino"_qs, u"origem"_qs}));
    }
}

TEST_F(CompactarArquivoTest, AnEmptySourceFailsAndLeavesNoTarget) {
    for (const auto& operacao : Operacoes()) {
        SCOPED_TRACE(operacao.nome);
        Gravar(u"origem"_qs, {});
        Gravar(u"destino"_qs, "antigo");
        // Starts at 0 here, since a failure is expected and the code must be seen to change.
        qint32 codigo = 0;
        EXPECT_FALSE(operacao.chamar(Caminho(u"origem"_qs), Caminho(u"destino"_qs), codigo, true));
        EXPECT_EQ(codigo, kErroArquivoVazio);
        // Unlike a refusal before the start, this failure costs the old target: "antigo" is
        // removed, not kept. The buffer form differs as well, taking an empty source as a success.
        EXPECT_EQ(Arquivos(), QStringList({u"origem"_qs}));
    }
}

TEST_F(CompactarArquivoTest, AMissingTargetFolderFails) {
    for (const auto& operacao : Operacoes()) {
        SCOPED_TRACE(operacao.nome);
        Gravar(u"origem"_qs, operacao.origemValida);
        qint32 codigo = 0;
        EXPECT_FALSE(
            operacao.chamar(Caminho(u"origem"_qs), Caminho(u"nada/destino"_qs), codigo, true));
        // A folder that is missing on the target side gives a different code from a source file
        // that is missing.
        EXPECT_EQ(codigo, kErroAcessoArquivo);
    }
}

// Unpacking reads the file in pieces, and must judge a damaged one as the buffer form does.
TEST_F(CompactarArquivoTest, ADamagedContainerFailsAsInMemoryAndLeavesNoTarget) {
    for (const auto& caso : teste::ContainersEstragados()) {
        SCOPED_TRACE(caso.nome);
        Gravar(u"pacote"_qs, caso.bytes);
        Gravar(u"destino"_qs, "antigo");
        qint32 codigo = 0;
        EXPECT_FALSE(
            DescompactarArquivo(Caminho(u"pacote"_qs), Caminho(u"destino"_qs), codigo, true));
        // The cases and their codes come from the same list that the buffer form is tested with,
        // which keeps the two in step.
        EXPECT_EQ(codigo, caso.codigo);
        // The old "destino" is gone too, so a damaged container leaves neither old nor partly
        // unpacked content.
        EXPECT_EQ(Arquivos(), QStringList({u"pacote"_qs}));
    }
}

TEST_F(CompactarArquivoTest, ASourceBeyondTheFormatsLimitIsRefused) {
    // The size set below is 2^31, one more than 2147483647, the largest value a qint32 holds.
    QFile grande(Caminho(u"origem"_qs));
    // Sparse, so the test takes no disk space; refused before a byte is read.
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly) && grande.resize(2147483648LL));
    grande.close();
    qint32 codigo = 0;
    EXPECT_FALSE(CompactarArquivo(Caminho(u"origem"_qs), Caminho(u"pacote"_qs), 9, codigo, true));
    EXPECT_EQ(codigo, kErroEstouro);
    // Refused before any target was made, so only the source is listed.
    EXPECT_EQ(Arquivos(), QStringList({u"origem"_qs}));
}

}  // namespace
}  // namespace panelora
