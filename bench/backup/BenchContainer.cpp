// Our streamed container operations beside zlib's one-shot calls on the same 200 MB file.
#include "ArquivosBench.h"
#include "backup/Compactacao.h"
#include "support/Medicao.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace panelora::bench {
namespace {

// Must stay a multiple of kBloco, because GerarArquivo writes whole blocks: here 200 of them,
// 209,715,200 bytes.
constexpr qint64 kTamanho = 200LL << 20;
constexpr qint64 kBloco = 1 << 20;
constexpr double kMetaRazao = 1.05;
// Under a third of the file, so an operation that loaded the whole file would miss it.
constexpr double kMetaPicoMb = 64;
// Level 9 takes tens of seconds on this file, so packing runs are few.
constexpr int kRepeticoesCompactar = 2;
constexpr int kRepeticoesDescompactar = 5;

// One block of recipe text to three of random bytes: in a backup the pictures, already
// compressed, are most of the bytes.
void GerarArquivo(const QString& caminho) {
    static const char* const kPalavras[] = {"farinha", "ovos",    "acucar", "manteiga", "leite",
                                            "forno",   "misture", "asse",   "xicara",   "colher"};
    // With a fixed seed every run of the benchmark packs the same bytes.
    std::mt19937_64 gerador(2005);
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly)) std::abort();
    QByteArray bloco;
    for (qint64 i = 0; i < kTamanho / kBloco; ++i) {
        bloco.clear();
        while (bloco.size() < kBloco) {
            // Blocks 0, 4, 8 and so on up to 196 are text: 50 text blocks and 150 random ones.
            if (i % 4 != 0) {
                const quint64 aleatorio = gerador();
                bloco.append(reinterpret_cast<const char*>(&aleatorio), sizeof aleatorio);
            } else {
                bloco += kPalavras[gerador() % 10];
                // About one word in twelve ends a line; the others are followed by a space.
                bloco += gerador() % 12 == 0 ? "\r\n" : " ";
            }
        }
        // A text block can overshoot by part of its last word: at 1,048,574 bytes, \"manteiga\"
        // and a space make 1,048,583, and first cuts that back to 1,048,576. Random blocks, added
        // 8 bytes at a time, end exactly on the limit.
        if (arquivo.write(bloco.first(kBloco)) != kBloco) std::abort();
    }
}

void CompactarUmaVez(const QString& origem, const QString& destino) {
    const QByteArray dados = LerTudo(origem);
    // In and out value: the room compress2 may use, then the bytes it used, which is all that
    // GravarTudo receives.
    uLongf tamanho = compressBound(dados.size());
    QByteArray compactado(static_cast<qsizetype>(tamanho), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(compactado.data()), &tamanho,
                  reinterpret_cast<const Bytef*>(dados.constData()), dados.size(), 9) != Z_OK)
        std::abort();
    GravarTudo(destino, compactado.constData(), static_cast<qint64>(tamanho));
}

void DescompactarUmaVez(const QString& origem, const QString& destino) {
    const QByteArray compactado = LerTudo(origem);
    // The unpacked size must be known beforehand, so this works only for a package of the file
    // GerarArquivo made.
    uLongf tamanho = kTamanho;
    QByteArray dados(kTamanho, Qt::Uninitialized);
    // Leaves the last 17 bytes of the package out of zlib's input. It therefore takes a package
    // written by Compactar, not the bare stream of CompactarUmaVez.
    if (uncompress(reinterpret_cast<Bytef*>(dados.data()), &tamanho,
                   reinterpret_cast<const Bytef*>(compactado.constData()),
                   compactado.size() - 17) != Z_OK)
        std::abort();
    GravarTudo(destino, dados.constData(), static_cast<qint64>(tamanho));
}

void Compactar(const QString& origem, const QString& destino) {
    qint32 codigo = 0;
    if (!CompactarArquivo(origem, destino, 9, codigo, true)) std::abort();
}

void Descompactar(const QString& origem, const QString& destino) {
    qint32 codigo = 0;
    if (!DescompactarArquivo(origem, destino, codigo, true)) std::abort();
}

void Gzip(const QStringList& argumentos, const QString& saida) {
    QProcess gzip;
    gzip.setStandardOutputFile(saida);
    gzip.start(QStringLiteral("gzip"), argumentos);
    // -1 waits without a time limit. A gzip that cannot be started makes waitForFinished return
    // false, so the run also aborts where the program is not installed.
    if (!gzip.waitForFinished(-1) || gzip.exitCode() != 0) std::abort();
}

// Best time of our operation, and the peak memory it reached in those runs.
double MedirNosso(const std::function<void()>& trabalho, int repeticoes, double& picoMb) {
    // The reset, the runs and the reading must stay in this order: the peak is the process's own,
    // and work before or after would otherwise be counted.
    ZerarPicoMemoria();
    const double tempo = MelhorTempo(trabalho, repeticoes);
    picoMb = PicoMemoriaMb();
    return tempo;
}

}  // namespace
}  // namespace panelora::bench

int main(int argc, char** argv) {
    using namespace panelora::bench;
    QCoreApplication aplicacao(argc, argv);
    QTemporaryDir pasta;
    const QString dados = pasta.filePath(QStringLiteral("dados"));
    const QString pacote = pasta.filePath(QStringLiteral("pacote"));
    const QString volta = pasta.filePath(QStringLiteral("volta"));
    const QString referencia = pasta.filePath(QStringLiteral("referencia"));
    const QString gz = pasta.filePath(QStringLiteral("dados.gz"));
    GerarArquivo(dados);

    // Ours first, before any reference has taken its whole-file buffers.
    double picoCompactar = 0;
    double picoDescompactar = 0;
    const double compactar =
        MedirNosso([&] { Compactar(dados, pacote); }, kRepeticoesCompactar, picoCompactar);
    const double descompactar =
        MedirNosso([&] { Descompactar(pacote, volta); }, kRepeticoesDescompactar, picoDescompactar);
    // Checks the round trip before printing any figure, so a fast but wrong result is not
    // reported. It loads both files whole, which is why both peaks are read earlier.
    if (LerTudo(volta) != LerTudo(dados)) std::abort();

    const double compactarUmaVez =
        MelhorTempo([&] { CompactarUmaVez(dados, referencia); }, kRepeticoesCompactar);
    // Unpacks the same package as ours did, so both sides decompress identical bytes. It
    // overwrites the packed reference, which is not read again.
    const double descompactarUmaVez =
        MelhorTempo([&] { DescompactarUmaVez(pacote, referencia); }, kRepeticoesDescompactar);
    const double gzip9 = MelhorTempo([&] { Gzip({QStringLiteral("-9c"), dados}, gz); }, 1);
    // Reads the gz file left by the line above, so the two cannot be swapped.
    const double gunzip = MelhorTempo([&] { Gzip({QStringLiteral("-dc"), gz}, referencia); }, 1);

    ImprimirRazao("container_pack", compactar, compactarUmaVez, kMetaRazao);
    ImprimirRazao("container_unpack", descompactar, descompactarUmaVez, kMetaRazao);
    // Ours over gzip's: 12 s against 10 s prints 1.200.
    std::printf("info container_pack_vs_gzip %.3f\n", compactar / gzip9);
    std::printf("info container_unpack_vs_gzip %.3f\n", descompactar / gunzip);
    ImprimirPicoMb("container_pack", picoCompactar, kMetaPicoMb);
    ImprimirPicoMb("container_unpack", picoDescompactar, kMetaPicoMb);
    return 0;
}
