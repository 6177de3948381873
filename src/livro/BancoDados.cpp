/*
 * Picks the connection each database call runs on: the open transaction's first, then the batch's,
 * otherwise a fresh one closed before the call returns. A transaction and a batch announce
 * themselves through pointers in the BancoDados they are given and clear them when they end, so it
 * must outlive both. A transaction begun within a batch borrows the batch's connection and
 * compiled statements, so the batch must outlive that transaction.
 */
#include "livro/BancoDados.h"

#include "livro/ConexaoSqlite.h"
#include "livro/ErroBanco.h"

#include <sqlite3.h>
#include <sys/stat.h>

namespace panelora {

BancoDados::BancoDados(QString strConexao, AvisoOcupado avisoOcupado)
    : strConexao_(std::move(strConexao)), avisoOcupado_(std::move(avisoOcupado)) {}

template <typename Acao>
auto BancoDados::ComConexao(Acao&& acao) {
    // The notice lets pending events run; inside a transaction none may, or a click could
    // start a second write on the open one. The transaction gives notice around itself.
    if (conexaoTransacao_) return acao(conexaoTransacao_, comandosTransacao_);
    AvisarOcupado(true);
    if (lote_) {
        auto resultado = acao(lote_->Conexao(), lote_->comandos_.get());
        AvisarOcupado(false);
        return resultado;
    }
    ConexaoSqlite conexao = AbrirConexao(strConexao_);
    auto resultado = acao(conexao.get(), nullptr);
    // Closed before the idle notice, so whatever that notice lets run finds the book file already
    // closed.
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
    conexao_ = banco_.lote_ ? banco_.lote_->Conexao() : AbrirConexao(banco_.strConexao_).release();
    try {
        // Takes the write lock at once: another writer is waited for here, before any change,
        // rather than met midway when a read turns into a write.
        ExecutarNaConexao(conexao_, QStringLiteral("BEGIN IMMEDIATE"), {});
    } catch (...) {
        // A constructor that throws gets no destructor call, so its own connection is closed here;
        // a borrowed one stays with the batch.
        if (!banco_.lote_) FecharConexao{}(conexao_);
        banco_.AvisarOcupado(false);
        throw;
    }
    if (!banco_.lote_) comandos_ = std::make_unique<CacheComandos>();
    banco_.conexaoTransacao_ = conexao_;
    banco_.comandosTransacao_ = banco_.lote_ ? banco_.lote_->comandos_.get() : comandos_.get();
}

Transacao::~Transacao() {
    // A COMMIT that threw leaves `confirmada_` false and so ends here too.
    if (!confirmada_) sqlite3_exec(conexao_, "ROLLBACK", nullptr, nullptr, nullptr);
    banco_.conexaoTransacao_ = nullptr;
    banco_.comandosTransacao_ = nullptr;
    // Its statements go before the connection they belong to.
    if (comandos_) {
        comandos_.reset();
        FecharConexao{}(conexao_);
    }
    banco_.AvisarOcupado(false);
}

void Transacao::Confirmar() {
    ExecutarNaConexao(conexao_, QStringLiteral("COMMIT"), {});
    confirmada_ = true;
}

qint64 Transacao::UltimoIdInserido() const {
    return sqlite3_last_insert_rowid(conexao_);
}

namespace {

// Which file the path names, so that one put in its place is told from the one open.
std::pair<quint64, quint64> IdArquivo(const QString& caminho) {
    struct stat dados {};
    if (stat(caminho.toUtf8().constData(), &dados) != 0) return {};
    return {dados.st_dev, dados.st_ino};
}

}  // namespace

ConexaoLote::ConexaoLote(BancoDados& banco) : banco_(banco) {
    banco_.lote_ = this;
}

ConexaoLote::~ConexaoLote() {
    banco_.lote_ = nullptr;
    comandos_.reset();
    FecharConexao{}(conexao_);
}

sqlite3* ConexaoLote::Conexao() {
    // Taken before opening: if the file is swapped in between, the older identity is kept and the
    // next call reopens.
    const std::pair<quint64, quint64> arquivo = IdArquivo(banco_.strConexao_);
    if (conexao_ && arquivo == arquivo_ && arquivo != std::pair<quint64, quint64>{})
        return conexao_;
    comandos_.reset();
    FecharConexao{}(conexao_);
    // Cleared before the opening, which may throw; otherwise the destructor would close the old
    // connection a second time.
    conexao_ = nullptr;
    conexao_ = AbrirConexao(banco_.strConexao_).release();
    comandos_ = std::make_unique<CacheComandos>();
    arquivo_ = arquivo;
    return conexao_;
}

}  // namespace panelora
