#include "backup/Compactacao.h"
#include "backup/ContainersTeste.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace panelora {
namespace {

using teste::Compactar;
using teste::ComTamanho;

// The address space this process holds now, from the kernel's own count.
rlim_t EspacoEmUso() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linha : status.readAll().split('\n')) {
        if (linha.startsWith("VmSize:"))
            return linha.mid(7).trimmed().split(' ').first().toULongLong() * 1024;
    }
    return 0;
}

constexpr rlim_t kFolga = 64 << 20;

// Unpacks in a child whose address space may grow by kFolga only, and says in its exit
// message what came out; an unpacker that reserves what the trailer claims dies there.
void DescompactarComPoucaMemoria(const QByteArray& container) {
    const rlim_t emUso = EspacoEmUso();
    rlimit limite{};
    getrlimit(RLIMIT_AS, &limite);
    limite.rlim_cur = emUso + kFolga;
    if (emUso == 0 || setrlimit(RLIMIT_AS, &limite) != 0) std::_Exit(2);
    QByteArray destino;
    qint32 codigo = 0;
    const bool certo = DescompactarDados(container, destino, codigo, -1);
    std::fprintf(stderr, "certo %d codigo %d bytes %lld\n", certo, codigo,
                 static_cast<long long>(destino.size()));
    std::_Exit(0);
}

// The address sanitizer's shadow memory does not fit under an address-space limit.
constexpr bool kComSanitizador =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
    __has_feature(address_sanitizer);
#else
    false;
#endif

class DescompactacaoMemoriaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (kComSanitizador) GTEST_SKIP() << "built with the address sanitizer";
    }
};

TEST_F(DescompactacaoMemoriaTest, SmallStreamClaimingGigabytesGivesOnlyItsData) {
    const QByteArray dados = teste::Aleatorios(2 << 20);
    // Just under what the stream's size lets a trailer claim.
    const QByteArray bomba = ComTamanho(Compactar(dados), "2100000000");
    EXPECT_EXIT(DescompactarComPoucaMemoria(bomba), ::testing::ExitedWithCode(0),
                "certo 1 codigo 0 bytes 2097152\n");
}

TEST_F(DescompactacaoMemoriaTest, OutputBeyondTheMemoryLeftFailsWithZlibsMemoryError) {
    const QByteArray zeros(2 * kFolga, '\0');
    const QByteArray container = Compactar(zeros, true, 1);
    EXPECT_EXIT(DescompactarComPoucaMemoria(container), ::testing::ExitedWithCode(0),
                "certo 0 codigo -4 bytes 0\n");
}

}  // namespace
}  // namespace panelora
