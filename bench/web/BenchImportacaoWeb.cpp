// 200 saved recipe pages of about 150 KB each, imported into an empty book by
// importar-receita, beside a plain reference: one regular-expression pass for the JSON-LD
// blocks, QJsonDocument, and the same rows through the SQLite C API, one transaction a page.
#include "cli/ComandoImportarReceita.h"
#include "livro/EsquemaBanco.h"
#include "livro/LivroReceitas.h"
#include "support/Medicao.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace panelora::bench {
namespace {

constexpr int kPaginas = 200;
constexpr qsizetype kTamanhoPagina = 150 * 1024;
constexpr double kMeta = 1.5;

// The pages differ just in the number placed in the title and the recipe name, so each import
// meets 200 distinct names and the same amount of work per page.
QByteArray Pagina(int numero) {
    QByteArray ingredientes, passos;
    for (int i = 0; i < 12; ++i)
        ingredientes += "\"" + QByteArray::number(i + 1) +
                        " x\\u00edcaras (ch\\u00e1) de farinha de trigo n\\u00ba " +
                        QByteArray::number(i) + "\",";
    // Each pass ends with a comma, and JSON allows none before the closing bracket. Without this
    // chop the block would fail to parse and the page would hold no recipe.
    ingredientes.chop(1);
    for (int i = 0; i < 8; ++i)
        passos +=
            "{\"@type\": \"HowToStep\", \"text\": \"Misture bem &amp; leve ao forno "
            "m&eacute;dio, passo " +
            QByteArray::number(i) + ".\"},";
    passos.chop(1);
    // The recipe is the second item of "@graph", behind a WebSite, and a plain script comes before
    // the JSON-LD one. An importer therefore has to pass over both to reach it.
    QByteArray pagina =
        "<!DOCTYPE html><html lang=\"pt-BR\"><head><meta charset=\"utf-8\"><title>Receita " +
        QByteArray::number(numero) +
        "</title><meta property=\"og:site_name\" content=\"Cozinha de Teste\">"
        "<link rel=\"stylesheet\" href=\"/estilo.css\"><script>var dados = {a: 1};</script>"
        "<script type=\"application/ld+json\">{\"@context\": \"https://schema.org\", \"@graph\": "
        "[{\"@type\": \"WebSite\", \"name\": \"Cozinha de Teste\"}, {\"@type\": \"Recipe\", "
        "\"name\": \"Bolo n\\u00famero " +
        QByteArray::number(numero) +
        "\", \"recipeCategory\": \"Bolos\", \"recipeYield\": \"8 por\\u00e7\\u00f5es\", "
        "\"totalTime\": \"PT1H20M\", \"description\": \"Um bolo fofinho.\", "
        "\"recipeIngredient\": [" +
        ingredientes + "], \"recipeInstructions\": [" + passos +
        "]}]}</script></head><body><header><nav><ul>";
    for (int i = 0; i < 40; ++i)
        pagina += "<li><a href=\"/categoria/" + QByteArray::number(i) + "\">Categoria</a></li>";
    pagina += "</ul></nav></header><main>";
    // Filler after the recipe brings the page up to size. The loop stops at the first length of
    // 153600 bytes or more, so a page overshoots by less than one fragment plus the closing tags
    // and is never shorter than kTamanhoPagina.
    while (pagina.size() < kTamanhoPagina)
        pagina +=
            "<div class=\"comentario\"><p>Fiz a receita e ficou &oacute;tima, "
            "<strong>recomendo</strong>! Usei forno el&eacute;trico.</p><span>"
            "h&aacute; 2 dias</span></div>\n";
    return pagina + "</main></body></html>";
}

void Executar(sqlite3* banco, const char* sql) {
    if (sqlite3_exec(banco, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Falhar(sqlite3_errmsg(banco));
}

// Takes a Recipe at the root, or else the first one in "@graph". Text that is not JSON, or whose
// root is an array, gives an empty root object, so it ends in the same empty result as a block
// without a recipe.
QJsonObject ReceitaDoBloco(const QJsonDocument& documento) {
    const QJsonObject raiz = documento.object();
    if (raiz.value(u"@type"_qs) == u"Recipe"_qs) return raiz;
    for (const QJsonValue& item : raiz.value(u"@graph"_qs).toArray())
        if (item.toObject().value(u"@type"_qs) == u"Recipe"_qs) return item.toObject();
    return {};
}

// The reference: the blocks found by one pattern, the same rows stored by the C API.
void ImportarDireto(const QString& livro, const QStringList& arquivos) {
    // Static, so the pattern is compiled once for all pages. [^>]* keeps the type inside the
    // opening tag, the lazy group ends at the nearest closing tag, and the dot option lets a block
    // span lines.
    static const QRegularExpression bloco(
        QStringLiteral("<script[^>]*application/ld\\+json[^>]*>(.*?)</script>"),
        QRegularExpression::DotMatchesEverythingOption);
    // The tables must exist already: this function just inserts, and main creates the book before
    // calling it.
    sqlite3* banco = nullptr;
    sqlite3_open(QFile::encodeName(livro).constData(), &banco);
    sqlite3_stmt* receita = nullptr;
    sqlite3_stmt* linha = nullptr;
    // Prepared once and run again for each page. Date, servings and calories are constants in the
    // statement, 8 being the yield that Pagina writes, so the five placeholders cover the rest.
    sqlite3_prepare_v2(banco,
                       "Insert into Receitas (Nome, Data, Classificacao, Modo, Porcoes, Preparo, "
                       "Calorias, Observacao) Values (?, '2026-01-01', ?, ?, 8, ?, 0, ?)",
                       -1, &receita, nullptr);
    sqlite3_prepare_v2(banco, "Insert into Ingredientes (id_receitas, Ingrediente) Values (?, ?)",
                       -1, &linha, nullptr);
    for (const QString& caminho : arquivos) {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly)) Falhar("page");
        const QString pagina = QString::fromUtf8(arquivo.readAll());
        // One transaction holds a page's 13 inserts, one recipe and twelve ingredients, so there
        // are 200 commits instead of 2600. IMMEDIATE takes the write lock here rather than at the
        // first insert.
        Executar(banco, "BEGIN IMMEDIATE");
        for (auto it = bloco.globalMatch(pagina); it.hasNext();) {
            const QJsonObject r =
                ReceitaDoBloco(QJsonDocument::fromJson(it.next().captured(1).toUtf8()));
            if (r.isEmpty()) continue;
            QStringList passos;
            for (const QJsonValue& passo : r.value(u"recipeInstructions"_qs).toArray())
                passos << passo.toObject().value(u"text"_qs).toString();
            const QByteArray nome = r.value(u"name"_qs).toString().toUtf8(),
                             categoria = r.value(u"recipeCategory"_qs).toString().toUtf8(),
                             modo = passos.join(QStringLiteral("\r\n")).toUtf8(),
                             notas = r.value(u"description"_qs).toString().toUtf8();
            // A length of -1 makes SQLite read up to the terminating zero. SQLITE_TRANSIENT makes
            // it copy the text, because a binding outlives the reset while these buffers end with
            // the loop pass.
            sqlite3_bind_text(receita, 1, nome.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(receita, 2, categoria.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(receita, 3, modo.constData(), -1, SQLITE_TRANSIENT);
            // The page says PT1H20M, and the reference stores its wording as a constant without
            // converting a duration. A literal lives as long as the program, so SQLITE_STATIC can
            // skip the copy.
            sqlite3_bind_text(receita, 4, "1 hora e 20 minutos", -1, SQLITE_STATIC);
            sqlite3_bind_text(receita, 5, notas.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(receita);
            // A statement that has been stepped must be reset before its parameters can be bound
            // again for the next recipe.
            sqlite3_reset(receita);
            // Read before the ingredient loop, because each ingredient insert replaces the last
            // row id with its own.
            const sqlite3_int64 id = sqlite3_last_insert_rowid(banco);
            for (const QJsonValue& ingrediente : r.value(u"recipeIngredient"_qs).toArray()) {
                const QByteArray texto = ingrediente.toString().toUtf8();
                sqlite3_bind_int64(linha, 1, id);
                sqlite3_bind_text(linha, 2, texto.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_step(linha);
                sqlite3_reset(linha);
            }
        }
        Executar(banco, "COMMIT");
    }
    // Statements go before the connection: sqlite3_close refuses to close while one is still open.
    sqlite3_finalize(receita);
    sqlite3_finalize(linha);
    sqlite3_close(banco);
}

}  // namespace
}  // namespace panelora::bench

int main(int argc, char** argv) {
    using namespace panelora;
    using namespace panelora::bench;
    QCoreApplication aplicacao(argc, argv);
    const QTemporaryDir pasta;
    const QString base = pasta.path() + u'/';
    QStringList arquivos;
    for (int i = 0; i < kPaginas; ++i) {
        arquivos << base + QStringLiteral("pagina%1.html").arg(i);
        QFile arquivo(arquivos.back());
        // Pagina returns at least kTamanhoPagina bytes, so a smaller count, or the -1 of an error,
        // means the page was not fully written. The QFile closes at the end of each pass, so the
        // text is on file before an import reads it.
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(Pagina(i)) < kTamanhoPagina)
            Falhar("page not written");
    }

    int rodada = 0;
    // The counter rises before use, so the folders run from livro1/ to livro6/ over the three
    // rounds and no import finds rows left by an earlier one.
    const auto livroVazio = [&] {
        const QString destino = base + QStringLiteral("livro%1/").arg(++rodada);
        QDir().mkpath(destino);
        CriarBancoSeAusente(destino + QString::fromUtf16(kNomeArquivoBanco));
        return destino;
    };
    // Each run gets its empty book ready before the clock starts.
    double nosso = 1e9, referencia = 1e9;
    // The two sides take turns and each keeps its smallest time, so a slow spell of the machine is
    // less likely to weigh on one side alone. The starting 1e9 gives way to the first real
    // measurement.
    for (int i = 0; i < 3; ++i) {
        const QString nossoLivro = livroVazio();
        nosso = std::min(
            nosso, MelhorTempo(
                       [&] {
                           // Opening and closing the book happen inside the timed lambda, as they
                           // do in ImportarDireto, so both sides pay for them.
                           BancoDados banco(nossoLivro + QString::fromUtf16(kNomeArquivoBanco));
                           LivroReceitas livro(banco, nossoLivro);
                           QString saida, erros;
                           QTextStream fluxoSaida(&saida), fluxoErros(&erros);
                           if (ComandoImportarReceita(
                                   livro, arquivos, {}, [](const QString&) { return true; },
                                   fluxoSaida, fluxoErros) != 0)
                               Falhar(erros);
                       },
                       1));
        const QString livroDireto = livroVazio();
        referencia = std::min(
            referencia, MelhorTempo(
                            [&] {
                                ImportarDireto(livroDireto + QString::fromUtf16(kNomeArquivoBanco),
                                               arquivos);
                            },
                            1));
    }
    ImprimirRazao("web_import", nosso, referencia, kMeta);
    return 0;
}
