// The list refresh over a book of 100,000 recipes, in the real main window on the offscreen
// platform, beside reading the same query's rows with the SQLite C API into plain structs.
#include "core/Dialogos.h"
#include "livro/EsquemaBanco.h"
#include "livro/ReceitasLista.h"
#include "mainwindow/frmPrincipal.h"
#include "search/LivroMilhao.h"
#include "support/DialogosMudos.h"
#include "support/Medicao.h"
#include "support/PastaPrograma.h"

#include <QApplication>
#include <QTreeView>

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int kReceitas = 100000;
constexpr double kMetaRazao = 3.0;
// The whole process: Qt and the window (about 32 MiB), the query's snapshot while it is read,
// and the list's own rows.
constexpr double kMetaMemoriaMb = 150.0;
constexpr double kMetaRazaoMilhao = 1.2;
constexpr double kMetaMemoriaMilhaoMb = 400.0;

// std::exit does not destroy automatic objects, so main's locals are not cleaned up on this path.
// Because it never returns, code after a failed check can rely on the condition, as with lista in
// main.
[[noreturn]] void Falhar(const char* motivo) {
    std::fprintf(stderr, "bench_list_refresh: %s\n", motivo);
    std::exit(1);
}

void Executar(sqlite3* banco, const char* sql) {
    if (sqlite3_exec(banco, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        Falhar(sqlite3_errmsg(banco));
}

// SQLITE_TRANSIENT makes SQLite copy the text at once. Callers pass temporaries such as "Pacote "
// + palavra(), which are gone before sqlite3_step runs.
void BindTexto(sqlite3_stmt* comando, int indice, const std::string& texto) {
    sqlite3_bind_text(comando, indice, texto.data(), static_cast<int>(texto.size()),
                      SQLITE_TRANSIENT);
}

// Names from Portuguese words, so most carry accents, and a method of a few hundred
// characters, as a cook writes them.
void PreencherLivro(const QString& caminho) {
    static const char* const kPalavras[] = {
        "Pão",    "de",      "queijo",  "Feijão",   "tropeiro",  "Bolo",    "maçã",    "Frango",
        "Açaí",   "Torta",   "limão",   "Mousse",   "chocolate", "Arroz",   "doce",    "Pudim",
        "leite",  "Canjica", "Cuscuz",  "paulista", "Moqueca",   "peixe",   "Sopa",    "legumes",
        "Farofa", "bacon",   "Quindim", "coco",     "Vatapá",    "camarão", "Empadão", "palmito"};
    static const char* const kTipos[] = {"Doces",   "Salgados", "Bolos",  "Massas",
                                         "Carnes",  "Peixes",   "Sopas",  "Saladas",
                                         "Bebidas", "Pães",     "Tortas", "Sobremesas"};
    sqlite3* banco = nullptr;
    if (sqlite3_open(caminho.toUtf8().constData(), &banco) != SQLITE_OK) Falhar("no book");
    Executar(banco, "BEGIN");
    sqlite3_stmt* comando = nullptr;
    sqlite3_prepare_v2(banco,
                       "Insert Into Receitas (Nome, Data, Classificacao, Modo, Tipo, Origem, "
                       "Porcoes, Preparo, Tipo_Calorias, Calorias, Observacao, Figura) "
                       "Values (?, '2005-06-01', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &comando, nullptr);
    std::mt19937 sorte(2005);
    const auto palavra = [&] { return std::string(kPalavras[sorte() % std::size(kPalavras)]); };
    for (int i = 1; i <= kReceitas; ++i) {
        std::string nome = palavra();
        for (unsigned n = 1 + sorte() % 4; n > 0; --n) nome += ' ' + palavra();
        std::string modo;
        while (modo.size() < 300 + sorte() % 300) modo += palavra() + ' ';
        BindTexto(comando, 1, nome);
        BindTexto(comando, 2, kTipos[sorte() % std::size(kTipos)]);
        BindTexto(comando, 3, modo);
        sqlite3_bind_int(comando, 4, static_cast<int>(sorte() % 3));
        if (sorte() % 3 == 0)
            BindTexto(comando, 5, "Pacote " + palavra());
        else
            sqlite3_bind_null(comando, 5);
        sqlite3_bind_int(comando, 6, static_cast<int>(1 + sorte() % 12));
        BindTexto(comando, 7, std::to_string(10 + sorte() % 120) + " min");
        BindTexto(comando, 8, sorte() % 2 ? "P" : "R");
        sqlite3_bind_double(comando, 9, static_cast<double>(sorte() % 20000) / 10.0);
        BindTexto(comando, 10, modo.substr(0, 80));
        char figura[16];
        std::snprintf(figura, sizeof figura, "F%07d.img", i);
        if (sorte() % 4 == 0)
            BindTexto(comando, 11, figura);
        else
            sqlite3_bind_null(comando, 11);
        if (sqlite3_step(comando) != SQLITE_DONE) Falhar(sqlite3_errmsg(banco));
        sqlite3_reset(comando);
    }
    sqlite3_finalize(comando);
    Executar(banco, "COMMIT");
    sqlite3_close(banco);
}

// LerBruto fills this by position, so the fields must keep the column order of
// kConsultaListaReceitas, from id at column 0 to figura at column 9. A field moved or added here
// shifts the values after it.
struct LinhaBruta {
    qint64 id;
    QString nome, classificacao, origem, preparo, tipoCalorias;
    double calorias, porcoes;
    QString tipo, figura;
};

QString Texto(sqlite3_stmt* comando, int coluna) {
    // A NULL column, as Origem and Figura often are, comes as a null pointer with length 0 and
    // gives a null QString.
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(comando, coluna)),
                             sqlite3_column_bytes(comando, coluna));
}

// The reference: one connection, the list's own query sorted by name as the list shows it,
// each row into a struct of the texts a Qt list shows.
std::vector<LinhaBruta> LerBruto(const QString& caminho) {
    sqlite3* banco = nullptr;
    if (sqlite3_open_v2(caminho.toUtf8().constData(), &banco, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK)
        Falhar("no book");
    // Sorting is left to SQLite, so its cost falls within the reference time. The leading space
    // keeps Order By apart from the end of the query.
    const QByteArray sql =
        (QString::fromUtf16(panelora::kConsultaListaReceitas) + QStringLiteral(" Order By Nome"))
            .toUtf8();
    sqlite3_stmt* comando = nullptr;
    sqlite3_prepare_v2(banco, sql.constData(), -1, &comando, nullptr);
    std::vector<LinhaBruta> linhas;
    while (sqlite3_step(comando) == SQLITE_ROW)
        linhas.push_back({sqlite3_column_int64(comando, 0), Texto(comando, 1), Texto(comando, 2),
                          Texto(comando, 3), Texto(comando, 4), Texto(comando, 5),
                          sqlite3_column_double(comando, 6), sqlite3_column_double(comando, 7),
                          Texto(comando, 8), Texto(comando, 9)});
    sqlite3_finalize(comando);
    sqlite3_close(banco);
    return linhas;
}

// Refreshes the list of the book in `pasta` (folder with its trailing slash) and prints the
// figures under `nome`.
void Medir(const QString& pasta, int receitas, const std::string& nome, double metaRazao,
           double metaMemoriaMb) {
    const QString livro = pasta + QStringLiteral("dadosr.lst");
    panelora::bench::DialogosMudos dialogos;
    panelora::frmPrincipal janela(panelora::DependenciasPrincipal{
        pasta, dialogos, 1, QLocale(QLocale::Portuguese, QLocale::Brazil), QString()});
    janela.show();
    panelora::bench::ZerarPicoMemoria();
    janela.imgLstRcta_Click();  // the first one also builds the screen and grows it open
    const auto* lista = janela.findChild<QTreeView*>(QStringLiteral("lstVwReceitas"));
    if (!lista || lista->model()->rowCount() != receitas) Falhar("the list does not show the book");

    const double nosso = panelora::bench::MelhorTempo([&] {
        janela.imgLstRcta_Click();
        QApplication::processEvents();  // the view's layout and first paint
    });
    const double pico = panelora::bench::PicoMemoriaMb();
    size_t lidas = 0;
    const double referencia = panelora::bench::MelhorTempo([&] { lidas = LerBruto(livro).size(); });
    if (lidas != static_cast<size_t>(receitas)) Falhar("the reference read another book");

    panelora::bench::ImprimirRazao(nome, nosso, referencia, metaRazao);
    panelora::bench::ImprimirPicoMb(nome, pico, metaMemoriaMb);
    std::printf("# %s: %.0f ms, raw read %.0f ms, %d recipes\n", nome.c_str(), nosso * 1000,
                referencia * 1000, receitas);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacao(argc, argv);
    // First, so its peak is not the smaller book's left over.
    if (panelora::bench::PedidoMilhao(argc, argv))
        Medir(panelora::bench::PastaLivroMilhao(), 1000000, "list_refresh_1m", kMetaRazaoMilhao,
              kMetaMemoriaMilhaoMb);
    const panelora::bench::PastaPrograma pasta;
    panelora::CriarBancoSeAusente(pasta.Livro());
    PreencherLivro(pasta.Livro());
    Medir(pasta.Caminho(), kReceitas, "list_refresh", kMetaRazao, kMetaMemoriaMb);
    return 0;
}
