// Base64 of 100 MB beside coreutils on the same bytes: each side reads a file, converts it
// and writes a file, so both pay the same input and output.
#include "exchange/Base64Class.h"
#include "exchange/CodificarArquivoBase64.h"

#include "core/Windows1252.h"
#include "support/Medicao.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>

namespace {

using panelora::Base64Class;

constexpr qsizetype kTamanho = 100 * 1000 * 1000;
constexpr int kRodadas = 5;
// A ratio of 1.0 means both sides take the same time.
constexpr double kMeta = 1.0;

[[noreturn]] void Falhar(const char* motivo) {
    std::fprintf(stderr, "bench_base64: %s\n", motivo);
    std::exit(1);
}

QByteArray Ler(const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) Falhar("cannot read a temporary file");
    return arquivo.readAll();
}

void Gravar(const QString& caminho, QByteArrayView bytes) {
    QFile arquivo(caminho);
    // A short write counts as a failure too, so a cut file never goes on to be timed or compared.
    if (!arquivo.open(QIODevice::WriteOnly) ||
        arquivo.write(bytes.data(), bytes.size()) != bytes.size())
        Falhar("cannot write a temporary file");
}

void Coreutils(const QStringList& argumentos, const QString& saida) {
    QProcess processo;
    processo.setStandardOutputFile(saida);
    processo.start(QStringLiteral("base64"), argumentos);
    // Waits without a time limit, since the conversion can outlast QProcess's default wait. A
    // program that cannot be started also ends up in Falhar.
    if (!processo.waitForFinished(-1) || processo.exitCode() != 0)
        Falhar("coreutils base64 failed");
}

// Rounds alternate between the two sides, so a busy machine weighs on both alike.
void Comparar(const char* nome, const std::function<void()>& deles,
              const std::function<void()>& nosso) {
    // Both start at the largest double, so the first round always replaces them. Each side then
    // keeps its own best of the five rounds, which need not come from the same round.
    double melhorDeles = std::numeric_limits<double>::max();
    double melhorNosso = melhorDeles;
    for (int i = 0; i < kRodadas; ++i) {
        melhorDeles = std::min(melhorDeles, panelora::bench::MelhorTempo(deles, 1));
        melhorNosso = std::min(melhorNosso, panelora::bench::MelhorTempo(nosso, 1));
    }
    panelora::bench::ImprimirRazao(nome, melhorNosso, melhorDeles, kMeta);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacao(argc, argv);
    QTemporaryDir pasta;
    if (!pasta.isValid()) Falhar("no temporary folder");
    const QString original = pasta.filePath(QStringLiteral("original.bin"));
    const QString deles64 = pasta.filePath(QStringLiteral("coreutils.b64"));
    const QString nosso64 = pasta.filePath(QStringLiteral("nosso.b64"));
    const QString delesBin = pasta.filePath(QStringLiteral("coreutils.bin"));
    const QString nossoBin = pasta.filePath(QStringLiteral("nosso.bin"));

    QByteArray dados(kTamanho, Qt::Uninitialized);
    // The size is a multiple of 4, so 25,000,000 whole values fill the buffer with no
    // uninitialized tail. The fixed seed repeats the same bytes on every run.
    QRandomGenerator(2005).fillRange(reinterpret_cast<quint32*>(dados.data()),
                                     dados.size() / sizeof(quint32));
    Gravar(original, dados);

    Comparar(
        "base64_encode",
        [&] {
            Coreutils({QStringLiteral("-w"), QStringLiteral("76"), original}, deles64);
        },
        [&] {
            QFile saida(nosso64);
            if (!saida.open(QIODevice::WriteOnly) ||
                !panelora::GravarArquivoBase64(original, saida))
                Falhar("could not encode the file");
        });
    // Reads what the timed rounds left behind, so it must come after Comparar.
    QByteArray esperado = Ler(deles64);
    // coreutils ends every line with LF, the last included, while ours puts CRLF between lines and
    // nothing at the end. So \"QUJD\\n\" becomes \"QUJD\\r\\n\" and chop(2) leaves \"QUJD\".
    esperado.replace('\n', "\r\n").chop(2);
    if (Ler(nosso64) != esperado) Falhar("encoded text differs from coreutils'");

    // Both decode coreutils' own text, whose lines end in LF alone.
    Comparar(
        "base64_decode",
        [&] {
            // Takes the text the encoding rounds wrote, so encoding has to be measured first.
            Coreutils({QStringLiteral("-d"), deles64}, delesBin);
        },
        [&] { Gravar(nossoBin, Base64Class::DecodeToByteArray(QByteArrayView(Ler(deles64)))); });
    // Both results are held against the original bytes, which shows that the two sides did the
    // same complete work.
    if (Ler(nossoBin) != dados || Ler(delesBin) != dados) Falhar("decoded bytes differ");
    return 0;
}
