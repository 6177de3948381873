// `panelora-cli listar` over the million-recipe book, the whole program as a script runs it,
// beside the SQLite C API running the same ordered query and printing the same lines.
#include "search/LivroMilhao.h"
#include "support/Medicao.h"

#include <QCoreApplication>
#include <QProcess>

#include <sqlite3.h>
#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr double kMetaRazao = 1.5;
// Qt Core, SQLite's sort of the names and one row: nothing that grows with the book.
constexpr double kMetaMemoriaMb = 64.0;
// Ordering by id after the name gives recipes that share a name a fixed order.
constexpr char kConsulta[] =
    "Select id_receitas, Nome, Classificacao, Origem from Receitas Order By Nome, id_receitas";

void Listar(const QString& pasta) {
    QProcess processo;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Fixes the locale, so the listing does not depend on the one the benchmark was started under.
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    processo.setProcessEnvironment(ambiente);
    // The output is thrown away, as the reference does with /dev/null, so neither side pays for a
    // disk or a terminal.
    processo.setStandardOutputFile(QProcess::nullDevice());
    processo.start(QStringLiteral(PANELORA_CLI),
                   {QStringLiteral("--pasta"), pasta, QStringLiteral("listar")});
    if (!processo.waitForFinished(-1) || processo.exitCode() != 0)
        panelora::bench::Falhar("panelora-cli listar failed");
}

const char* Texto(sqlite3_stmt* comando, int coluna) {
    const auto* texto = reinterpret_cast<const char*>(sqlite3_column_text(comando, coluna));
    // SQLite returns a null pointer for a NULL column, and passing null to fprintf's %s is
    // undefined. The text stays valid only until the next step of the statement, so it must be
    // printed before that.
    return texto ? texto : "";
}

void ListarReferencia(const QString& banco) {
    sqlite3* conexao = nullptr;
    if (sqlite3_open_v2(banco.toUtf8().constData(), &conexao, SQLITE_OPEN_READONLY, nullptr) !=
        SQLITE_OK)
        panelora::bench::Falhar("no book");
    sqlite3_stmt* comando = nullptr;
    sqlite3_prepare_v2(conexao, kConsulta, -1, &comando, nullptr);
    std::FILE* nulo = std::fopen("/dev/null", "w");
    while (sqlite3_step(comando) == SQLITE_ROW)
        std::fprintf(nulo, "%lld\t%s\t%s\t%s\n",
                     static_cast<long long>(sqlite3_column_int64(comando, 0)), Texto(comando, 1),
                     Texto(comando, 2), Texto(comando, 3));
    std::fclose(nulo);
    sqlite3_finalize(comando);
    sqlite3_close(conexao);
}

double PicoFilhosMb() {
    // Covers only child processes that have ended and been waited for, so it must be read after
    // Listar has run. The value is the largest single child, not a sum, and the reference, which
    // runs in this process, is not in it.
    rusage uso{};
    getrusage(RUSAGE_CHILDREN, &uso);
    // Linux gives ru_maxrss in kilobytes: 51,200 becomes 50.0.
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    // Without the request for the million-recipe book there is nothing to measure, and the program
    // ends as a success.
    if (!panelora::bench::PedidoMilhao(argc, argv)) return 0;
    const QString pasta = panelora::bench::PastaLivroMilhao();
    const auto [nosso, referencia] = panelora::bench::MedianasAlternadas(
        [&] { Listar(pasta); }, [&] { ListarReferencia(pasta + QStringLiteral("dadosr.lst")); }, 3);
    panelora::bench::ImprimirRazao("listar_1m", nosso, referencia, kMetaRazao);
    panelora::bench::ImprimirPicoMb("listar_1m", PicoFilhosMb(), kMetaMemoriaMb);
    std::printf("# listar_1m: %.0f ms, sqlite %.0f ms\n", nosso * 1000, referencia * 1000);
    return 0;
}
