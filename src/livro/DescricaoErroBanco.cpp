/*
 * Looks up an engine result code in a small table of Portuguese texts and adds the book's path; a
 * code outside the table gives no text, which leaves the wording to the caller.
 */
#include "livro/DescricaoErroBanco.h"

#include <sqlite3.h>

namespace panelora {
namespace {

struct Descricao {
    int codigo;
    const char16_t* texto;
};

// By primary code: the extended ones only say more of the same cause.
constexpr Descricao kDescricoes[] = {
    {SQLITE_BUSY, u"O banco de dados está em uso por outro programa"},
    {SQLITE_LOCKED, u"O banco de dados está em uso por outro programa"},
    {SQLITE_READONLY, u"O banco de dados é somente para leitura"},
    {SQLITE_CORRUPT, u"O banco de dados está danificado"},
    {SQLITE_FULL, u"Não há espaço em disco para gravar o banco de dados"},
    {SQLITE_CANTOPEN, u"Não foi possível abrir o banco de dados"},
    {SQLITE_NOTADB, u"O arquivo não é um banco de dados"},
};

}  // namespace

std::optional<QString> DescricaoErroBanco(int numero, const QString& caminho) {
    for (const Descricao& descricao : kDescricoes) {
        // The low byte of an extended code is its primary code: 517 (a busy snapshot) is 2 * 256 +
        // 5, and 5 is SQLITE_BUSY.
        if (descricao.codigo == (numero & 0xff))
            return QString::fromUtf16(descricao.texto) + QStringLiteral(": ") + caminho;
    }
    return std::nullopt;
}

}  // namespace panelora
