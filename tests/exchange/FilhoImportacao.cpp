// A child process for the kill test: imports a package and kills itself with SIGKILL at the
// Nth row its connections change, or as the transaction commits, as a crash would stop it.
#include "exchange/ImportacaoPacote.h"
#include "livro/BancoDados.h"
#include "livro/LivroReceitas.h"

#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

long linhasAteMorrer = 0;
bool morrerNoCommit = false;

void ContarLinha(void*, int, const char*, const char*, sqlite3_int64) {
    if (--linhasAteMorrer == 0) std::raise(SIGKILL);
}

int AoConfirmar(void*) {
    if (morrerNoCommit) std::raise(SIGKILL);
    return 0;
}

int Observar(sqlite3* conexao, char**, const sqlite3_api_routines*) {
    sqlite3_update_hook(conexao, ContarLinha, nullptr);
    sqlite3_commit_hook(conexao, AoConfirmar, nullptr);
    return SQLITE_OK;
}

}  // namespace

// filho PASTA PACOTE N: the program folder, the package, and the row change to die at;
// "commit" dies as the import commits, 0 never.
int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    morrerNoCommit = std::strcmp(argv[3], "commit") == 0;
    linhasAteMorrer = std::atol(argv[3]);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(Observar));
    panelora::BancoDados banco(pasta + QStringLiteral("dadosr.lst"));
    panelora::LivroReceitas livro(banco, pasta);
    const panelora::PacoteAberto pacote(QString::fromLocal8Bit(argv[2]), pasta);
    const std::vector<bool> todas(static_cast<size_t>(pacote.Quantidade()), true);
    const int importadas =
        pacote
            .Importar(
                livro, todas, [](const QString&) { return true; }, QDate(2026, 1, 1))
            .importadas;
    return importadas == static_cast<int>(todas.size()) ? 0 : 3;
}
