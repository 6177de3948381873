// Backup and restore of a book of about 300 MB beside zlib's one-shot calls on the same bytes.
#include "ArquivosBench.h"
#include "backup/BackupLivro.h"
#include "backup/EntradasBackup.h"
#include "backup/RestauracaoBackup.h"
#include "livro/ArquivoFigura.h"
#include "livro/BancoDados.h"
#include "livro/LivroBackup.h"
#include "livro/LivroReceitas.h"
#include "livro/Progresso.h"
#include "search/LivroGrande.h"
#include "search/LivroMilhao.h"
#include "support/Medicao.h"
#include "support/PausaJanela.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

namespace panelora::bench {
namespace {

// Pictures weigh more than text here: 2,000 files of 102,400 bytes come to about 195 MB that
// cannot shrink. GravarFiguras gives recipe ids 1 to kFiguras a picture, so kFiguras must not
// exceed kReceitas.
constexpr int kReceitas = 100000;
constexpr int kIngredientes = 16;
constexpr int kFiguras = 2000;
// Keep this a multiple of 8: GravarFiguras fills its buffer in whole 8-byte words and would leave
// a shorter tail uninitialized.
constexpr qint64 kTamanhoFigura = 100 * 1024;
// Against one core's compress2, with every core of the machine deflating.
constexpr double kMetaBackup = 0.35;
constexpr double kMetaRestauracao = 1.5;
constexpr double kMetaPicoMb = 64;
constexpr double kMetaPausaMs = 200;
// Level 9 on 300 MB takes tens of seconds: few runs.
constexpr int kRepeticoes = 2;

// RealizarBackup and Aplicar need a Progresso to report to. This one does nothing, so the timed
// runs carry no cost of painting a panel.
struct SemProgresso : Progresso {
    void Iniciar(const QString&, int) override {}
    void Avancar() override {}
    void Concluir() override {}
};

// Pictures are JPEG files: bytes that do not compress.
void GravarFiguras(const QString& pasta) {
    // The folder has to exist before the first GravarTudo, because QSaveFile does not create
    // missing directories.
    QDir(pasta).mkdir(QStringLiteral("Fotos"));
    // A fixed seed gives the same picture bytes on each run of the program, so figures from two
    // runs can be compared.
    std::mt19937_64 gerador(2005);
    QByteArray bytes(kTamanhoFigura, Qt::Uninitialized);
    BancoDados banco(pasta + QStringLiteral("dadosr.lst"));
    // One transaction holds the 2,000 updates, which would otherwise each be a commit of their
    // own.
    Transacao transacao(banco);
    for (int i = 1; i <= kFiguras; ++i) {
        // One buffer serves all the pictures and is overwritten in full each time: 102,400 bytes
        // are 12,800 words of 8.
        for (qsizetype j = 0; j + 8 <= bytes.size(); j += 8) {
            const quint64 aleatorio = gerador();
            std::memcpy(bytes.data() + j, &aleatorio, 8);
        }
        GravarTudo(PastaFotos(pasta) + NomeArquivoFigura(i), bytes.constData(), bytes.size());
        banco.ExecutarSQL(QStringLiteral("Update Receitas set Figura = ? Where id_receitas = ?"),
                          {NomeArquivoFigura(i), i});
    }
    transacao.Confirmar();
}

// The content a backup holds, made in memory as a one-shot compress2 needs it.
QByteArray ConteudoBackup(LivroReceitas& livro, const QString& copia) {
    FotografarLivro(livro.Banco().strConexao(), copia);
    const QByteArray dadosLivro = LerTudo(copia);
    // The layout is a header and its bytes, repeated, with the book first. RestaurarUmaVez walks
    // the unpacked backup by the same layout and takes this content's size as the size to expect,
    // so both must agree with what RealizarBackup writes.
    QByteArray conteudo =
        CabecalhoEntrada(QStringLiteral("dadosr.lst"), dadosLivro.size()) + dadosLivro;
    for (const QString& figura : FigurasLivro(livro)) {
        const QByteArray bytes = LerTudo(livro.CaminhoFigura(figura));
        conteudo += CabecalhoEntrada(figura, bytes.size()) + bytes;
    }
    return conteudo;
}

void CompactarUmaVez(const QByteArray& conteudo, const QString& destino) {
    // compress2 reads tamanho as the room available and overwrites it with the bytes produced.
    // compressBound is the worst case, so only the first tamanho bytes of the buffer are written
    // to the file.
    uLongf tamanho = compressBound(static_cast<uLong>(conteudo.size()));
    QByteArray compactado(static_cast<qsizetype>(tamanho), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(compactado.data()), &tamanho,
                  reinterpret_cast<const Bytef*>(conteudo.constData()),
                  static_cast<uLong>(conteudo.size()), 9) != Z_OK)
        std::abort();
    GravarTudo(destino, compactado.constData(), static_cast<qint64>(tamanho));
}

// uncompress of the whole backup, then the book and each picture written the safe way.
void RestaurarUmaVez(const QString& backup, qint64 tamanhoConteudo, const QString& pasta) {
    const QByteArray compactado = LerTudo(backup);
    // uncompress cannot grow its output, so the caller must know the unpacked size beforehand. Too
    // small a value ends in an error and the abort below.
    uLongf tamanho = static_cast<uLongf>(tamanhoConteudo);
    QByteArray conteudo(tamanhoConteudo, Qt::Uninitialized);
    if (uncompress(reinterpret_cast<Bytef*>(conteudo.data()), &tamanho,
                   reinterpret_cast<const Bytef*>(compactado.constData()),
                   static_cast<uLong>(compactado.size() - 17)) != Z_OK)
        std::abort();
    // Each turn steps over one header and then its data: a picture of 102,400 bytes moves posicao
    // on by kTamanhoCabecalhoEntrada + 102,400, which is where the next header starts.
    for (qint64 posicao = 0; posicao < tamanhoConteudo;) {
        const QString nome =
            QString::fromLatin1(conteudo.mid(posicao, kTamanhoNomeEntrada)).trimmed();
        // The size is kept as decimal text in a fixed-width field right after the name.
        const qint64 dados =
            conteudo.mid(posicao + kTamanhoNomeEntrada, kTamanhoCampoTamanho).toLongLong();
        posicao += kTamanhoCabecalhoEntrada;
        const QString destino = nome == u"dadosr.lst" ? pasta + nome : PastaFotos(pasta) + nome;
        GravarTudo(destino, conteudo.constData() + posicao, dados);
        posicao += dados;
    }
}

void Restaurar(const QString& backup, const QString& pasta) {
    SemProgresso progresso;
    RestauracaoBackup restauracao(pasta);
    // The order matters: Aplicar runs only after Preparar has answered Pronto, and either failure
    // stops the program, so a failed restore is never timed as a fast one.
    if (restauracao.Preparar(backup) != Preparo::Pronto || !restauracao.Aplicar(progresso))
        std::abort();
}

// The peak is reset before the runs and read after the last, so picoMb covers all kRepeticoes runs
// together. Whatever the process already holds counts too, which is why callers measure ours
// before building reference buffers.
double MedirNosso(const std::function<void()>& trabalho, double& picoMb) {
    ZerarPicoMemoria();
    const double tempo = MelhorTempo(trabalho, kRepeticoes);
    picoMb = PicoMemoriaMb();
    return tempo;
}

// The million-recipe book, without pictures, against one core's compress2 of its content.
void MedirMilhao(const QString& temporaria) {
    const QString pasta = PastaLivroMilhao();
    BancoDados banco(pasta + QStringLiteral("dadosr.lst"));
    LivroReceitas livro(banco, pasta);
    const QString backup = temporaria + QStringLiteral("/milhao.bck");
    SemProgresso progresso;
    double pico = 0;
    const double nosso = MedirNosso(
        [&] {
            if (!RealizarBackup(livro, backup, progresso)) std::abort();
        },
        pico);
    // The size must be taken before the file is removed on the next line; it is needed for the
    // ratio printed further down.
    const qint64 tamanhoNosso = QFileInfo(backup).size();
    QFile::remove(backup);
    // Built only after our peak was read, since it holds the whole book in memory.
    const QByteArray conteudo = ConteudoBackup(livro, temporaria + QStringLiteral("/copia"));
    const QString referencia = temporaria + QStringLiteral("/milhao-referencia.bck");
    const double umaVez = MelhorTempo([&] { CompactarUmaVez(conteudo, referencia); }, 1);
    // Our file's size over the reference's: 1.0200 would mean ours is 2% larger. The reference
    // file must still exist here.
    std::printf(
        "info backup_1m_size_ratio %.4f\n",
        static_cast<double>(tamanhoNosso) / static_cast<double>(QFileInfo(referencia).size()));
    QFile::remove(referencia);
    ImprimirRazao("backup_1m", nosso, umaVez, kMetaBackup);
    ImprimirPicoMb("backup_1m", pico, kMetaPicoMb);
}

}  // namespace
}  // namespace panelora::bench

int main(int argc, char** argv) {
    using namespace panelora;
    using namespace panelora::bench;
    QApplication aplicacao(argc, argv);
    // Declared before the database objects, so it is destroyed after them and the folder is
    // deleted once they are gone.
    QTemporaryDir temporaria;
    // First, while no buffer of the other figures is held.
    if (PedidoMilhao(argc, argv)) MedirMilhao(temporaria.path());
    // The closing slash is needed, because file names are appended to the folder by plain
    // concatenation.
    const QString pasta = temporaria.filePath(QStringLiteral("livro/"));
    const QString restauracao = temporaria.filePath(QStringLiteral("restauracao/"));
    QDir().mkpath(pasta);
    QDir().mkpath(restauracao + QStringLiteral("Fotos"));
    // The book comes first: GravarFiguras updates rows that must already be there.
    GravarLivroGrande(pasta + QStringLiteral("dadosr.lst"), kReceitas, kIngredientes);
    GravarFiguras(pasta);
    BancoDados banco(pasta + QStringLiteral("dadosr.lst"));
    LivroReceitas livro(banco, pasta);
    const QString backup = temporaria.filePath(QStringLiteral("BackupPanelora.bck"));
    const QString referencia = temporaria.filePath(QStringLiteral("referencia.bck"));

    // Ours first, before any reference has taken its whole-content buffers.
    double picoBackup = 0;
    double picoRestauracao = 0;
    SemProgresso progresso;
    // Besides the time, these runs leave the backup file that both restores read afterwards.
    const double nossoBackup = MedirNosso(
        [&] {
            if (!RealizarBackup(livro, backup, progresso)) std::abort();
        },
        picoBackup);
    // Only the peak is kept from this call. The restore time comes from the alternated runs below,
    // when the reference's content is already in memory and would spoil the peak.
    MedirNosso([&] { Restaurar(backup, restauracao); }, picoRestauracao);

    const QByteArray conteudo = ConteudoBackup(livro, temporaria.filePath(QStringLiteral("copia")));
    const double backupUmaVez =
        MelhorTempo([&] { CompactarUmaVez(conteudo, referencia); }, kRepeticoes);
    const auto [nossaRestauracao, restauracaoUmaVez] =
        MedianasAlternadas([&] { Restaurar(backup, restauracao); },
                           [&] { RestaurarUmaVez(backup, conteudo.size(), restauracao); });

    std::printf("info backup_content_mb %.0f\n", static_cast<double>(conteudo.size()) / (1 << 20));
    ImprimirRazao("backup", nossoBackup, backupUmaVez, kMetaBackup);
    ImprimirRazao("restore", nossaRestauracao, restauracaoUmaVez, kMetaRestauracao);
    ImprimirPicoMb("backup", picoBackup, kMetaPicoMb);
    // A separate run with a real progress panel in place of SemProgresso, as the longest pause
    // depends on how often the backup reports to it.
    ImprimirPausaMs("backup", MaiorPausaMs([&](Progresso& painel) {
                        if (!RealizarBackup(livro, backup, painel)) std::abort();
                    }),
                    kMetaPausaMs);
    ImprimirPicoMb("restore", picoRestauracao, kMetaPicoMb);
    return 0;
}
