#include "livro/FuncoesSql.h"

#include "livro/DataCurta.h"
#include "livro/ListasLivro.h"
#include "livro/TextoSemCaixa.h"

#include <QList>
#include <QString>

#include <sqlite3.h>

#include <memory>
#include <new>
#include <string_view>

namespace panelora {
namespace {

std::string_view Texto(sqlite3_value* valor) {
    // The text is asked for before its length: that call may convert the value to UTF-8, and the
    // byte count is then that of the converted text. The view points into SQLite's value, so it
    // must not outlive the callback.
    const auto* dados = reinterpret_cast<const char*>(sqlite3_value_text(valor));
    return {dados ? dados : "", static_cast<size_t>(sqlite3_value_bytes(valor))};
}

QString TextoQt(sqlite3_value* valor) {
    const std::string_view t = Texto(valor);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

void ResultadoTexto(sqlite3_context* contexto, const QString& texto) {
    const QByteArray utf8 = texto.toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, since `utf8` is gone when this returns.
    sqlite3_result_text(contexto, utf8.constData(), static_cast<int>(utf8.size()),
                        SQLITE_TRANSIENT);
}

bool AlgumNulo(int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
    return false;
}

void FuncaoUcase(sqlite3_context* contexto, int argc, sqlite3_value** argv) {
    if (AlgumNulo(argc, argv)) return sqlite3_result_null(contexto);
    ResultadoTexto(contexto, TextoQt(argv[0]).toUpper());
}

void FuncaoCdate(sqlite3_context* contexto, int argc, sqlite3_value** argv) {
    if (AlgumNulo(argc, argv)) return sqlite3_result_null(contexto);
    const QDate data = LerDataCurta(TextoQt(argv[0]));
    if (!data.isValid()) return sqlite3_result_error(contexto, "Tipo de dados incompatível", -1);
    // ISO text sorts in date order, so the results can be compared as plain text.
    ResultadoTexto(contexto, data.toString(Qt::ISODate));
}

void FuncaoLike(sqlite3_context* contexto, int argc, sqlite3_value** argv) {
    if (AlgumNulo(argc, argv)) return sqlite3_result_null(contexto);
    // Zero stands for no escape character, as in the two-argument form.
    char32_t escape = 0;
    if (argc == 3) {
        const std::string_view texto = Texto(argv[2]);
        // Read once per row: the usual one-byte escape needs no conversion.
        if (texto.size() == 1 && static_cast<unsigned char>(texto[0]) < 0x80) {
            escape = static_cast<unsigned char>(texto[0]);
        } else {
            // Counted in code points, so a character outside the basic plane is one and not two;
            // an empty ESCAPE counts zero and is refused.
            const QList<uint> caracteres = TextoQt(argv[2]).toUcs4();
            if (caracteres.size() != 1)
                return sqlite3_result_error(contexto,
                                            "ESCAPE expression must be a single character", -1);
            escape = caracteres.front();
        }
    }
    // Not compared with the kept pattern below: it is fixed for each registered function, and
    // SQLite keeps auxiliary data only for a constant argument.
    const bool semAcentos = sqlite3_user_data(contexto) != nullptr;
    // like(X, Y) is "Y LIKE X": the pattern comes first. It stays the same for every row of
    // a query, so it is folded once and kept with the statement.
    if (const auto* padrao = static_cast<const PadraoLike*>(sqlite3_get_auxdata(contexto, 0));
        padrao && padrao->Escape() == escape)
        return sqlite3_result_int(contexto, padrao->Corresponde(Texto(argv[1])) ? 1 : 0);
    auto novo = std::make_unique<PadraoLike>(Texto(argv[0]), escape, semAcentos);
    sqlite3_result_int(contexto, novo->Corresponde(Texto(argv[1])) ? 1 : 0);
    // Last: SQLite may destroy the pattern before this returns.
    sqlite3_set_auxdata(contexto, 0, novo.release(),
                        [](void* padrao) { delete static_cast<PadraoLike*>(padrao); });
}

int ColacaoSemCaixa(void*, int n1, const void* s1, int n2, const void* s2) {
    return CompararSemCaixa(
        std::string_view(static_cast<const char*>(s1), static_cast<size_t>(n1)),
        std::string_view(static_cast<const char*>(s2), static_cast<size_t>(n2)));
}

int ColacaoSemAcentos(void*, int n1, const void* s1, int n2, const void* s2) {
    return CompararSemAcentos(
        std::string_view(static_cast<const char*>(s1), static_cast<size_t>(n1)),
        std::string_view(static_cast<const char*>(s2), static_cast<size_t>(n2)));
}

// contar_valores(x): every distinct non-empty x with its times, as ContagemUtf8::EmBytes
// writes them. The engine runs the whole scan with no call back per row.
void PassoContarValores(sqlite3_context* contexto, int, sqlite3_value** argv) {
    auto* contagem =
        static_cast<ContagemUtf8**>(sqlite3_aggregate_context(contexto, sizeof(ContagemUtf8*)));
    if (!contagem) return sqlite3_result_error_nomem(contexto);
    try {
        if (!*contagem) *contagem = new ContagemUtf8;
        (*contagem)->Adicionar(Texto(argv[0]));
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(contexto);
    }
}

// Also called when the statement ends early, so the count is always freed.
void FimContarValores(sqlite3_context* contexto) {
    auto* lugar = static_cast<ContagemUtf8**>(sqlite3_aggregate_context(contexto, 0));
    const std::unique_ptr<ContagemUtf8> contagem(lugar ? *lugar : nullptr);
    try {
        const QByteArray bytes = contagem ? contagem->EmBytes() : QByteArray();
        sqlite3_result_blob64(contexto, bytes.constData(),
                              static_cast<sqlite3_uint64>(bytes.size()), SQLITE_TRANSIENT);
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(contexto);
    }
}

}  // namespace

void RegistrarFuncoesSql(sqlite3* conexao) {
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(conexao, "UCASE", 1, kFlags, nullptr, FuncaoUcase, nullptr, nullptr);
    sqlite3_create_function(conexao, "CDATE", 1, kFlags, nullptr, FuncaoCdate, nullptr, nullptr);
    sqlite3_create_function(conexao, "like", 2, kFlags, nullptr, FuncaoLike, nullptr, nullptr);
    sqlite3_create_function(conexao, "like", 3, kFlags, nullptr, FuncaoLike, nullptr, nullptr);
    // Its user data marks it: a cook's search finds "Açúcar" when typing "acucar".
    static int semAcentos = 1;
    sqlite3_create_function(conexao, "like_sem_acento", 3, kFlags, &semAcentos, FuncaoLike, nullptr,
                            nullptr);
    sqlite3_create_function(conexao, "contar_valores", 1, SQLITE_UTF8, nullptr, nullptr,
                            PassoContarValores, FimContarValores);
    sqlite3_create_collation(conexao, "NOCASE", SQLITE_UTF8, nullptr, ColacaoSemCaixa);
    // For a search's comparisons only: no column is declared with it.
    sqlite3_create_collation(conexao, "SEM_ACENTO", SQLITE_UTF8, nullptr, ColacaoSemAcentos);
}

}  // namespace panelora
