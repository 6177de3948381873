/*
 * Runs SQL on a connection opened for one call or, while a Transacao lives, on the connection that
 * object holds. The Transacao publishes its connection in BancoDados, so AbrirRecordset and
 * ExecutarSQL join the transaction without their callers passing anything. Unless Confirmar
 * succeeded, the destructor rolls back.
 */
#include "core/BancoDados.h"

#include "core/ConexaoSqlite.h"
#include "core/ErroBanco.h"

#include <sqlite3.h>

namespace panelora {

BancoDados::BancoDados(QString strConexao, AvisoOcupado avisoOcupado)
    : strConexao_(std::move(strConexao)), avisoOcupado_(std::move(avisoOcupado)) {}

template <typename Acao>
auto BancoDados::ComConexao(Acao&& acao) {
    if (avisoOcupado_) avisoOcupado_(true);
    // The lambda closes a one-call connection as it returns, so the busy notice ends only after
    // the close.
    auto resultado = [&] {
        if (conexaoTransacao_) return acao(conexaoTransacao_);
        ConexaoSqlite conexao = AbrirConexao(strConexao_);
        return acao(conexao.get());
    }();
    if (avisoOcupado_) avisoOcupado_(false);
    return resultado;
}

Recordset BancoDados::AbrirRecordset(const QString& sql, const Parametros& parametros) {
    return ComConexao([&](sqlite3* c) { return ConsultarNaConexao(c, sql, parametros); });
}

int BancoDados::ExecutarSQL(const QString& sql, const Parametros& parametros) {
    return ComConexao([&](sqlite3* c) { return ExecutarNaConexao(c, sql, parametros); });
}

Transacao::Transacao(BancoDados& banco) : banco_(banco) {
    if (banco_.conexaoTransacao_)
        throw ErroBanco(SQLITE_MISUSE, QStringLiteral("Transação já aberta."));
    conexao_ = AbrirConexao(banco_.strConexao_).release();
    // A constructor that throws gets no destructor call, and release() gave up the smart pointer,
    // so the connection is closed here.
    try {
        ExecutarNaConexao(conexao_, QStringLiteral("BEGIN IMMEDIATE"), {});
    } catch (...) {
        FecharConexao{}(conexao_);
        throw;
    }
    banco_.conexaoTransacao_ = conexao_;
}

Transacao::~Transacao() {
    if (!confirmada_) sqlite3_exec(conexao_, "ROLLBACK", nullptr, nullptr, nullptr);
    banco_.conexaoTransacao_ = nullptr;
    FecharConexao{}(conexao_);
}

void Transacao::Confirmar() {
    ExecutarNaConexao(conexao_, QStringLiteral("COMMIT"), {});
    // Reached only when COMMIT did not throw; otherwise the destructor still rolls back.
    confirmada_ = true;
}

qint64 Transacao::UltimoIdInserido() const {
    return sqlite3_last_insert_rowid(conexao_);
}

}  // namespace panelora
