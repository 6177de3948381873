// A child process for the kill test: saves and deletes recipes with pictures and kills
// itself with SIGKILL just before its Nth file operation of the book (a write, sync,
// truncate, lock, unlock or delete), as a crash or power cut would stop it.
#include "livro/ArquivoFigura.h"
#include "livro/BancoDados.h"
#include "livro/LivroReceitas.h"

#include <QString>

#include <sqlite3.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// The platform's default VFS, which does the real work. RegistrarVfsContado sets it before the
// book is opened, and Abrir and Apagar depend on it.
sqlite3_vfs* vfsReal = nullptr;
// Starting at 1, the first counted operation is fatal; starting at 0, the first count gives -1 and
// the value moves away from zero.
long operacoesAteMorrer = 0;

// Called ahead of the real operation, so with N = 3 two operations are done and the third is not.
// SIGKILL cannot be caught: no destructor and no SQLite cleanup runs.
void Contar() {
    if (--operacoesAteMorrer == 0) std::raise(SIGKILL);
}

// SQLite allocates szOsFile bytes and handles them as a sqlite3_file, so base must stay the first
// member for the casts to hold. The struct owns real, which Abrir allocates and Fechar frees.
struct ArquivoContado {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* arquivo) {
    return reinterpret_cast<ArquivoContado*>(arquivo)->real;
}

int Fechar(sqlite3_file* arquivo) {
    sqlite3_file* real = Real(arquivo);
    const int rc = real->pMethods->xClose(real);
    sqlite3_free(real);
    return rc;
}
// Reads are not counted, nor are the size and lock queries: they change nothing in the files, so
// dying before one leaves the same bytes as dying before the next write.
int Ler(sqlite3_file* f, void* dados, int n, sqlite3_int64 posicao) {
    return Real(f)->pMethods->xRead(Real(f), dados, n, posicao);
}
int Escrever(sqlite3_file* f, const void* dados, int n, sqlite3_int64 posicao) {
    Contar();
    return Real(f)->pMethods->xWrite(Real(f), dados, n, posicao);
}
int Truncar(sqlite3_file* f, sqlite3_int64 tamanho) {
    Contar();
    return Real(f)->pMethods->xTruncate(Real(f), tamanho);
}
int Sincronizar(sqlite3_file* f, int opcoes) {
    Contar();
    return Real(f)->pMethods->xSync(Real(f), opcoes);
}
int Tamanho(sqlite3_file* f, sqlite3_int64* tamanho) {
    return Real(f)->pMethods->xFileSize(Real(f), tamanho);
}
int Travar(sqlite3_file* f, int nivel) {
    Contar();
    return Real(f)->pMethods->xLock(Real(f), nivel);
}
int Destravar(sqlite3_file* f, int nivel) {
    Contar();
    return Real(f)->pMethods->xUnlock(Real(f), nivel);
}
int VerReserva(sqlite3_file* f, int* reservado) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), reservado);
}
int Controle(sqlite3_file* f, int operacao, void* argumento) {
    return Real(f)->pMethods->xFileControl(Real(f), operacao, argumento);
}
int Setor(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int Caracteristicas(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}

// Version 1: the rollback journal the book keeps needs no shared memory.
const sqlite3_io_methods kMetodos = {
    1,       Fechar,    Ler,        Escrever, Truncar, Sincronizar,     Tamanho,
    Travar,  Destravar, VerReserva, Controle, Setor,   Caracteristicas, nullptr,
    nullptr, nullptr,   nullptr,    nullptr,  nullptr};

int Abrir(sqlite3_vfs*, const char* nome, sqlite3_file* arquivo, int opcoes, int* saida) {
    auto* contado = reinterpret_cast<ArquivoContado*>(arquivo);
    contado->real = static_cast<sqlite3_file*>(sqlite3_malloc(vfsReal->szOsFile));
    // Zeroed so that pMethods reads as null below if the real open leaves it unset.
    std::memset(contado->real, 0, static_cast<size_t>(vfsReal->szOsFile));
    const int rc = vfsReal->xOpen(vfsReal, nome, contado->real, opcoes, saida);
    if (rc != SQLITE_OK || !contado->real->pMethods) {
        sqlite3_free(contado->real);
        // A null pMethods tells SQLite not to call xClose, which would reach the memory just
        // freed.
        contado->base.pMethods = nullptr;
        return rc;
    }
    contado->base.pMethods = &kMetodos;
    return rc;
}

// In SQLite's default journal mode, deleting the journal is what commits. A death just before it
// leaves the journal behind, and the next opening rolls the transaction back.
int Apagar(sqlite3_vfs*, const char* nome, int sincronizarPasta) {
    Contar();
    return vfsReal->xDelete(vfsReal, nome, sincronizarPasta);
}

void RegistrarVfsContado() {
    vfsReal = sqlite3_vfs_find(nullptr);
    // Static because SQLite keeps the pointer after registration. Copying the real VFS keeps its
    // other functions; the final 1 in the registration makes this one the default for connections
    // that name none.
    static sqlite3_vfs contado = *vfsReal;
    contado.szOsFile = sizeof(ArquivoContado);
    contado.zName = "contado";
    contado.xOpen = Abrir;
    contado.xDelete = Apagar;
    sqlite3_vfs_register(&contado, 1);
}

// The same version text goes into the name, the notes and the single ingredient line, so a reader
// of the book can tell if a recipe mixes two versions.
panelora::Receita Receita(std::optional<qint64> id, const QString& versao) {
    panelora::Receita r;
    r.id = id;
    r.nome = QStringLiteral("Receita ") + versao;
    r.modo = QStringLiteral("Misture.");
    r.observacao = versao;
    r.ingredientes = {panelora::NovaLinhaIngrediente({}, {}, versao)};
    return r;
}

}  // namespace

// filho PASTA FIGURAS N: the program folder, the folder of the pictures "b.png" ... and
// the operation to die before (0 never).
int main(int argc, char** argv) {
    if (argc != 4) return 2;
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    const QString figuras = QString::fromLocal8Bit(argv[2]);
    // Set before the book is opened, so that operations done while opening it count too.
    operacoesAteMorrer = std::atol(argv[3]);
    RegistrarVfsContado();
    panelora::BancoDados banco(pasta + QStringLiteral("dadosr.lst"));
    panelora::LivroReceitas livro(banco, pasta);
    // A fixed date keeps one run like the next, so raising N by one moves the kill to the
    // following operation.
    const QDate hoje(2026, 1, 1);
    const auto figura = [&](const char* nome) {
        return panelora::EstadoFigura::Arquivo(figuras + QString::fromLatin1(nome));
    };
    const auto nada = panelora::EstadoFigura::Nenhuma();
    const auto guardada = panelora::EstadoFigura::Guardada();
    // Recipe 1, "a" with its picture, is in the book already.
    livro.GravarReceita(Receita(1, QStringLiteral("b")), figura("b.png"), hoje);
    const qint64 segunda =
        livro.GravarReceita(Receita(std::nullopt, QStringLiteral("c")), figura("c.png"), hoje);
    // Takes the picture away from recipe 1, so the removal of a stored file is interrupted too.
    livro.GravarReceita(Receita(1, QStringLiteral("-")), nada, hoje);
    livro.GravarReceita(Receita(segunda, QStringLiteral("d")), figura("d.png"), hoje);
    livro.GravarReceita(Receita(segunda, QStringLiteral("d")), guardada, hoje);
    livro.ExcluirReceitas({segunda});
    livro.GravarReceita(Receita(std::nullopt, QStringLiteral("e")), figura("e.png"), hoje);
    // A normal exit tells the parent that N lay beyond the last counted operation.
    return 0;
}
