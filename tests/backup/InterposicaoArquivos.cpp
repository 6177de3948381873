// The kill test's counter: the file system calls that change what is on disk, taken over
// from the C library so that Qt's, the engine's and the program's own calls all count. This
// file includes no header that declares them, so the definitions below need not match
// the library's noexcept and throw() declarations.
#include <dlfcn.h>
#include <errno.h>
#include <signal.h>
#include <sys/types.h>

namespace {

long restantes = 0;   // 0: not counting
bool falhar = false;  // the call fails as on a full disk instead of the process dying

// Whether the call is to fail.
bool Contar() {
    if (restantes <= 0 || --restantes != 0) return false;
    if (!falhar) raise(SIGKILL);
    errno = ENOSPC;
    return true;
}

template <typename Funcao>
Funcao Real(const char* nome) {
    return reinterpret_cast<Funcao>(dlsym(RTLD_NEXT, nome));
}

}  // namespace

// Dies just before the Nth call from now.
void MorrerNaOperacao(long n) {
    restantes = n;
}

// Whether the call FalharNaOperacao named has come.
bool OperacaoAlcancada() {
    return restantes == 0;
}

// The Nth call from now fails with ENOSPC; the others run.
void FalharNaOperacao(long n) {
    restantes = n;
    falhar = true;
}

// The arguments are a type and parameter lists, which parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define CONTADA(retorno, nome, parametros, argumentos)               \
    extern "C" retorno nome parametros {                             \
        static const auto real = Real<retorno(*) parametros>(#nome); \
        if (Contar()) return -1;                                     \
        return real argumentos;                                      \
    }
// NOLINTEND(bugprone-macro-parentheses)

CONTADA(ssize_t, write, (int d, const void* b, size_t n), (d, b, n))
CONTADA(ssize_t, pwrite, (int d, const void* b, size_t n, off_t p), (d, b, n, p))
CONTADA(ssize_t, pwrite64, (int d, const void* b, size_t n, off64_t p), (d, b, n, p))
CONTADA(int, fsync, (int d), (d))
CONTADA(int, fdatasync, (int d), (d))
CONTADA(int, ftruncate, (int d, off_t n), (d, n))
CONTADA(int, ftruncate64, (int d, off64_t n), (d, n))
CONTADA(int, rename, (const char* a, const char* b), (a, b))
CONTADA(int, renameat, (int da, const char* a, int db, const char* b), (da, a, db, b))
CONTADA(int, renameat2, (int da, const char* a, int db, const char* b, unsigned f),
        (da, a, db, b, f))
CONTADA(int, link, (const char* a, const char* b), (a, b))
CONTADA(int, linkat, (int da, const char* a, int db, const char* b, int f), (da, a, db, b, f))
CONTADA(int, unlink, (const char* a), (a))
CONTADA(int, unlinkat, (int d, const char* a, int f), (d, a, f))
