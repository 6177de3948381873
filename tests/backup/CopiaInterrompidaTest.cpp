#include "LivroBackupTeste.h"
#include "backup/BackupLivro.h"
#include "livro/LivroBackup.h"

#include <QDir>

#include <QProcess>
#include <QSet>

#include <functional>
#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

// The old book has 30 pictures, the backup's the same 30 names with other bytes and one more.
int Figuras(char versao) {
    return versao == 'v' ? 30 : 31;
}

QString NomeFigura(int i) {
    return NomeArquivoFigura(i);
}

QByteArray Figura(char versao, int i) {
    return BytesFigura(300 + 40 * i, static_cast<char>(versao + i));
}

QStringList Receitas(char versao) {
    QStringList nomes;
    for (int i = 1; i <= Figuras(versao); ++i)
        nomes << QStringLiteral("%1 %2").arg(QLatin1Char(versao)).arg(i);
    return nomes;
}

// A program folder for one run of the child. In memory when the machine offers it: a killed
// process loses nothing the kernel holds, so the test needs no disk, and each run's many
// flushes cost nothing.
class PastaFilho {
  public:
    QString Caminho() const { return pasta_.path() + u'/'; }
    QString CaminhoBanco() const { return Caminho() + QStringLiteral("dadosr.lst"); }

  private:
    QTemporaryDir pasta_{QDir(QStringLiteral("/dev/shm")).exists()
                             ? QStringLiteral("/dev/shm/panelora-XXXXXX")
                             : QDir::tempPath() + QStringLiteral("/panelora-XXXXXX")};
};

// A program folder whose book and pictures are all of one version.
struct Modelo {
    explicit Modelo(char versaoModelo) : versao(versaoModelo) {
        QDir(pasta.Caminho()).mkdir(QStringLiteral("Fotos"));
        BancoDados banco(pasta.CaminhoBanco());
        LivroReceitas livro(banco, pasta.Caminho());
        int i = 0;
        for (const QString& nome : Receitas(versao)) {
            const qint64 id = Guardar(livro, ReceitaTeste(nome, {QStringLiteral("sal")}));
            ++i;
            banco.ExecutarSQL(
                QStringLiteral("Update Receitas set Figura = ? Where id_receitas = ?"),
                {NomeFigura(i), id});
            GravarBytes(PastaFotos(pasta.Caminho()) + NomeFigura(i), Figura(versao, i));
        }
    }

    // A fresh copy of it, for one run of the child.
    void CopiarPara(const PastaFilho& destino) const {
        QFile::copy(pasta.CaminhoBanco(), destino.CaminhoBanco());
        QDir(destino.Caminho()).mkdir(QStringLiteral("Fotos"));
        for (int i = 1; i <= Figuras(versao); ++i)
            QFile::copy(PastaFotos(pasta.Caminho()) + NomeFigura(i),
                        PastaFotos(destino.Caminho()) + NomeFigura(i));
    }

    char versao;
    PastaTeste pasta;
};

struct Filho {
    int ponto;
    bool morto;
};

Filho Executar(const char* operacao, const PastaFilho& pasta, const QString& arquivo, long ponto) {
    QProcess filho;
    filho.start(QStringLiteral(FILHO_COPIA),
                {QString::fromLatin1(operacao), pasta.Caminho(), arquivo, QString::number(ponto)});
    EXPECT_TRUE(filho.waitForFinished(60000));
    if (filho.exitStatus() == QProcess::NormalExit) {
        EXPECT_EQ(filho.exitCode(), 0) << ponto;
    }
    return {static_cast<int>(ponto), filho.exitStatus() != QProcess::NormalExit};
}

enum class Inicio { Cli, Janela };

// The next start: the command line tool on the folder, as a script makes it, or the window's
// own start-up, which ends as soon as the window would show.
void Iniciar(const PastaFilho& pasta, Inicio inicio) {
    QProcess programa;
    if (inicio == Inicio::Janela) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("PANELORA_PASTA"), pasta.Caminho());
        ambiente.insert(QStringLiteral("PANELORA_SITE"), QStringLiteral("http://127.0.0.1:9"));
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        programa.setProcessEnvironment(ambiente);
        programa.start(QStringLiteral(PANELORA_EXECUTAVEL), {QStringLiteral("--iniciar-e-sair")});
    } else {
        programa.start(QStringLiteral(PANELORA_CLI),
                       {QStringLiteral("--pasta"), pasta.Caminho(), QStringLiteral("listar")});
    }
    ASSERT_TRUE(programa.waitForFinished(60000));
    ASSERT_EQ(programa.exitCode(), 0) << programa.readAllStandardError().toStdString();
}

// After the next start the book is sound and wholly of one version, Fotos holds exactly that
// version's pictures, and nothing of the interrupted run is left. Gives the version.
char VerificarLado(const PastaFilho& pasta, Inicio inicio = Inicio::Cli) {
    Iniciar(pasta, inicio);
    if (::testing::Test::HasFatalFailure()) return '?';
    EXPECT_TRUE(LivroIntegro(pasta.CaminhoBanco()));
    BancoDados banco(pasta.CaminhoBanco());
    QStringList nomes;
    for (Recordset rs =
             banco.AbrirRecordset(QStringLiteral("Select Nome From Receitas Order By id_receitas"));
         !rs.Eof(); rs.MoveNext())
        nomes << rs.Campo(0).toString();
    const char versao = nomes == Receitas('v') ? 'v' : nomes == Receitas('n') ? 'n' : '?';
    EXPECT_NE(versao, '?') << nomes.join(u',').toStdString();
    std::map<QString, QByteArray> esperadas;
    for (int i = 1; i <= Figuras(versao); ++i) esperadas[NomeFigura(i)] = Figura(versao, i);
    EXPECT_EQ(ArquivosDaPasta(PastaFotos(pasta.Caminho())), esperadas)
        << "pictures of version " << versao;
    QStringList restos =
        QDir(pasta.Caminho()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    restos.removeAll(QStringLiteral("dadosr.lst.anterior"));
    restos.removeAll(QStringLiteral("Fotos.anterior"));
    EXPECT_EQ(restos, QStringList({QStringLiteral("dadosr.lst"), QStringLiteral("Fotos")}));
    return versao;
}

// A backup of the new version, made once.
struct Restauracoes {
    Restauracoes() {
        BancoDados banco(novo.pasta.CaminhoBanco());
        LivroReceitas livro(banco, novo.pasta.Caminho());
        ProgressoGravado progresso;
        EXPECT_TRUE(RealizarBackup(livro, backup, progresso));
    }
    const Modelo velho{'v'}, novo{'n'};
    const QString backup = novo.pasta.Caminho() + QStringLiteral("novo.bck");
};

TEST(CopiaInterrompida, AKilledRestoreLeavesTheOldBookOrTheNewOneEachWithAllItsPictures) {
    const Restauracoes t;
    long mortes = 0;
    for (long ponto = 1;; ++ponto) {
        SCOPED_TRACE("killed before file operation " + std::to_string(ponto));
        PastaFilho pasta;
        t.velho.CopiarPara(pasta);
        const Filho filho = Executar("restaurar", pasta, t.backup, ponto);
        const char versao = VerificarLado(pasta, ponto % 4 == 0 ? Inicio::Janela : Inicio::Cli);
        if (::testing::Test::HasFailure()) return;
        if (!filho.morto) {
            EXPECT_EQ(versao, 'n');
            break;
        }
        ++mortes;
    }
    EXPECT_GE(mortes, 100) << "the child was killed at too few points";
}

TEST(CopiaInterrompida, AKilledUndoLeavesTheRestoredBookOrThePreviousOneEachWithAllItsPictures) {
    const Restauracoes t;
    long mortes = 0;
    for (long ponto = 1;; ++ponto) {
        SCOPED_TRACE("killed before file operation " + std::to_string(ponto));
        PastaFilho pasta;
        t.velho.CopiarPara(pasta);
        ASSERT_FALSE(Executar("restaurar", pasta, t.backup, 0).morto);
        const Filho filho = Executar("desfazer", pasta, {}, ponto);
        const char versao = VerificarLado(pasta, ponto % 4 == 0 ? Inicio::Janela : Inicio::Cli);
        if (::testing::Test::HasFailure()) return;
        if (!filho.morto) {
            EXPECT_EQ(versao, 'v');
            break;
        }
        ++mortes;
    }
    EXPECT_GE(mortes, 50) << "the child was killed at too few points";
}

struct Falha {
    bool certo;      // what the job reported
    bool alcancada;  // whether it made the call that was to fail
};

Falha ExecutarFalhando(const char* operacao, const PastaFilho& pasta, const QString& arquivo,
                       long ponto) {
    QProcess filho;
    filho.start(QStringLiteral(FILHO_COPIA),
                {QString::fromLatin1(operacao), pasta.Caminho(), arquivo, QString::number(-ponto)});
    EXPECT_TRUE(filho.waitForFinished(60000));
    EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit);
    return {filho.exitCode() % 10 == 0, filho.exitCode() < 10};
}

// Runs the job with each call that changes a file failing in turn, as on a full disk, until
// a run makes fewer calls; `verificar` checks each run. The number of runs that failed.
long FalharCadaOperacao(const std::function<Falha(long)>& executar,
                        const std::function<void(const Falha&)>& verificar) {
    long falhas = 0;
    for (long ponto = 1;; ++ponto) {
        SCOPED_TRACE("failing file operation " + std::to_string(ponto));
        const Falha falha = executar(ponto);
        verificar(falha);
        if (::testing::Test::HasFailure() || !falha.alcancada) break;
        if (!falha.certo) ++falhas;
    }
    return falhas;
}

// The restore says it failed and the old book is there with all its pictures, or it says it
// succeeded and the backup's is; either way the next start finds nothing of the attempt.
TEST(CopiaInterrompida, ARestoreMeetingAFullDiskAnywhereIsReportedAndLeavesOneSideWhole) {
    const Restauracoes t;
    std::unique_ptr<PastaFilho> pasta;
    const long falhas = FalharCadaOperacao(
        [&](long ponto) {
            pasta = std::make_unique<PastaFilho>();
            t.velho.CopiarPara(*pasta);
            return ExecutarFalhando("restaurar", *pasta, t.backup, ponto);
        },
        [&](const Falha& falha) { EXPECT_EQ(VerificarLado(*pasta), falha.certo ? 'n' : 'v'); });
    EXPECT_GE(falhas, 50) << "too few calls failed";
}

// The same for a backup: the earlier backup file stays unless the new one is complete.
TEST(CopiaInterrompida, ABackupMeetingAFullDiskAnywhereIsReportedAndKeepsTheEarlierFile) {
    const Modelo livro('v');
    PastaFilho referencia;
    livro.CopiarPara(referencia);
    const QString completo = referencia.Caminho() + QStringLiteral("completo.bck");
    ASSERT_FALSE(Executar("backup", referencia, completo, 0).morto);
    const QByteArray bytesCompleto = BytesArquivo(completo);
    const QByteArray anterior = Container(Entrada(QStringLiteral("dadosr.lst"), "velho"));
    std::unique_ptr<PastaFilho> pasta, escolhida;
    const auto destino = [&] {
        return escolhida->Caminho() + QStringLiteral("BackupPanelora.bck");
    };
    const long falhas = FalharCadaOperacao(
        [&](long ponto) {
            pasta = std::make_unique<PastaFilho>();
            escolhida = std::make_unique<PastaFilho>();
            livro.CopiarPara(*pasta);
            GravarBytes(destino(), anterior);
            return ExecutarFalhando("backup", *pasta, destino(), ponto);
        },
        [&](const Falha& falha) {
            EXPECT_EQ(BytesArquivo(destino()), falha.certo ? bytesCompleto : anterior);
            EXPECT_EQ(VerificarLado(*pasta), 'v');
        });
    EXPECT_GE(falhas, 5) << "too few calls failed";
}

TEST(CopiaInterrompida, AKilledBackupLeavesThePreviousBackupFileWhole) {
    const Modelo livro('v');
    PastaFilho referencia;
    livro.CopiarPara(referencia);
    const QString anterior = referencia.Caminho() + QStringLiteral("anterior.bck");
    GravarBytes(anterior, Container(Entrada(QStringLiteral("dadosr.lst"), "velho")));
    const QString completo = referencia.Caminho() + QStringLiteral("completo.bck");
    ASSERT_FALSE(Executar("backup", referencia, completo, 0).morto);
    const QByteArray bytesAnterior = BytesArquivo(anterior), bytesCompleto = BytesArquivo(completo);

    long mortes = 0;
    for (long ponto = 1;; ++ponto) {
        PastaFilho pasta;
        livro.CopiarPara(pasta);
        const QString destino = pasta.Caminho() + QStringLiteral("BackupPanelora.bck");
        GravarBytes(destino, bytesAnterior);
        const Filho filho = Executar("backup", pasta, destino, ponto);
        const QByteArray bytes = BytesArquivo(destino);
        ASSERT_TRUE(bytes == bytesAnterior || bytes == bytesCompleto) << "killed at " << ponto;
        ASSERT_TRUE(LivroIntegro(pasta.CaminhoBanco())) << "killed at " << ponto;
        if (!filho.morto) {
            EXPECT_EQ(bytes, bytesCompleto);
            break;
        }
        ++mortes;
    }
    EXPECT_GE(mortes, 10) << "the child was killed at too few points";
}

}  // namespace
}  // namespace panelora
