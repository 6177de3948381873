#include "LivroBackupTeste.h"
#include "backup/BackupLivro.h"
#include "livro/LivroBackup.h"
#include "support/PastaTeste.h"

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

// A program folder for one run of the child, in memory when the machine offers it.
class PastaFilho {
  public:
    QString Caminho() const { return pasta_.path() + u'/'; }
    QString CaminhoBanco() const { return Caminho() + QStringLiteral("dadosr.lst"); }

  private:
    QTemporaryDir pasta_{ModeloPastaMemoria()};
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

// How the child is stopped at the given call that changes a file: killed just before it, or
// the call failing as on a full disk.
enum class Parada { Morte, DiscoCheio };

// One run of a job in the child.
struct Corrida {
    long ponto;
    bool alcancada;  // whether the job got as far as the call it was to stop at
    bool concluida;  // whether it did its whole job and said so
};

Corrida Executar(const char* operacao, const PastaFilho& pasta, const QString& arquivo,
                 long ponto = 0, Parada parada = Parada::Morte) {
    QProcess filho;
    filho.start(QStringLiteral(FILHO_COPIA),
                {QString::fromLatin1(operacao), pasta.Caminho(), arquivo,
                 QString::number(parada == Parada::Morte ? ponto : -ponto)});
    EXPECT_TRUE(filho.waitForFinished(60000));
    if (parada == Parada::DiscoCheio) {
        EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit);
        return {ponto, filho.exitCode() < 10, filho.exitCode() % 10 == 0};
    }
    const bool morto = filho.exitStatus() != QProcess::NormalExit;
    if (!morto) {
        EXPECT_EQ(filho.exitCode(), 0) << ponto;
    }
    return {ponto, morto, !morto};
}

// Runs the job stopped at each call that changes a file in turn, until a run no longer gets
// that far; `verificar` checks each run. The number of runs that did not do their whole job.
long PararEmCadaOperacao(const std::function<Corrida(long)>& executar,
                         const std::function<void(const Corrida&)>& verificar) {
    long interrompidas = 0;
    for (long ponto = 1;; ++ponto) {
        SCOPED_TRACE("stopped at file operation " + std::to_string(ponto));
        const Corrida corrida = executar(ponto);
        verificar(corrida);
        if (::testing::Test::HasFailure() || !corrida.alcancada) break;
        if (!corrida.concluida) ++interrompidas;
    }
    return interrompidas;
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

// A backup of the new version, made once, to restore over copies of the old book.
struct Restauracoes {
    Restauracoes() {
        BancoDados banco(novo.pasta.CaminhoBanco());
        LivroReceitas livro(banco, novo.pasta.Caminho());
        ProgressoGravado progresso;
        EXPECT_TRUE(RealizarBackup(livro, backup, progresso));
    }

    // A restore over a fresh copy of the old book.
    Corrida Restaurar(long ponto, Parada parada) {
        pasta = std::make_unique<PastaFilho>();
        velho.CopiarPara(*pasta);
        return panelora::Executar("restaurar", *pasta, backup, ponto, parada);
    }

    // The undo of a whole restore over a fresh copy of the old book.
    Corrida Desfazer(long ponto) {
        EXPECT_TRUE(Restaurar(0, Parada::Morte).concluida);
        return panelora::Executar("desfazer", *pasta, {}, ponto);
    }

    const Modelo velho{'v'}, novo{'n'};
    const QString backup = novo.pasta.Caminho() + QStringLiteral("novo.bck");
    std::unique_ptr<PastaFilho> pasta;  // the last run's
};

// Every fourth killed run is followed by the window's start, the others by the command line's.
Inicio InicioApos(const Corrida& corrida) {
    return corrida.ponto % 4 == 0 ? Inicio::Janela : Inicio::Cli;
}

TEST(CopiaInterrompida, AKilledRestoreLeavesTheOldBookOrTheNewOneEachWithAllItsPictures) {
    Restauracoes t;
    const long mortes =
        PararEmCadaOperacao([&](long ponto) { return t.Restaurar(ponto, Parada::Morte); },
                            [&](const Corrida& corrida) {
                                const char versao = VerificarLado(*t.pasta, InicioApos(corrida));
                                if (corrida.concluida) {
                                    EXPECT_EQ(versao, 'n');
                                }
                            });
    EXPECT_GE(mortes, 100) << "the child was killed at too few points";
}

TEST(CopiaInterrompida, AKilledUndoLeavesTheRestoredBookOrThePreviousOneEachWithAllItsPictures) {
    Restauracoes t;
    const long mortes = PararEmCadaOperacao([&](long ponto) { return t.Desfazer(ponto); },
                                            [&](const Corrida& corrida) {
                                                const char versao =
                                                    VerificarLado(*t.pasta, InicioApos(corrida));
                                                if (corrida.concluida) {
                                                    EXPECT_EQ(versao, 'v');
                                                }
                                            });
    EXPECT_GE(mortes, 50) << "the child was killed at too few points";
}

// A kill loses nothing the kernel holds, a power cut does: every file a restore writes must be
// on disk before the one rename that makes the change.
TEST(CopiaInterrompida, ARestoreFlushesEveryFileItWritesBeforeTheRenameThatMakesTheChange) {
    Restauracoes t;
    PastaFilho pasta;
    t.velho.CopiarPara(pasta);
    const QString diario = pasta.Caminho() + QStringLiteral("../") +
                           QFileInfo(pasta.Caminho().chopped(1)).fileName() +
                           QStringLiteral(".diario");
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("PANELORA_DIARIO_ARQUIVOS"), diario);
    filho.setProcessEnvironment(ambiente);
    filho.start(QStringLiteral(FILHO_COPIA),
                {QStringLiteral("restaurar"), pasta.Caminho(), t.backup, QStringLiteral("0")});
    ASSERT_TRUE(filho.waitForFinished(60000));
    ASSERT_EQ(filho.exitCode(), 0);
    QFile arquivo(diario);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(arquivo.readAll()).split(u'\n');
    arquivo.remove();
    QSet<QString> descarregados;
    QString preparada;
    for (const QString& linha : linhas) {
        const QStringList partes = linha.split(u' ');
        if (partes.size() == 3 && partes[0] == u"rename" &&
            partes[2].endsWith(u"/Restore/confirmada")) {
            preparada = QFileInfo(partes[1]).fileName();
            break;
        }
        if (partes.size() == 2 && partes[0] == u"fsync")
            descarregados << QFileInfo(QFileInfo(partes[1]).path()).fileName() + u'/' +
                                 QFileInfo(partes[1]).fileName();
    }
    ASSERT_FALSE(preparada.isEmpty()) << "no rename made the change";
    EXPECT_TRUE(descarregados.contains(preparada + QStringLiteral("/.livro")));
    for (int i = 1; i <= Figuras('n'); ++i)
        EXPECT_TRUE(descarregados.contains(preparada + u'/' + NomeFigura(i))) << i;
}

// The restore says it failed and the old book is there with all its pictures, or it says it
// succeeded and the backup's is; either way the next start finds nothing of the attempt.
TEST(CopiaInterrompida, ARestoreMeetingAFullDiskAnywhereIsReportedAndLeavesOneSideWhole) {
    Restauracoes t;
    const long falhas =
        PararEmCadaOperacao([&](long ponto) { return t.Restaurar(ponto, Parada::DiscoCheio); },
                            [&](const Corrida& corrida) {
                                EXPECT_EQ(VerificarLado(*t.pasta), corrida.concluida ? 'n' : 'v');
                            });
    EXPECT_GE(falhas, 50) << "too few calls failed";
}

// The old book's backup made once, and an earlier backup file for each run to replace.
struct Backups {
    Backups() {
        PastaFilho referencia;
        velho.CopiarPara(referencia);
        const QString caminho = referencia.Caminho() + QStringLiteral("completo.bck");
        EXPECT_TRUE(panelora::Executar("backup", referencia, caminho).concluida);
        completo = BytesArquivo(caminho);
    }

    // A run on a fresh copy of the book, over the earlier file in a folder of its own.
    Corrida Executar(long ponto, Parada parada) {
        pasta = std::make_unique<PastaFilho>();
        escolhida = std::make_unique<PastaFilho>();
        velho.CopiarPara(*pasta);
        GravarBytes(Destino(), anterior);
        return panelora::Executar("backup", *pasta, Destino(), ponto, parada);
    }
    QString Destino() const { return escolhida->Caminho() + QStringLiteral("BackupPanelora.bck"); }

    const Modelo velho{'v'};
    QByteArray completo;
    const QByteArray anterior = Container(Entrada(QStringLiteral("dadosr.lst"), "velho"));
    std::unique_ptr<PastaFilho> pasta, escolhida;  // the last run's
};

// The same for a backup: the earlier backup file stays unless the new one is complete.
TEST(CopiaInterrompida, ABackupMeetingAFullDiskAnywhereIsReportedAndKeepsTheEarlierFile) {
    Backups t;
    const long falhas = PararEmCadaOperacao(
        [&](long ponto) { return t.Executar(ponto, Parada::DiscoCheio); },
        [&](const Corrida& corrida) {
            EXPECT_EQ(BytesArquivo(t.Destino()), corrida.concluida ? t.completo : t.anterior);
            EXPECT_EQ(VerificarLado(*t.pasta), 'v');
        });
    EXPECT_GE(falhas, 5) << "too few calls failed";
}

TEST(CopiaInterrompida, AKilledBackupLeavesThePreviousBackupFileWhole) {
    Backups t;
    const long mortes =
        PararEmCadaOperacao([&](long ponto) { return t.Executar(ponto, Parada::Morte); },
                            [&](const Corrida& corrida) {
                                const QByteArray bytes = BytesArquivo(t.Destino());
                                EXPECT_TRUE(bytes == t.anterior || bytes == t.completo);
                                if (corrida.concluida) {
                                    EXPECT_EQ(bytes, t.completo);
                                }
                                EXPECT_TRUE(LivroIntegro(t.pasta->CaminhoBanco()));
                            });
    EXPECT_GE(mortes, 10) << "the child was killed at too few points";
}

}  // namespace
}  // namespace panelora
