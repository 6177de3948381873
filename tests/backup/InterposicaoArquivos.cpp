// The kill test's counter: the file system calls that change what is on disk, taken over
// from the C library so that Qt's, the engine's and the program's own calls all count. This
// file includes no header that declares them, so the definitions below need not match
// the library's noexcept and throw() declarations.
#include <initializer_list>

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>

extern "C" ssize_t readlink(const char* caminho, char* destino, size_t tamanho);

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

// With PANELORA_DIARIO_ARQUIVOS set, each flush and rename that succeeded is written there in
// order, so a test can tell what was on disk before what.
void Anotar(const char* acao, const char* a, const char* b = nullptr) {
    static const int diario = [] {
        const char* caminho = getenv("PANELORA_DIARIO_ARQUIVOS");
        return caminho ? open(caminho, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    if (diario < 0) return;
    static const auto escrever = Real<ssize_t (*)(int, const void*, size_t)>("write");
    char linha[8192];
    size_t n = 0;
    for (const char* parte : {acao, " ", a, b ? " " : "", b ? b : "", "\n"}) {
        const size_t tamanho = strnlen(parte, sizeof linha - n - 1);
        memcpy(linha + n, parte, tamanho);
        n += tamanho;
    }
    escrever(diario, linha, n);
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
extern "C" int fsync(int d) {
    static const auto real = Real<int (*)(int)>("fsync");
    if (Contar()) return -1;
    const int feito = real(d);
    char proprio[32] = "/proc/self/fd/";
    char* fim = proprio + strlen(proprio);
    char digitos[16];
    int n = 0;
    for (int resto = d; n == 0 || resto > 0; resto /= 10)
        digitos[n++] = static_cast<char>('0' + resto % 10);
    while (n > 0) *fim++ = digitos[--n];
    *fim = 0;
    char caminho[4096];
    const ssize_t tamanho = readlink(proprio, caminho, sizeof caminho - 1);
    if (feito == 0 && tamanho > 0) {
        caminho[tamanho] = 0;
        Anotar("fsync", caminho);
    }
    return feito;
}
CONTADA(int, fdatasync, (int d), (d))
CONTADA(int, ftruncate, (int d, off_t n), (d, n))
CONTADA(int, ftruncate64, (int d, off64_t n), (d, n))
extern "C" int rename(const char* a, const char* b) {
    static const auto real = Real<int (*)(const char*, const char*)>("rename");
    if (Contar()) return -1;
    const int feito = real(a, b);
    if (feito == 0) Anotar("rename", a, b);
    return feito;
}
CONTADA(int, renameat, (int da, const char* a, int db, const char* b), (da, a, db, b))
CONTADA(int, renameat2, (int da, const char* a, int db, const char* b, unsigned f),
        (da, a, db, b, f))
CONTADA(int, link, (const char* a, const char* b), (a, b))
CONTADA(int, linkat, (int da, const char* a, int db, const char* b, int f), (da, a, db, b, f))
CONTADA(int, unlink, (const char* a), (a))
CONTADA(int, unlinkat, (int d, const char* a, int f), (d, a, f))
