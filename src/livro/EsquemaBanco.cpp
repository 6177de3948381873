#include "livro/EsquemaBanco.h"

#include "livro/ConexaoSqlite.h"
#include "livro/DescricaoErroBanco.h"
#include "livro/ErroBanco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace panelora {
namespace {

// Text columns compare without regard to case through the program's own NOCASE. No index
// on a text column: one built under another NOCASE would read as corrupt.
constexpr const char16_t* kEsquema[] = {
    u"CREATE TABLE Receitas ("
    u" id_receitas INTEGER PRIMARY KEY AUTOINCREMENT,"
    u" Nome TEXT COLLATE NOCASE NOT NULL,"
    u" Data DATE NOT NULL,"
    u" Classificacao TEXT COLLATE NOCASE,"
    u" Modo TEXT COLLATE NOCASE NOT NULL,"
    u" Tipo NUMERIC DEFAULT 0,"
    u" Origem TEXT COLLATE NOCASE,"
    u" Porcoes NUMERIC NOT NULL,"
    u" Preparo TEXT COLLATE NOCASE,"
    u" Tipo_Calorias TEXT COLLATE NOCASE,"
    u" Calorias NUMERIC NOT NULL,"
    u" Observacao TEXT COLLATE NOCASE,"
    u" Figura TEXT COLLATE NOCASE)",
    u"CREATE TABLE Ingredientes ("
    u" id_ingredientes INTEGER PRIMARY KEY AUTOINCREMENT,"
    u" id_receitas INTEGER NOT NULL,"
    u" Ingrediente TEXT COLLATE NOCASE NOT NULL,"
    u" Quantidade TEXT COLLATE NOCASE,"
    u" Unidade TEXT COLLATE NOCASE)",
    u"CREATE INDEX Ingredientes_id_receitas ON Ingredientes (id_receitas)",
};

}  // namespace

void CriarBancoSeAusente(const QString& caminhoBanco) {
    const QFileInfo banco(caminhoBanco);
    // A file of no bytes holds no book (a copy cut short, a full disk): left there, every
    // start would fail for want of the tables.
    const bool vazio = banco.isFile() && banco.size() == 0;
    if (banco.exists() && !vazio) return;
    QDir().mkpath(banco.absolutePath());
    // Built beside the final name and renamed into place, so an interrupted first start
    // never leaves a book without its tables.
    const QString provisorio = caminhoBanco + QStringLiteral(".novo");
    QFile::remove(provisorio);
    try {
        ConexaoSqlite conexao = AbrirConexao(provisorio, true);
        ExecutarNaConexao(conexao.get(), QStringLiteral("BEGIN"), {});
        for (const char16_t* comando : kEsquema)
            ExecutarNaConexao(conexao.get(), QString::fromUtf16(comando), {});
        ExecutarNaConexao(conexao.get(), QStringLiteral("COMMIT"), {});
    } catch (const ErroBanco& erro) {
        // The provisional file means nothing to the user: the error names the book.
        throw ErroBanco(erro.numero(),
                        DescricaoErroBanco(erro.numero(), caminhoBanco)
                            .value_or(QString(erro.descricao()).replace(provisorio, caminhoBanco)));
    }
    if (vazio) {
        QFile::remove(caminhoBanco);  // rename does not replace a file
        // A journal beside a file of no bytes holds nothing of it; beside the new book the
        // engine would take it for the new book's own and roll it back into it.
        QFile::remove(caminhoBanco + QStringLiteral("-journal"));
    }
    if (!QFile::rename(provisorio, caminhoBanco)) {
        QFile::remove(provisorio);
        throw ErroBanco(SQLITE_CANTOPEN,
                        QStringLiteral("Não foi possível criar o arquivo ") + caminhoBanco);
    }
}

}  // namespace panelora
