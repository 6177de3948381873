#include "livro/LivroBackup.h"

#include "livro/ConexaoSqlite.h"
#include "livro/ContadorAlteracoes.h"
#include "livro/ErroBanco.h"
#include "livro/LivroReceitas.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>

namespace panelora {
namespace {

struct FinalizarBackup {
    void operator()(sqlite3_backup* backup) const { sqlite3_backup_finish(backup); }
};

// The first column of the first row, or nothing when the statement fails.
std::optional<QString> Valor(sqlite3* conexao, const char* sql) {
    sqlite3_stmt* bruto = nullptr;
    if (sqlite3_prepare_v2(conexao, sql, -1, &bruto, nullptr) != SQLITE_OK) return std::nullopt;
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> comando(bruto, sqlite3_finalize);
    if (sqlite3_step(bruto) != SQLITE_ROW) return std::nullopt;
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(bruto, 0)));
}

}  // namespace

QStringList FigurasLivro(LivroReceitas& livro) {
    QStringList nomes;
    // The column ignores letter case, but F0000001.img and f0000001.img are two files.
    for (Recordset rs = livro.Banco().AbrirRecordset(
             QStringLiteral("Select Distinct Figura Collate Binary from Receitas Where Figura is "
                            "not Null and Figura <> ''"));
         !rs.Eof(); rs.MoveNext())
        nomes << rs.Campo(0).toString();
    return nomes;
}

qint64 PassosFotografia(LivroReceitas& livro) {
    const qint64 paginas =
        livro.Banco().AbrirRecordset(QStringLiteral("PRAGMA page_count")).Campo(0).toLongLong();
    return std::max<qint64>(1, (paginas + kPaginasPorPasso - 1) / kPaginasPorPasso);
}

void FotografarLivro(const QString& caminhoLivro, const QString& destino,
                     const std::function<void()>& aCadaPasso) {
    const ConexaoSqlite origem = AbrirConexao(caminhoLivro);
    const ConexaoSqlite copia = AbrirConexao(destino, true);
    // The read transaction waits for a writer the way every other call does; the copy
    // then runs inside it, so no commit can land halfway.
    ExecutarNaConexao(origem.get(), QStringLiteral("Begin"), {});
    ConsultarNaConexao(origem.get(), QStringLiteral("Select count(*) From sqlite_master"), {});
    // The copy is a working file: a crash just leaves it behind, so it needs neither a
    // journal nor a wait for the disk.
    ExecutarNaConexao(copia.get(), QStringLiteral("PRAGMA journal_mode = OFF"), {});
    ExecutarNaConexao(copia.get(), QStringLiteral("PRAGMA synchronous = OFF"), {});
    const std::unique_ptr<sqlite3_backup, FinalizarBackup> backup(
        sqlite3_backup_init(copia.get(), "main", origem.get(), "main"));
    if (!backup) LancarErro(copia.get());
    // In steps, so a big book's copy lets the window repaint between them.
    int rc = SQLITE_OK;
    do {
        rc = sqlite3_backup_step(backup.get(), kPaginasPorPasso);
        if (aCadaPasso && (rc == SQLITE_OK || rc == SQLITE_DONE)) aCadaPasso();
    } while (rc == SQLITE_OK);
    if (rc != SQLITE_DONE) throw ErroBanco(rc, QString::fromUtf8(sqlite3_errstr(rc)));
}

bool LivroIntegro(const QString& caminho) {
    sqlite3* bruto = nullptr;
    const int rc =
        sqlite3_open_v2(caminho.toUtf8().constData(), &bruto, SQLITE_OPEN_READONLY, nullptr);
    const ConexaoSqlite conexao(bruto);
    if (rc != SQLITE_OK) return false;
    // The book keeps the rollback journal: a file that asks for another would not be one
    // file between actions.
    return Valor(bruto, "PRAGMA integrity_check") == u"ok" &&
           Valor(bruto, "PRAGMA journal_mode") != u"wal" &&
           Valor(bruto,
                 "Select count(*) From sqlite_master Where type = 'table' And "
                 "(name = 'Receitas' Or name = 'Ingredientes')") == u"2";
}

void PrepararSubstituicaoLivro(const QString& novo, const QString& atual) {
    if (QFileInfo::exists(atual)) {
        try {
            const ConexaoSqlite conexao = AbrirConexao(atual);
            ConsultarNaConexao(conexao.get(), QStringLiteral("PRAGMA schema_version"), {});
        } catch (const ErroBanco&) {
            // A book the engine cannot read has no journal of its own to finish.
        }
    }
    if (LerContadorAlteracoes(novo) != LerContadorAlteracoes(atual)) return;
    const ConexaoSqlite conexao = AbrirConexao(novo);
    const QString versao =
        ConsultarNaConexao(conexao.get(), QStringLiteral("PRAGMA user_version"), {})
            .Campo(0)
            .toString();
    // Rewriting the header moves the counter on; nothing stored changes.
    ExecutarNaConexao(conexao.get(), QStringLiteral("PRAGMA user_version = ") + versao, {});
}

}  // namespace panelora
