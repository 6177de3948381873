#pragma once

#include "core/BancoDados.h"

#include <QString>

#include <memory>

struct sqlite3;

namespace panelora {

struct FecharConexao {
    void operator()(sqlite3* conexao) const;
};
using ConexaoSqlite = std::unique_ptr<sqlite3, FecharConexao>;

// Opens an existing book file, ready for the program's SQL; a missing file is an error.
ConexaoSqlite AbrirConexao(const QString& caminho, bool criar = false);

[[noreturn]] void LancarErro(sqlite3* conexao);

Recordset ConsultarNaConexao(sqlite3* conexao, const QString& sql, const Parametros& parametros);
qint64 PercorrerNaConexao(sqlite3* conexao, const QString& sql, const Parametros& parametros,
                          const LeitorLinhas& leitor);
int ExecutarNaConexao(sqlite3* conexao, const QString& sql, const Parametros& parametros);

}  // namespace panelora
