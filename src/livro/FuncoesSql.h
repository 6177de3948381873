#pragma once

struct sqlite3;

namespace panelora {

// Gives a connection the SQL the program's statements rely on: CDATE (a date typed in the
// user's short format, stored as an ISO date), UCASE, and a NOCASE collation and like()
// that ignore case for accented letters too; contar_valores, the aggregate that counts a
// column's distinct values for the editor's and the search's lists.
void RegistrarFuncoesSql(sqlite3* conexao);

}  // namespace panelora
