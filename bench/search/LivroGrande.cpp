/*
 * Writes a synthetic recipe book straight through the SQLite C API and can attach picture files to
 * its recipes. The fill opens its own connection, prepares one insert per table, binds and steps
 * them in nested loops inside a single transaction, then closes. One generator with a fixed seed
 * supplies the random choices in a fixed order, so equal arguments give equal rows on every run.
 * An SQLite error that the helpers check ends the process, so callers get no error result.
 */
#include "LivroGrande.h"

#include "livro/ArquivoFigura.h"
#include "livro/BancoDados.h"
#include "livro/EsquemaBanco.h"
#include "support/Medicao.h"

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace panelora::bench {
namespace {

// Ten dishes and twenty flavours give 200 pairs. In a book of 100,000 recipes each pair turns up
// about 500 times, which sets how many rows a name search finds. The search benchmark looks for
// "bolo de limão", so "Bolo" and "Limão" have to stay in these lists.
const char* const kPratos[] = {"Bolo",   "Torta",  "Pão",    "Mousse", "Pudim",
                               "Frango", "Feijão", "Salada", "Sopa",   "Doce"};
const char* const kSabores[] = {"Limão",   "Maçã",    "Coco",     "Milho",     "Açúcar Mascavo",
                                "Queijo",  "Cenoura", "Abóbora",  "Chocolate", "Camarão",
                                "Laranja", "Banana",  "Mandioca", "Palmito",   "Goiabada",
                                "Nozes",   "Café",    "Maracujá", "Requeijão", "Espinafre"};
// The search benchmark picks "Açúcar" as an exact ingredient and stops when nothing is found, so
// that entry must stay.
const char* const kIngredientes[] = {"Farinha de Trigo",
                                     "Açúcar",
                                     "Ovos",
                                     "Leite",
                                     "Manteiga",
                                     "Sal",
                                     "Fermento em Pó",
                                     "Óleo",
                                     "Cebola",
                                     "Alho",
                                     "Tomate",
                                     "Limão",
                                     "Maçã",
                                     "Feijão",
                                     "Arroz",
                                     "Camarão",
                                     "Pimentão",
                                     "Salsinha",
                                     "Cebolinha",
                                     "Orégano",
                                     "Azeite",
                                     "Queijo",
                                     "Presunto",
                                     "Frango",
                                     "Carne Moída",
                                     "Batata",
                                     "Cenoura",
                                     "Mandioca",
                                     "Coco",
                                     "Chocolate",
                                     "Creme de Leite",
                                     "Requeijão",
                                     "Maracujá",
                                     "Canela",
                                     "Cravo",
                                     "Noz-moscada",
                                     "Gengibre",
                                     "Pimenta-do-reino",
                                     "Vinagre",
                                     "Mel"};
// Variant 0 is the plain name and 1 to 4 get a suffix, so the 40 base names make 200 distinct
// ones.
constexpr int kVariantes = 5;

// Joins the overloads of Medicao.h for errors whose text SQLite holds. The message belongs to the
// connection's latest call, so call this before using the connection again.
void Falhar(sqlite3* banco) {
    std::fprintf(stderr, "bench_search: %s\n", sqlite3_errmsg(banco));
    std::exit(1);
}

void Executar(sqlite3* banco, const char* sql) {
    if (sqlite3_exec(banco, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Falhar(banco);
}

// The caller owns the statement and must finalize it before closing the connection.
sqlite3_stmt* Preparar(sqlite3* banco, const char* sql) {
    sqlite3_stmt* comando = nullptr;
    if (sqlite3_prepare_v2(banco, sql, -1, &comando, nullptr) != SQLITE_OK) Falhar(banco);
    return comando;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes during the call. Callers pass temporaries that are
// gone before the statement is stepped, so a static binding would leave dangling pointers.
void Texto(sqlite3_stmt* comando, int indice, const std::string& texto) {
    sqlite3_bind_text(comando, indice, texto.data(), static_cast<int>(texto.size()),
                      SQLITE_TRANSIENT);
}

// Runs an insert once and rewinds it for the next row. A reset keeps the bound values, so a
// parameter that varies must be bound again before the next step.
void Passo(sqlite3* banco, sqlite3_stmt* comando) {
    if (sqlite3_step(comando) != SQLITE_DONE) Falhar(banco);
    sqlite3_reset(comando);
}

// "Farinha de Trigo" itself, then "Farinha de Trigo Fina 2" and so on: a few hundred names.
std::string NomeIngrediente(std::mt19937& gerador) {
    // Two draws per name, base first. Changing their number or order changes everything generated
    // after them.
    const std::string base = kIngredientes[gerador() % std::size(kIngredientes)];
    const auto variante = static_cast<unsigned>(gerador() % kVariantes);
    return variante == 0 ? base : base + " Fina " + std::to_string(variante);
}

}  // namespace

void GravarLivroGrande(const QString& caminhoBanco, int receitas, int ingredientesPorReceita) {
    // Creates the tables first, because the open below lacks the create flag and the inserts
    // expect the schema.
    CriarBancoSeAusente(caminhoBanco);
    sqlite3* banco = nullptr;
    if (sqlite3_open_v2(caminhoBanco.toUtf8().constData(), &banco, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK)
        Falhar(banco);
    // One transaction for the whole book. Without it each insert would commit on its own, and
    // 100,000 recipes of 10 lines are 1.1 million inserts.
    Executar(banco, "BEGIN");
    sqlite3_stmt* receita = Preparar(
        banco,
        "Insert Into Receitas (id_receitas, Nome, Data, Classificacao, Modo, Porcoes, Preparo, "
        "Tipo_Calorias, Calorias) Values (?, ?, '2005-06-01', ?, ?, ?, ?, ?, ?)");
    sqlite3_stmt* ingrediente =
        Preparar(banco,
                 "Insert Into Ingredientes (id_receitas, Ingrediente, Quantidade, Unidade) "
                 "Values (?, ?, '2', 'xícaras')");
    std::mt19937 gerador(2005);
    for (int id = 1; id <= receitas; ++id) {
        const std::string prato = kPratos[gerador() % std::size(kPratos)];
        const std::string sabor = kSabores[gerador() % std::size(kSabores)];
        sqlite3_bind_int(receita, 1, id);
        // The id at the end keeps names distinct even when dish and flavour repeat, as in "Bolo de
        // Limão da Vó nº 7".
        Texto(receita, 2, prato + " de " + sabor + " da Vó nº " + std::to_string(id));
        Texto(receita, 3, prato == "Bolo" || prato == "Doce" ? "Doces" : "Salgados");
        Texto(receita, 4, "Misture tudo, leve ao forno pré-aquecido e sirva em seguida.");
        sqlite3_bind_int(receita, 5, static_cast<int>(gerador() % 12));
        // The remainder runs from 0 to 109, so times lie between 10 and 119 minutes.
        Texto(receita, 6, std::to_string(10 + gerador() % 110) + " minutos");
        Texto(receita, 7, gerador() % 2 ? "R" : "P");
        sqlite3_bind_int(receita, 8, static_cast<int>(gerador() % 900));
        Passo(banco, receita);
        for (int i = 0; i < ingredientesPorReceita; ++i) {
            sqlite3_bind_int(ingrediente, 1, id);
            Texto(ingrediente, 2, NomeIngrediente(gerador));
            Passo(banco, ingrediente);
        }
    }
    // Both statements go before the close, since sqlite3_close refuses a connection that still has
    // unfinalized ones.
    sqlite3_finalize(receita);
    sqlite3_finalize(ingrediente);
    Executar(banco, "COMMIT");
    sqlite3_close(banco);
}

QString GravarLivroGrande(const QTemporaryDir& pasta, int receitas, int ingredientesPorReceita) {
    // The caller keeps the folder object, and the returned path is good only while that object
    // lives, as QTemporaryDir by default deletes its folder when destroyed.
    if (!pasta.isValid()) Falhar("no temporary folder");
    const QString caminho = pasta.filePath(QStringLiteral("dadosr.lst"));
    GravarLivroGrande(caminho, receitas, ingredientesPorReceita);
    return caminho;
}

void GuardarFigura(BancoDados& banco, const QString& pasta, qint64 id, const QByteArray& figura) {
    QFile arquivo(PastaFotos(pasta) + NomeArquivoFigura(id));
    // A short write counts as a failure too. Opening for writing truncates, so a second call for
    // the same id replaces the picture.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(figura) != figura.size())
        Falhar("could not write a picture");
    banco.ExecutarSQL(QStringLiteral("Update Receitas set Figura = ? Where id_receitas = ?"),
                      {NomeArquivoFigura(id), id});
}

}  // namespace panelora::bench
