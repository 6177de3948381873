#pragma once

#include "livro/BancoDados.h"

#include <QHash>
#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace panelora {

struct FecharConexao {
    void operator()(sqlite3* conexao) const;
};
using ConexaoSqlite = std::unique_ptr<sqlite3, FecharConexao>;

// Opens an existing book file, ready for the program's SQL; a missing file is an error.
ConexaoSqlite AbrirConexao(const QString& caminho, bool criar = false);

[[noreturn]] void LancarErro(sqlite3* conexao);

// The statements a connection keeps compiled while it lives, one per SQL text: a
// transaction runs the same few thousands of times, and compiling costs more than running.
class CacheComandos {
  public:
    CacheComandos() = default;
    ~CacheComandos();
    CacheComandos(const CacheComandos&) = delete;
    CacheComandos& operator=(const CacheComandos&) = delete;

    // The statement kept for `sql`, or null; an idle one, since it is reset after each use.
    sqlite3_stmt* Procurar(const QString& sql) const;
    // Keeps `comando` for `sql`; the cache finalizes it.
    void Guardar(const QString& sql, sqlite3_stmt* comando);

  private:
    QHash<QString, sqlite3_stmt*> comandos_;
};

// Each runs one statement on the connection. With a cache, the statement is taken from it
// and kept there; without, it is compiled and finalized.
Recordset ConsultarNaConexao(sqlite3* conexao, const QString& sql, const Parametros& parametros,
                             CacheComandos* cache = nullptr);
qint64 PercorrerNaConexao(sqlite3* conexao, const QString& sql, const Parametros& parametros,
                          const LeitorLinhas& leitor, CacheComandos* cache = nullptr);
int ExecutarNaConexao(sqlite3* conexao, const QString& sql, const Parametros& parametros,
                      CacheComandos* cache = nullptr);

}  // namespace panelora
