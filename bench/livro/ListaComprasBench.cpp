// The shopping list of 500 recipes of 10 lines each, read from the book and merged, beside
// reading the same ingredient rows with the bare SQLite C API: what reading the lines as a
// cook wrote them and adding them up costs over fetching them.
#include "livro/BancoDados.h"
#include "livro/EsquemaBanco.h"
#include "livro/ListaCompras.h"
#include "livro/LivroReceitas.h"
#include "support/Medicao.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// 500 recipes of 10 lines make the 5,000 rows that main checks for at the end.
constexpr int kReceitas = 500;
constexpr int kLinhasPorReceita = 10;
constexpr double kMeta = 2;
constexpr int kRodadas = 15;
// Each line draws a variant from 0 to 19. With the 16 lines of the table that allows at most 320
// different ingredient texts, so 5,000 rows are bound to repeat many of them.
constexpr unsigned kVariantes = 20;

// An empty string stands for a field the cook left out; Texto stores it as NULL. The pointers are
// to literals, which Texto relies on as well.
struct Linha {
    const char* quantidade;
    const char* unidade;
    const char* ingrediente;
};

// Lines in the shapes cooks write, so every reading path and every merge is taken.
const Linha kLinhas[] = {
    {"2", "xícaras (chá) de", "farinha de trigo"},
    {"500", "g de", "Farinha de Trigo"},
    {"1 e 1/2", "colher (sopa) de", "manteiga"},
    {"3", "", "ovos"},
    {"", "", "sal a gosto"},
    {"meia", "xícara de", "óleo"},
    {"2 a 3", "dentes de", "alho"},
    {"1", "lata de", "leite condensado (395 g)"},
    {"200", "ml de", "leite"},
    {"1", "kg de", "batata"},
    {"½", "xícara de", "Açúcar"},
    {"1", "colher (chá) de", "fermento em pó"},
    {"2", "", "Cebolas picadas"},
    {"", "", "óleo para fritar"},
    {"1", "maço de", "salsinha"},
    {"4", "colheres (sopa) de", "açúcar"},
};

// Runs a statement without rows; an error stops the program with SQLite's message.
void Executar(sqlite3* banco, const char* sql) {
    if (sqlite3_exec(banco, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        panelora::bench::Falhar(sqlite3_errmsg(banco));
}

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must stay alive and
// unchanged while it is bound. The literals of kLinhas do; a temporary string would not, which is
// why the built names below are bound with SQLITE_TRANSIENT.
void Texto(sqlite3_stmt* comando, int indice, const char* texto) {
    if (*texto)
        sqlite3_bind_text(comando, indice, texto, -1, SQLITE_STATIC);
    else
        sqlite3_bind_null(comando, indice);
}

void GravarLivro(const QString& caminho) {
    // Creates the tables first; the bare connection opened next only inserts into them.
    panelora::CriarBancoSeAusente(caminho);
    sqlite3* banco = nullptr;
    if (sqlite3_open(caminho.toUtf8().constData(), &banco) != SQLITE_OK)
        panelora::bench::Falhar("cannot open the book");
    // A single transaction for all the rows, so the setup does not pay for a commit per insert.
    Executar(banco, "BEGIN");
    sqlite3_stmt* receita = nullptr;
    sqlite3_stmt* linha = nullptr;
    sqlite3_prepare_v2(banco,
                       "Insert Into Receitas (id_receitas, Nome, Data, Modo, Porcoes, Calorias) "
                       "Values (?, ?, '2005-06-01', 'Misture.', 4, 0)",
                       -1, &receita, nullptr);
    sqlite3_prepare_v2(banco,
                       "Insert Into Ingredientes (id_receitas, Quantidade, Unidade, Ingrediente) "
                       "Values (?, ?, ?, ?)",
                       -1, &linha, nullptr);
    // With a fixed seed the book has the same lines in each run, and so the same merging work.
    std::mt19937 gerador(2005);
    for (int id = 1; id <= kReceitas; ++id) {
        const std::string nome = "Receita " + std::to_string(id);
        // Ids are given explicitly, 1 to kReceitas, because main asks for exactly those.
        sqlite3_bind_int(receita, 1, id);
        sqlite3_bind_text(receita, 2, nome.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(receita) != SQLITE_DONE) panelora::bench::Falhar(sqlite3_errmsg(banco));
        sqlite3_reset(receita);
        for (int i = 0; i < kLinhasPorReceita; ++i) {
            const Linha& escolhida = kLinhas[gerador() % std::size(kLinhas)];
            sqlite3_bind_int(linha, 1, id);
            Texto(linha, 2, escolhida.quantidade);
            Texto(linha, 3, escolhida.unidade);
            // A few hundred names, as a book has: "alho", "alho 3"...
            const auto variante = static_cast<unsigned>(gerador() % kVariantes);
            std::string ingrediente = escolhida.ingrediente;
            if (variante != 0) ingrediente.append(" ").append(std::to_string(variante));
            sqlite3_bind_text(linha, 4, ingrediente.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(linha) != SQLITE_DONE) panelora::bench::Falhar(sqlite3_errmsg(banco));
            sqlite3_reset(linha);
        }
    }
    // Both statements are finalized before the close, which would be refused while one is open.
    sqlite3_finalize(receita);
    sqlite3_finalize(linha);
    Executar(banco, "COMMIT");
    sqlite3_close(banco);
}

std::string Coluna(sqlite3_stmt* comando, int coluna) {
    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(comando, coluna));
    // The text is fetched before its byte count, the order SQLite asks for, so the count belongs
    // to the UTF-8 form. A NULL column becomes an empty string.
    return texto ? std::string(texto, static_cast<size_t>(sqlite3_column_bytes(comando, coluna)))
                 : std::string();
}

// The reference: each recipe's lines, in their order, copied out of one connection.
size_t LinhasCruas(const QString& caminho, const std::vector<qint64>& ids) {
    sqlite3* banco = nullptr;
    // Without the CREATE flag a wrong path is an error here, instead of a new empty database that
    // would read as zero lines very quickly.
    if (sqlite3_open_v2(caminho.toUtf8().constData(), &banco, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        panelora::bench::Falhar("cannot open the book");
    sqlite3_stmt* comando = nullptr;
    sqlite3_prepare_v2(banco,
                       "Select Quantidade, Unidade, Ingrediente from Ingredientes "
                       "Where id_receitas = ? Order By id_ingredientes",
                       -1, &comando, nullptr);
    std::vector<std::string> linhas;
    // One prepared statement serves all the ids, so the query is parsed once per call.
    for (qint64 id : ids) {
        sqlite3_bind_int64(comando, 1, id);
        // Each row is copied into a string of its own, so the reference pays for taking the text
        // out and not just for stepping over rows.
        while (sqlite3_step(comando) == SQLITE_ROW)
            linhas.push_back(Coluna(comando, 0) + ' ' + Coluna(comando, 1) + ' ' +
                             Coluna(comando, 2));
        // The statement has to be reset before the next id is bound.
        sqlite3_reset(comando);
    }
    sqlite3_finalize(comando);
    sqlite3_close(banco);
    return linhas.size();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("dadosr.lst"));
    GravarLivro(caminho);
    panelora::BancoDados banco(caminho);
    // QTemporaryDir::path has no closing slash, so it is added for the folder the book receives.
    panelora::LivroReceitas livro(banco, pasta.path() + u'/');
    std::vector<qint64> ids(kReceitas);
    // The ids GravarLivro wrote: position 0 holds 1 and position 499 holds 500.
    for (int i = 0; i < kReceitas; ++i) ids[static_cast<size_t>(i)] = i + 1;

    // Both counts are set by the lambdas on each round and checked after the last, which also
    // keeps the timed results in use.
    size_t itens = 0;
    size_t linhas = 0;
    // The recipes are read from the book again on each call, so our time includes the reading as
    // well as the merging.
    const auto montar = [&] {
        std::vector<panelora::ReceitaComprada> receitas;
        for (std::optional<panelora::Receita>& receita : livro.LerReceitas(ids))
            receitas.push_back({std::move(*receita), 1.5});
        itens = panelora::MontarListaCompras(receitas).itens.size();
    };
    const auto lerCru = [&] { linhas = LinhasCruas(caminho, ids); };
    // Rounds alternate between the two sides, so a busy machine slows both alike.
    double nosso = std::numeric_limits<double>::max();
    double referencia = nosso;
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        nosso = std::min(nosso, panelora::bench::MelhorTempo(montar, 1));
        referencia = std::min(referencia, panelora::bench::MelhorTempo(lerCru, 1));
    }
    // 5,000 lines must have been read, and the list must hold at least one item; otherwise the
    // times would describe work that was not done.
    if (linhas != static_cast<size_t>(kReceitas * kLinhasPorReceita) || itens == 0)
        panelora::bench::Falhar("the lines were not all read");
    std::printf("# shopping_list: %zu lines into %zu items, ours %.1f ms, reference %.1f ms\n",
                linhas, itens, nosso * 1000, referencia * 1000);
    panelora::bench::ImprimirRazao("shopping_list", nosso, referencia, kMeta);
    return 0;
}
