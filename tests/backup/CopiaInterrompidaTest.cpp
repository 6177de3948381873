#include "LivroBackupTeste.h"
#include "backup/BackupLivro.h"
#include "livro/LivroBackup.h"

#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

constexpr int kFiguras = 30;

QString NomeFigura(int i) {
    return NomeArquivoFigura(i);
}

QByteArray Figura(char versao, int i) {
    return BytesFigura(300 + 40 * i, static_cast<char>(versao + i));
}

QStringList Receitas(char versao) {
    QStringList nomes;
    for (int i = 1; i <= kFiguras; ++i)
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
    explicit Modelo(char versao) {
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
        for (int i = 1; i <= kFiguras; ++i)
            QFile::copy(PastaFotos(pasta.Caminho()) + NomeFigura(i),
                        PastaFotos(destino.Caminho()) + NomeFigura(i));
    }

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

// The book opens, is sound and is wholly one version; every picture is whole, of either.
void VerificarRestauracao(const PastaFilho& pasta, long ponto) {
    SCOPED_TRACE("killed before file operation " + std::to_string(ponto));
    ASSERT_TRUE(LivroIntegro(pasta.CaminhoBanco()));
    BancoDados banco(pasta.CaminhoBanco());
    QStringList nomes;
    for (Recordset rs =
             banco.AbrirRecordset(QStringLiteral("Select Nome From Receitas Order By id_receitas"));
         !rs.Eof(); rs.MoveNext())
        nomes << rs.Campo(0).toString();
    EXPECT_TRUE(nomes == Receitas('v') || nomes == Receitas('n')) << nomes.join(u',').toStdString();
    for (int i = 1; i <= kFiguras; ++i) {
        const QByteArray bytes = BytesArquivo(PastaFotos(pasta.Caminho()) + NomeFigura(i));
        EXPECT_TRUE(bytes == Figura('v', i) || bytes == Figura('n', i)) << "picture " << i;
    }
}

TEST(CopiaInterrompida, AKilledRestoreLeavesTheOldBookOrTheNewOneAndWholePictures) {
    const Modelo velho('v'), novo('n');
    const QString backup = novo.pasta.Caminho() + QStringLiteral("novo.bck");
    ProgressoGravado progresso;
    {
        BancoDados banco(novo.pasta.CaminhoBanco());
        LivroReceitas livro(banco, novo.pasta.Caminho());
        ASSERT_TRUE(RealizarBackup(livro, backup, progresso));
    }
    long mortes = 0;
    for (long ponto = 1;; ++ponto) {
        PastaFilho pasta;
        velho.CopiarPara(pasta);
        const Filho filho = Executar("restaurar", pasta, backup, ponto);
        VerificarRestauracao(pasta, ponto);
        if (::testing::Test::HasFailure()) return;
        if (!filho.morto) break;
        ++mortes;
    }
    EXPECT_GE(mortes, 100) << "the child was killed at too few points";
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
