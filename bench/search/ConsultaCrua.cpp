/*
 * Times a piece of our work against a reference, and supplies one such reference: a query run
 * straight through the SQLite C API. The query binds its parameters, copies each row found into
 * memory and gives back only the row count. The comparison runs both sides in turn, keeps the best
 * time of each, checks that their counts agree and then prints the ratio.
 */
#include "ConsultaCrua.h"

#include "support/Medicao.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace panelora::bench {
namespace {

using Valor = std::variant<std::monostate, sqlite3_int64, double, std::string>;

// Only doubles keep their type; other values go in as UTF-8 text, so an integer 5 is bound as "5".
// SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the local buffer is gone
// on return.
void Vincular(sqlite3_stmt* comando, int indice, const QVariant& valor) {
    if (valor.typeId() == QMetaType::Double) {
        sqlite3_bind_double(comando, indice, valor.toDouble());
        return;
    }
    const QByteArray texto = valor.toString().toUtf8();
    sqlite3_bind_text(comando, indice, texto.constData(), static_cast<int>(texto.size()),
                      SQLITE_TRANSIENT);
}

// Reads a column by the type stored in that row, not the declared one. Text is copied because
// SQLite's pointer doesn't last past the next step; blobs also take the default branch.
Valor LerValor(sqlite3_stmt* comando, int coluna) {
    switch (sqlite3_column_type(comando, coluna)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int64(comando, coluna);
        case SQLITE_FLOAT:
            return sqlite3_column_double(comando, coluna);
        case SQLITE_NULL:
            return {};
        default:
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(comando, coluna)),
                               static_cast<size_t>(sqlite3_column_bytes(comando, coluna)));
    }
}

}  // namespace

size_t ConsultaCrua(const QString& caminho, const QString& sqlConsulta,
                    const Parametros& parametros) {
    sqlite3* banco = nullptr;
    if (sqlite3_open_v2(caminho.toUtf8().constData(), &banco, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        Falhar("cannot open the book");
    sqlite3_stmt* comando = nullptr;
    const QByteArray sql = sqlConsulta.toUtf8();
    if (sqlite3_prepare_v2(banco, sql.constData(), -1, &comando, nullptr) != SQLITE_OK)
        Falhar(sqlite3_errmsg(banco));
    // SQLite numbers parameters from 1 and the list from 0, hence the shift.
    for (int i = 0; i < parametros.size(); ++i) Vincular(comando, i + 1, parametros[i]);
    // Rows are kept until the end, so the reference also pays for storing what it reads.
    std::vector<std::vector<Valor>> linhas;
    const int colunas = sqlite3_column_count(comando);
    while (sqlite3_step(comando) == SQLITE_ROW) {
        std::vector<Valor>& linha = linhas.emplace_back();
        linha.reserve(static_cast<size_t>(colunas));
        for (int c = 0; c < colunas; ++c) linha.push_back(LerValor(comando, c));
    }
    sqlite3_finalize(comando);
    sqlite3_close(banco);
    return linhas.size();
}

void CompararLados(const char* nome, const std::function<size_t()>& nosso,
                   const std::function<size_t()>& referencia, double meta, int rodadas) {
    // Each round overwrites these counts, so the check after the loop compares those of the last
    // round.
    size_t nossas = 0;
    size_t delas = 0;
    double tempoNosso = std::numeric_limits<double>::max();
    double tempoReferencia = tempoNosso;
    for (int rodada = 0; rodada < rodadas; ++rodada) {
        tempoNosso = std::min(tempoNosso, MelhorTempo([&] { nossas = nosso(); }, 1));
        tempoReferencia = std::min(tempoReferencia, MelhorTempo([&] { delas = referencia(); }, 1));
    }
    // A ratio means little if the sides did different work, so a mismatch ends the run before
    // anything is printed.
    if (nossas != delas) Falhar("the two sides found different rows");
    std::printf("# %s: %zu found, ours %.2f ms, reference %.2f ms\n", nome, nossas,
                tempoNosso * 1000, tempoReferencia * 1000);
    ImprimirRazao(nome, tempoNosso, tempoReferencia, meta);
}

}  // namespace panelora::bench
