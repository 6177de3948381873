/*
 * Checks the number and the text that database failures carry. The first test provokes each
 * failure with real files and connections and compares what ErroBanco holds; the second hands
 * result codes directly to DescricaoErroBanco. A cause it knows gives a Portuguese sentence ending
 * in the path of the book. For other causes it gives no value, and the engine's own text is what
 * the error shows.
 */
#include "livro/BancoDados.h"
#include "livro/ConexaoSqlite.h"
#include "livro/DescricaoErroBanco.h"
#include "livro/ErroBanco.h"
#include "livro/EsquemaBanco.h"
#include "support/ArquivosTeste.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

namespace panelora {
namespace {

// Failures the engine really gives, each with the number and the text the error box shows.
TEST(DescricaoErroBanco, CommonFailuresArePortugueseAndNameTheBook) {
    teste::PastaTeste pasta;
    const QString livro = pasta.CaminhoBanco();
    // An existing file is named by its canonical path, with links resolved. canonicalFilePath is
    // empty for a file that does not exist, so those cases expect the path as it was given.
    const QString livroReal = QFileInfo(livro).canonicalFilePath();
    const QString lixo = pasta.Caminho() + QStringLiteral("lixo.lst");
    teste::GravarArquivo(lixo, "isto nao e um banco de dados, so texto");
    const QString pastaArquivo = pasta.Caminho() + QStringLiteral("arquivo");
    teste::GravarArquivo(pastaArquivo, "um arquivo onde se espera uma pasta");
    // The folder nada is never made, so the engine cannot open or create anything there.
    const QString ausente = pasta.Caminho() + QStringLiteral("nada/dadosr.lst");

    const struct {
        const char* nome;
        std::function<void()> acao;
        int numero;
        QString descricao;
    } casos[] = {
        {"livro somente para leitura",
         [&] {
             ConexaoSqlite conexao = AbrirConexao(livro);
             // query_only makes SQLite refuse writes on this connection. File permissions would
             // not do for a test run as root, which ignores them.
             ExecutarNaConexao(conexao.get(), QStringLiteral("PRAGMA query_only = 1"), {});
             ExecutarNaConexao(conexao.get(), QStringLiteral("Delete From Receitas"), {});
         },
         SQLITE_READONLY, QStringLiteral("O banco de dados é somente para leitura: ") + livroReal},
        {"arquivo que nao e um banco",
         [&] { BancoDados(lixo).AbrirRecordset(QStringLiteral("Select * From Receitas")); },
         SQLITE_NOTADB,
         QStringLiteral("O arquivo não é um banco de dados: ") +
             QFileInfo(lixo).canonicalFilePath()},
        {"pasta ausente",
         [&] { BancoDados(ausente).AbrirRecordset(QStringLiteral("Select * From Receitas")); },
         SQLITE_CANTOPEN, QStringLiteral("Não foi possível abrir o banco de dados: ") + ausente},
        {"livro em uso por outra conexao",
         [&] {
             ConexaoSqlite outra = AbrirConexao(livro);
             // The lock lasts as long as outra, which is destroyed when the exception leaves this
             // lambda. The later case on the same book is therefore not blocked.
             ExecutarNaConexao(outra.get(), QStringLiteral("BEGIN EXCLUSIVE"), {});
             ConexaoSqlite conexao = AbrirConexao(livro);
             sqlite3_busy_timeout(conexao.get(), 0);  // the lock is held for good: no waiting
             ConsultarNaConexao(conexao.get(), QStringLiteral("Select * From Receitas"), {});
         },
         SQLITE_BUSY,
         QStringLiteral("O banco de dados está em uso por outro programa: ") + livroReal},
        // The new book is made under a provisional name, which the user never saw.
        {"livro novo onde a pasta e um arquivo",
         [&] { CriarBancoSeAusente(pastaArquivo + QStringLiteral("/dadosr.lst")); },
         SQLITE_CANTOPEN,
         QStringLiteral("Não foi possível abrir o banco de dados: ") + pastaArquivo +
             QStringLiteral("/dadosr.lst")},
        {"outros erros guardam o texto do motor",
         [&] { BancoDados(livro).AbrirRecordset(QStringLiteral("Selec 1")); }, SQLITE_ERROR,
         QStringLiteral("near \"Selec\": syntax error")},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        try {
            caso.acao();
            // ADD_FAILURE records the failure and goes on, whereas FAIL would leave the test and
            // skip the remaining cases.
            ADD_FAILURE() << "no error";
        } catch (const ErroBanco& erro) {
            // The low byte of an extended code is its primary code. SQLITE_READONLY_DBMOVED, for
            // example, is 1032, and 1032 & 0xff is 8, which is SQLITE_READONLY.
            EXPECT_EQ(erro.numero() & 0xff, caso.numero);
            EXPECT_EQ(erro.descricao().toStdString(), caso.descricao.toStdString());
        }
    }
}

// Causes a test cannot bring about on demand; extended numbers share their cause's text.
TEST(DescricaoErroBanco, ExtendedNumbersShareTheirCausesText) {
    const QString livro = QStringLiteral("/receitas/dadosr.lst");
    EXPECT_EQ(DescricaoErroBanco(SQLITE_FULL, livro),
              QStringLiteral("Não há espaço em disco para gravar o banco de dados: ") + livro);
    EXPECT_EQ(DescricaoErroBanco(SQLITE_CORRUPT_INDEX, livro),
              QStringLiteral("O banco de dados está danificado: ") + livro);
    EXPECT_EQ(DescricaoErroBanco(SQLITE_READONLY_DBMOVED, livro),
              DescricaoErroBanco(SQLITE_READONLY, livro));
    // No value, rather than an empty text, marks a cause without a sentence of its own.
    EXPECT_EQ(DescricaoErroBanco(SQLITE_CONSTRAINT_NOTNULL, livro), std::nullopt);
}

}  // namespace
}  // namespace panelora
