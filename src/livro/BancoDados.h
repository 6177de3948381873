#pragma once

#include "livro/Recordset.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <utility>

struct sqlite3;

namespace panelora {

class CacheComandos;
class ConexaoLote;

using Parametros = QVariantList;

// One row as BancoDados::Percorrer hands it: each column as UTF-8 text, NULL as empty, valid
// only until the callback returns.
using LinhaUtf8 = std::span<const std::string_view>;
using LeitorLinhas = std::function<void(LinhaUtf8)>;

// The recipe book's database routines. Every call opens and closes its own connection,
// so between actions the file is closed and can be copied or replaced; inside a
// Transacao the calls share that scope's connection instead. Values typed by the user
// travel as bound parameters ("?"), never inside the SQL text. Failures throw ErroBanco.
class BancoDados {
  public:
    // Told true before and false after each call, or around a whole transaction
    // (hourglass, pending events). A failing call leaves it "busy": the caller's error
    // handler restores the pointer.
    using AvisoOcupado = std::function<void(bool ocupado)>;

    explicit BancoDados(QString strConexao, AvisoOcupado avisoOcupado = {});
    BancoDados(const BancoDados&) = delete;
    BancoDados& operator=(const BancoDados&) = delete;

    // The path of the book file the connections open.
    const QString& strConexao() const { return strConexao_; }

    Recordset AbrirRecordset(const QString& sql, const Parametros& parametros = {});
    // Hands each row to `leitor` as the query reads it and keeps none: a whole table's values
    // without a Recordset's copy of them. The number of rows read.
    qint64 Percorrer(const QString& sql, const Parametros& parametros, const LeitorLinhas& leitor);
    // The number of rows the statement changed.
    int ExecutarSQL(const QString& sql, const Parametros& parametros = {});

  private:
    friend class Transacao;
    friend class ConexaoLote;

    template <typename Acao>
    auto ComConexao(Acao&& acao);
    void AvisarOcupado(bool ocupado) const;

    QString strConexao_;
    AvisoOcupado avisoOcupado_;
    sqlite3* conexaoTransacao_ = nullptr;
    CacheComandos* comandosTransacao_ = nullptr;
    ConexaoLote* lote_ = nullptr;
};

// A scope in which the calls on one BancoDados form a single transaction: committed by
// Confirmar(), rolled back when the scope ends without it. The connection closes with
// the scope either way, unless a ConexaoLote lends it.
class Transacao {
  public:
    explicit Transacao(BancoDados& banco);
    ~Transacao();
    Transacao(const Transacao&) = delete;
    Transacao& operator=(const Transacao&) = delete;

    void Confirmar();
    // Row id of the last insert made in this scope.
    qint64 UltimoIdInserido() const;

  private:
    BancoDados& banco_;
    sqlite3* conexao_;
    std::unique_ptr<CacheComandos> comandos_;  // none on a connection a ConexaoLote lends
    bool confirmada_ = false;
};

// While it lives, the calls and transactions on a BancoDados (begun outside any transaction)
// share one connection and its compiled statements, so a batch of many small transactions
// (an import of many pages, one transaction each) opens the book and reads its schema once.
// No lock is held between the transactions, and a book file replaced meanwhile (a restore)
// is opened anew before the next call.
class ConexaoLote {
  public:
    explicit ConexaoLote(BancoDados& banco);
    ~ConexaoLote();
    ConexaoLote(const ConexaoLote&) = delete;
    ConexaoLote& operator=(const ConexaoLote&) = delete;

  private:
    friend class BancoDados;
    friend class Transacao;
    // The connection to the file the book's path names now.
    sqlite3* Conexao();

    BancoDados& banco_;
    sqlite3* conexao_ = nullptr;
    std::unique_ptr<CacheComandos> comandos_;
    std::pair<quint64, quint64> arquivo_{};  // device and inode of the open file
};

}  // namespace panelora
