// A MealMaster file of 10,000 recipes into an empty book through importar-receita, beside a
// plain reference that splits the file at its recipe headers and inserts the same rows with
// the SQLite C API in one transaction: what reading the format and the book's writer cost.
#include "cli/ComandosCli.h"
#include "livro/EsquemaBanco.h"
#include "support/Medicao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Builds one MealMaster text in memory, writes it to a temporary file and times two ways of
// loading it. One side gives the file's path to ExecutarCli; the other reads the bytes and passes
// them to ImportarCru, which cuts the fields at fixed columns and writes the tables itself. Each
// run gets its own new book from LivroVazio, so neither side meets rows left by an earlier run.
// The two times meet in ImprimirRazao.
constexpr int kReceitas = 10'000;
constexpr double kMeta = 2;

QByteArray ArquivoMealMaster() {
    QByteArray texto;
    for (int i = 1; i <= kReceitas; ++i) {
        // ImportarCru counts on these columns: quantity in 0 to 6, a blank at 7, unit in 8 and 9,
        // a blank at 10, the name from 11. Its searches also need the lines holding a single space
        // and the \r\n endings.
        texto += "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n \r\n      Title: Receita " +
                 QByteArray::number(i) +
                 "\r\n Categories: Bolos, Doces\r\n      Yield: 8 servings\r\n \r\n";
        for (const char* linha :
             {"      2 c  Farinha de trigo", "    1/2 c  Leite morno", "  1 1/2 ts Sal",
              "      3    Ovos", "           -batidos", "      1 T  Fermento",
              "    200 g  Chocolate", "      1 cn Leite"})
            texto += QByteArray(linha) + "\r\n";
        texto += " \r\n  Misture tudo.\r\n  Asse por 40 minutos.\r\n \r\nMMMMM\r\n\r\n";
    }
    return texto;
}

void Executar(sqlite3* banco, const char* sql) {
    if (sqlite3_exec(banco, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        panelora::bench::Falhar(sqlite3_errmsg(banco));
}

// Drops one character per turn, leading spaces first. The result is a view into the same bytes, so
// it lasts only as long as they do; a line of just a space and \r comes out empty.
std::string_view Aparado(std::string_view texto) {
    while (!texto.empty() && (texto.front() == ' ' || texto.back() == '\r' || texto.back() == ' '))
        texto = texto.front() == ' ' ? texto.substr(1) : texto.substr(0, texto.size() - 1);
    return texto;
}

// The reference: the recipes split at their headers, each line taken by its columns.
void ImportarCru(const QString& livro, const QByteArray& bytes) {
    sqlite3* banco = nullptr;
    if (sqlite3_open(livro.toUtf8().constData(), &banco) != SQLITE_OK)
        panelora::bench::Falhar("cannot open the book");
    Executar(banco, "BEGIN");
    sqlite3_stmt* receita = nullptr;
    sqlite3_stmt* linha = nullptr;
    sqlite3_prepare_v2(banco,
                       "Insert Into Receitas (Nome, Data, Classificacao, Modo, Porcoes, Calorias) "
                       "Values (?, '2026-12-18', 'Bolos', ?, 8, 0)",
                       -1, &receita, nullptr);
    sqlite3_prepare_v2(banco,
                       "Insert Into Ingredientes (id_receitas, Quantidade, Unidade, Ingrediente) "
                       "Values (?, ?, ?, ?)",
                       -1, &linha, nullptr);
    const std::string_view texto(bytes.constData(), static_cast<size_t>(bytes.size()));
    for (size_t inicio = texto.find("MMMMM-----"); inicio != std::string_view::npos;) {
        // A closing line has \r right after MMMMM, so a header, where dashes follow, cannot match.
        // Without a closing line fim is npos, and substr clamps the block to the end of the text.
        const size_t fim = texto.find("\nMMMMM\r", inicio);
        const std::string_view bloco = texto.substr(inicio, fim - inicio);
        const size_t titulo = bloco.find("Title: ") + 7;
        const std::string_view nome = bloco.substr(titulo, bloco.find('\r', titulo) - titulo);
        std::vector<std::string_view> linhas;
        std::string modo;
        // Searching from the title skips the blank line above it and finds the one below Yield;
        // adding 3 steps over its space, \r and \n to the first ingredient.
        for (size_t p = bloco.find(" \r\n", titulo) + 3; p < bloco.size();) {
            const size_t q = std::min(bloco.find('\n', p), bloco.size());
            const std::string_view l = bloco.substr(p, q - p);
            // Length and the blank at column 7 mark an ingredient. In "  Misture tudo." column 7
            // holds an r, so the line goes to the method; a method line this long with a space
            // there would be stored as an ingredient.
            if (l.size() > 11 && l[7] == ' ')
                linhas.push_back(l);
            else if (!Aparado(l).empty())
                modo.append(Aparado(l)).append("\r\n");
            p = q + 1;
        }
        sqlite3_bind_text(receita, 1, nome.data(), static_cast<int>(nome.size()), SQLITE_STATIC);
        sqlite3_bind_text(receita, 2, modo.data(), static_cast<int>(modo.size()), SQLITE_STATIC);
        if (sqlite3_step(receita) != SQLITE_DONE) panelora::bench::Falhar(sqlite3_errmsg(banco));
        sqlite3_reset(receita);
        // Read before the ingredient loop, because each insert there changes the connection's last
        // rowid.
        const sqlite3_int64 id = sqlite3_last_insert_rowid(banco);
        for (const std::string_view l : linhas) {
            // "  1 1/2 ts Sal" gives "1 1/2", "ts" and "Sal". The continuation line "-batidos" has
            // blank columns before it, so it becomes a row of its own, with quantity and unit
            // stored as empty text, not NULL.
            const std::string_view quantidade = Aparado(l.substr(0, 7));
            const std::string_view unidade = Aparado(l.substr(8, 2));
            const std::string_view ingrediente = Aparado(l.substr(11));
            sqlite3_bind_int64(linha, 1, id);
            sqlite3_bind_text(linha, 2, quantidade.data(), static_cast<int>(quantidade.size()),
                              SQLITE_STATIC);
            sqlite3_bind_text(linha, 3, unidade.data(), static_cast<int>(unidade.size()),
                              SQLITE_STATIC);
            sqlite3_bind_text(linha, 4, ingrediente.data(), static_cast<int>(ingrediente.size()),
                              SQLITE_STATIC);
            if (sqlite3_step(linha) != SQLITE_DONE) panelora::bench::Falhar(sqlite3_errmsg(banco));
            sqlite3_reset(linha);
        }
        inicio = fim == std::string_view::npos ? fim : texto.find("MMMMM-----", fim);
    }
    // The book's own text index holds every recipe too.
    Executar(banco,
             "Create Virtual Table If Not Exists IndiceTexto Using fts5(nome, ingredientes, "
             "modo, observacao, classificacao, origem, tokenize = 'unicode61 remove_diacritics "
             "2')");
    // Has to follow the loop, because group_concat collects each recipe's names from rows already
    // in Ingredientes.
    Executar(banco,
             "Insert Into IndiceTexto (rowid, nome, ingredientes, modo, observacao, "
             "classificacao, origem) Select id_receitas, Nome, (Select group_concat(Ingrediente, "
             "' ') From Ingredientes i Where i.id_receitas = r.id_receitas), Modo, Observacao, "
             "Classificacao, Origem From Receitas r");
    sqlite3_finalize(receita);
    sqlite3_finalize(linha);
    Executar(banco, "COMMIT");
    sqlite3_close(banco);
}

// An empty book in a folder of its own, made anew for each run.
QString LivroVazio(const QTemporaryDir& raiz, int rodada) {
    const QString pasta = raiz.filePath(QStringLiteral("livro%1/").arg(rodada));
    QDir().mkpath(pasta);
    panelora::CriarBancoSeAusente(pasta + QString::fromUtf16(panelora::kNomeArquivoBanco));
    return pasta;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    QTemporaryDir raiz;
    const QString arquivo = raiz.filePath(QStringLiteral("receitas.mmf"));
    const QByteArray bytes = ArquivoMealMaster();
    {
        // Leaving this scope destroys saida, which flushes and closes the file before a run reads
        // it.
        QFile saida(arquivo);
        if (!saida.open(QIODevice::WriteOnly) || saida.write(bytes) != bytes.size())
            panelora::bench::Falhar("cannot write the MealMaster file");
    }
    int rodada = 0;
    const double nosso = panelora::bench::MelhorTempo([&] {
        // Both lambdas share rodada and raise it before use, so folder numbers never repeat.
        // Making the empty book is part of the measured work on both sides.
        const QString pasta = LivroVazio(raiz, ++rodada);
        QString descartada;
        QTextStream saida(&descartada), erros(&descartada);
        if (panelora::ExecutarCli({QStringLiteral("importar-receita"), arquivo}, pasta, u',', saida,
                                  erros) != 0)
            panelora::bench::Falhar(descartada);
    });
    const double referencia = panelora::bench::MelhorTempo([&] {
        const QString pasta = LivroVazio(raiz, ++rodada);
        QFile entrada(arquivo);
        entrada.open(QIODevice::ReadOnly);
        ImportarCru(pasta + QString::fromUtf16(panelora::kNomeArquivoBanco), entrada.readAll());
    });
    panelora::bench::ImprimirRazao("mealmaster_import", nosso, referencia, kMeta);
    return 0;
}
