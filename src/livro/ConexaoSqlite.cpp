/*
 * Runs single SQL statements on an SQLite connection and turns the engine's failures into
 * ErroBanco. Each of the three run functions goes through Preparar, which gets a compiled
 * statement from the cache or compiles one, checks the parameter count and binds the values; the
 * function then steps it to the end. A Comando holds the statement during the run, so an exception
 * at any point still finalizes it or returns it reset to its cache. A cache belongs to one
 * connection and has to be destroyed before that connection is closed.
 */
#include "livro/ConexaoSqlite.h"

#include "livro/DescricaoErroBanco.h"
#include "livro/ErroBanco.h"
#include "livro/FuncoesSql.h"

#include <QByteArray>
#include <QDate>

#include <sqlite3.h>

#include <string_view>
#include <utility>
#include <vector>

namespace panelora {
namespace {

// Another copy of the program writing to the same book is waited for, not reported.
constexpr int kEsperaBancoOcupadoMs = 30000;

// A statement for one run: finalized afterwards, or reset and left in its cache.
class Comando {
  public:
    Comando(sqlite3_stmt* comando, bool emCache) : comando_(comando), emCache_(emCache) {}
    // The source is left with null, so only one of the two objects finalizes or resets the
    // statement.
    Comando(Comando&& outro) noexcept
        : comando_(std::exchange(outro.comando_, nullptr)), emCache_(outro.emCache_) {}
    ~Comando() {
        if (!comando_) return;
        if (!emCache_) {
            sqlite3_finalize(comando_);
        } else {
            // The reset ends the statement's read and makes it fit for another run, but keeps the
            // bound values; clearing them frees their copies, which may be large pictures or
            // texts.
            sqlite3_reset(comando_);
            sqlite3_clear_bindings(comando_);
        }
    }
    Comando(const Comando&) = delete;
    Comando& operator=(const Comando&) = delete;
    Comando& operator=(Comando&&) = delete;

    sqlite3_stmt* get() const { return comando_; }

  private:
    sqlite3_stmt* comando_;
    bool emCache_;
};

// `indice` counts from 1, as SQLite does. An empty variant is stored as NULL, whereas a variant
// holding an empty or null QString goes through the default case and is stored as empty text.
void Vincular(sqlite3* conexao, sqlite3_stmt* comando, int indice, const QVariant& valor) {
    int rc = SQLITE_OK;
    if (valor.isNull()) {
        rc = sqlite3_bind_null(comando, indice);
    } else {
        switch (valor.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Long:
            case QMetaType::LongLong:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(comando, indice, valor.toLongLong());
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(comando, indice, valor.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray bytes = valor.toByteArray();
                // SQLITE_TRANSIENT makes the engine copy the bytes: the local buffer is gone by
                // the time the statement is stepped.
                rc = sqlite3_bind_blob64(comando, indice, bytes.constData(),
                                         static_cast<sqlite3_uint64>(bytes.size()),
                                         SQLITE_TRANSIENT);
                break;
            }
            default: {
                // Dates are stored as ISO text, 5 March 2024 as "2024-03-05", so that comparing
                // the texts also compares the dates.
                const QByteArray texto = valor.typeId() == QMetaType::QDate
                                             ? valor.toDate().toString(Qt::ISODate).toUtf8()
                                             : valor.toString().toUtf8();
                rc = sqlite3_bind_text64(comando, indice, texto.constData(),
                                         static_cast<sqlite3_uint64>(texto.size()),
                                         SQLITE_TRANSIENT, SQLITE_UTF8);
            }
        }
    }
    if (rc != SQLITE_OK) LancarErro(conexao);
}

QVariant LerColuna(sqlite3_stmt* comando, int coluna) {
    switch (sqlite3_column_type(comando, coluna)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qlonglong>(sqlite3_column_int64(comando, coluna)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(comando, coluna));
        case SQLITE_TEXT:
            return QVariant(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(comando, coluna)),
                sqlite3_column_bytes(comando, coluna)));
        case SQLITE_BLOB:
            return QVariant(
                QByteArray(static_cast<const char*>(sqlite3_column_blob(comando, coluna)),
                           sqlite3_column_bytes(comando, coluna)));
        // NULL becomes an empty variant, which Vincular would bind as NULL again.
        default:
            return {};
    }
}

// One statement compiled; a second statement in the text is refused.
sqlite3_stmt* Compilar(sqlite3* conexao, const QString& sql) {
    const QByteArray texto = sql.toUtf8();
    sqlite3_stmt* bruto = nullptr;
    const char* resto = nullptr;
    if (sqlite3_prepare_v2(conexao, texto.constData(), static_cast<int>(texto.size()), &bruto,
                           &resto) != SQLITE_OK)
        LancarErro(conexao);
    // Blank text or a lone comment compiles without error to no statement at all.
    if (!bruto) throw ErroBanco(SQLITE_MISUSE, QStringLiteral("Comando SQL vazio."));
    // `resto` points just past the first statement and its semicolon. "SELECT 1;" leaves nothing
    // and "SELECT 1;;" leaves ";", both accepted; "SELECT 1; SELECT 2" is refused, and so is a
    // comment after the semicolon.
    if (!QByteArray(resto).trimmed().isEmpty() && QByteArray(resto).trimmed() != ";") {
        sqlite3_finalize(bruto);
        throw ErroBanco(SQLITE_ERROR, QStringLiteral("Mais de um comando SQL no mesmo texto."));
    }
    return bruto;
}

// The cache's statement for `sql`, compiled and kept on its first use. One still running (a
// query read inside the reading of the same query) is not taken twice: that run gets its own.
Comando Obter(sqlite3* conexao, const QString& sql, CacheComandos* cache) {
    if (!cache) return {Compilar(conexao, sql), false};
    sqlite3_stmt* guardado = cache->Procurar(sql);
    if (guardado && sqlite3_stmt_busy(guardado)) return {Compilar(conexao, sql), false};
    if (!guardado) {
        guardado = Compilar(conexao, sql);
        cache->Guardar(sql, guardado);
    }
    return {guardado, true};
}

// The statement for `sql`, its parameters bound.
Comando Preparar(sqlite3* conexao, const QString& sql, const Parametros& parametros,
                 CacheComandos* cache) {
    // Held by a Comando before the checks below, so a wrong count or a failed bind still releases
    // the statement.
    Comando comando = Obter(conexao, sql, cache);
    // SQLite would silently read an unbound parameter as NULL; two "?" with one value must fail
    // instead.
    if (parametros.size() != sqlite3_bind_parameter_count(comando.get()))
        throw ErroBanco(SQLITE_RANGE, QStringLiteral("Número de parâmetros incorreto."));
    for (int i = 0; i < parametros.size(); ++i)
        Vincular(conexao, comando.get(), i + 1, parametros[i]);
    return comando;
}

}  // namespace

CacheComandos::~CacheComandos() {
    for (sqlite3_stmt* comando : std::as_const(comandos_)) sqlite3_finalize(comando);
}

sqlite3_stmt* CacheComandos::Procurar(const QString& sql) const {
    return comandos_.value(sql, nullptr);
}

// Inserting over an existing key would lose the earlier statement without finalizing it; Obter
// calls this only after Procurar found none.
void CacheComandos::Guardar(const QString& sql, sqlite3_stmt* comando) {
    comandos_.insert(sql, comando);
}

void FecharConexao::operator()(sqlite3* conexao) const {
    // Does nothing on null. With statements still unfinalized, the connection would linger until
    // the last of them is finalized.
    sqlite3_close_v2(conexao);
}

void LancarErro(sqlite3* conexao) {
    // The engine keeps only its latest error, so this must be called right after the failing call,
    // before another one on the same connection replaces it.
    const int numero = sqlite3_extended_errcode(conexao);
    const QString caminho = QString::fromUtf8(sqlite3_db_filename(conexao, "main"));
    throw ErroBanco(
        numero,
        DescricaoErroBanco(numero, caminho).value_or(QString::fromUtf8(sqlite3_errmsg(conexao))));
}

ConexaoSqlite AbrirConexao(const QString& caminho, bool criar) {
    sqlite3* bruto = nullptr;
    // A connection stays on the thread that opened it, so its calls skip the engine's lock.
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (criar ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(caminho.toUtf8().constData(), &bruto, flags, nullptr);
    // A failed opening usually still returns a handle that has to be closed, so it is owned before
    // the result is examined. The handle is null only when memory for it ran out, and then `rc` is
    // the sole error number.
    ConexaoSqlite conexao(bruto);
    if (rc != SQLITE_OK) {
        const int numero = bruto ? sqlite3_extended_errcode(bruto) : rc;
        throw ErroBanco(numero, DescricaoErroBanco(numero, caminho)
                                    .value_or(QString::fromUtf8(sqlite3_errstr(rc)) +
                                              QStringLiteral(": ") + caminho));
    }
    sqlite3_busy_timeout(bruto, kEsperaBancoOcupadoMs);
    sqlite3_extended_result_codes(bruto, 1);
    RegistrarFuncoesSql(bruto);
    return conexao;
}

Recordset ConsultarNaConexao(sqlite3* conexao, const QString& sql, const Parametros& parametros,
                             CacheComandos* cache) {
    const Comando comando = Preparar(conexao, sql, parametros, cache);
    const int colunas = sqlite3_column_count(comando.get());
    QStringList nomes;
    // Read apart from the rows, so a query that finds nothing still gives a Recordset with its
    // column names.
    for (int c = 0; c < colunas; ++c)
        nomes << QString::fromUtf8(sqlite3_column_name(comando.get(), c));
    std::vector<Recordset::Linha> linhas;
    int rc;
    while ((rc = sqlite3_step(comando.get())) == SQLITE_ROW) {
        Recordset::Linha linha;
        linha.reserve(static_cast<size_t>(colunas));
        for (int c = 0; c < colunas; ++c) linha.push_back(LerColuna(comando.get(), c));
        linhas.push_back(std::move(linha));
    }
    if (rc != SQLITE_DONE) LancarErro(conexao);
    return Recordset(std::move(nomes), std::move(linhas));
}

qint64 PercorrerNaConexao(sqlite3* conexao, const QString& sql, const Parametros& parametros,
                          const LeitorLinhas& leitor, CacheComandos* cache) {
    const Comando comando = Preparar(conexao, sql, parametros, cache);
    // One vector serves all rows; its views point into the engine's memory, which the next step
    // overwrites.
    std::vector<std::string_view> colunas(static_cast<size_t>(sqlite3_column_count(comando.get())));
    qint64 linhas = 0;
    int rc;
    while ((rc = sqlite3_step(comando.get())) == SQLITE_ROW) {
        for (int c = 0; c < static_cast<int>(colunas.size()); ++c) {
            // The engine's own text, converted only when the column holds another type.
            const auto* texto =
                reinterpret_cast<const char*>(sqlite3_column_text(comando.get(), c));
            // The length is asked for after the text, since the conversion decides it: the integer
            // 42 arrives as "42", length 2.
            colunas[c] =
                texto ? std::string_view(
                            texto, static_cast<size_t>(sqlite3_column_bytes(comando.get(), c)))
                      : std::string_view();
        }
        // The query is still running here. If `leitor` runs the same SQL on this connection, Obter
        // compiles a separate statement for it; if it throws, the walk stops and `comando` is
        // released.
        leitor(colunas);
        ++linhas;
    }
    if (rc != SQLITE_DONE) LancarErro(conexao);
    return linhas;
}

int ExecutarNaConexao(sqlite3* conexao, const QString& sql, const Parametros& parametros,
                      CacheComandos* cache) {
    const Comando comando = Preparar(conexao, sql, parametros, cache);
    int rc;
    // Rows a statement returns are dropped, but it is stepped to the end so that all its work is
    // done.
    while ((rc = sqlite3_step(comando.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) LancarErro(conexao);
    // Counts the rows changed directly by the latest INSERT, UPDATE or DELETE, not those touched
    // by triggers or foreign key actions; an UPDATE that matches nothing gives 0.
    return sqlite3_changes(conexao);
}

}  // namespace panelora
