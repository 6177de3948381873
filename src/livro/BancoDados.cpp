/*
 * Runs each database call on a connection of its own or, while a Transacao is open, on the
 * transaction's. ComConexao is where the two ways part, and the public calls hand it their work as
 * a lambda. Transacao lends its connection and statement cache by setting two pointers in the
 * BancoDados and clears them in its destructor, so the BancoDados must outlive it.
 */
#include "livro/BancoDados.h"

#include "livro/ConexaoSqlite.h"
#include "livro/ErroBanco.h"

#include <sqlite3.h>

namespace panelora {

BancoDados::BancoDados(QString strConexao, AvisoOcupado avisoOcupado)
    : strConexao_(std::move(strConexao)), avisoOcupado_(std::move(avisoOcupado)) {}

template <typename Acao>
auto BancoDados::ComConexao(Acao&& acao) {
    // The notice lets pending events run; inside a transaction none may, or a click could
    // start a second write on the open one. The transaction gives notice around itself.
    if (conexaoTransacao_) return acao(conexaoTransacao_, comandosTransacao_);
    AvisarOcupado(true);
    ConexaoSqlite conexao = AbrirConexao(strConexao_);
    auto resultado = acao(conexao.get(), nullptr);
    // Closed before the notice ends, so events that run then already find the book file released.
    conexao.reset();
    AvisarOcupado(false);
    return resultado;
}

void BancoDados::AvisarOcupado(bool ocupado) const {
    if (avisoOcupado_) avisoOcupado_(ocupado);
}

Recordset BancoDados::AbrirRecordset(const QString& sql, const Parametros& parametros) {
    return ComConexao([&](sqlite3* c, CacheComandos* comandos) {
        return ConsultarNaConexao(c, sql, parametros, comandos);
    });
}

qint64 BancoDados::Percorrer(const QString& sql, const Parametros& parametros,
                             const LeitorLinhas& leitor) {
    return ComConexao([&](sqlite3* c, CacheComandos* comandos) {
        return PercorrerNaConexao(c, sql, parametros, leitor, comandos);
    });
}

int BancoDados::ExecutarSQL(const QString& sql, const Parametros& parametros) {
    return ComConexao([&](sqlite3* c, CacheComandos* comandos) {
        return ExecutarNaConexao(c, sql, parametros, comandos);
    });
}

Transacao::Transacao(BancoDados& banco) : banco_(banco) {
    if (banco_.conexaoTransacao_)
        throw ErroBanco(SQLITE_MISUSE, QStringLiteral("Transação já aberta."));
    banco_.AvisarOcupado(true);
    conexao_ = AbrirConexao(banco_.strConexao_).release();
    try {
        // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and
        // not halfway through the changes.
        ExecutarNaConexao(conexao_, QStringLiteral("BEGIN IMMEDIATE"), {});
    } catch (...) {
        // A constructor that throws gets no destructor call, so the connection has to be closed
        // here.
        FecharConexao{}(conexao_);
        banco_.AvisarOcupado(false);
        throw;
    }
    comandos_ = std::make_unique<CacheComandos>();
    // Lent only after BEGIN has succeeded, so a failed start never leaves the BancoDados pointing
    // at a closed connection.
    banco_.conexaoTransacao_ = conexao_;
    banco_.comandosTransacao_ = comandos_.get();
}

Transacao::~Transacao() {
    if (!confirmada_) sqlite3_exec(conexao_, "ROLLBACK", nullptr, nullptr, nullptr);
    banco_.conexaoTransacao_ = nullptr;
    banco_.comandosTransacao_ = nullptr;
    // Its statements go before the connection they belong to.
    comandos_.reset();
    FecharConexao{}(conexao_);
    banco_.AvisarOcupado(false);
}

void Transacao::Confirmar() {
    // When COMMIT fails this throws with confirmada_ still false, and the destructor rolls back.
    ExecutarNaConexao(conexao_, QStringLiteral("COMMIT"), {});
    confirmada_ = true;
}

qint64 Transacao::UltimoIdInserido() const {
    return sqlite3_last_insert_rowid(conexao_);
}

}  // namespace panelora
