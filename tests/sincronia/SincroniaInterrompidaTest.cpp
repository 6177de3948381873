#include "livro/ArquivoFigura.h"
#include "livro/LivroPacotes.h"
#include "sincronia/HashConteudo.h"
#include "sincronia/LeituraPasta.h"
#include "support/FiguraTeste.h"
#include "support/LivroTeste.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace panelora::teste {
namespace {

constexpr int kReceitas = 1000;
// The points killed at, each 1.5 times the last; 3 times in a sanitized build, ten times
// slower, so that it ends within the suite's time.
#ifdef PANELORA_SANITIZADO
constexpr long kDivisorPasso = 1;
constexpr int kMinimoMortes = 15;
#else
constexpr long kDivisorPasso = 2;
constexpr int kMinimoMortes = 30;
#endif

QByteArray Jpeg(int i) {
    return FiguraLisa({6, 4}, QColor::fromHsv(i % 360, 200, 200), "JPG");
}

// A program folder; its book empty or a copy of another's.
struct Lado {
    QTemporaryDir pasta{ModeloPastaMemoria()};
    QString Caminho() const { return pasta.path() + u'/'; }
    QString CaminhoBanco() const { return Caminho() + QStringLiteral("dadosr.lst"); }

    void CopiarDe(const Lado& outro) {
        QFile::copy(outro.CaminhoBanco(), CaminhoBanco());
        QDir(Caminho()).mkdir(QStringLiteral("Fotos"));
        for (const QString& nome : QDir(PastaFotos(outro.Caminho())).entryList(QDir::Files))
            QFile::copy(PastaFotos(outro.Caminho()) + nome, PastaFotos(Caminho()) + nome);
    }
};

// Each recipe as "name | method | lines | picture's hash", sorted: equal lists hold the same
// recipes, none lost and none doubled.
QStringList Conteudo(const Lado& lado) {
    BancoDados banco(lado.CaminhoBanco());
    LivroReceitas livro(banco, lado.Caminho());
    QStringList receitas;
    for (const ReceitaOrdenada& ordenada : ReceitasPorNome(livro)) {
        const Receita receita = *livro.LerReceita(ordenada.id);
        receitas << receita.nome + QStringLiteral(" | ") + receita.modo + QStringLiteral(" | ") +
                        TextoLinha(receita.ingredientes.at(0)) + QStringLiteral(" | ") +
                        QString::fromLatin1((receita.figura.isEmpty()
                                                 ? QByteArray()
                                                 : HashArquivo(livro.CaminhoFigura(receita.figura)))
                                                .toHex());
    }
    receitas.sort();
    return receitas;
}

QStringList ConteudoPasta(const QString& nuvem) {
    QStringList receitas;
    const QHash<QString, TipoEntrada> entradas = LerEntradasPasta(nuvem).receitas;
    for (auto entrada = entradas.cbegin(); entrada != entradas.cend(); ++entrada) {
        const PastaLida lida = LerPastaReceita(QDir(nuvem).filePath(entrada.key()));
        const Receita& receita = lida.lida.receita;
        receitas << receita.nome + QStringLiteral(" | ") + receita.modo + QStringLiteral(" | ") +
                        TextoLinha(receita.ingredientes.at(0)) + QStringLiteral(" | ") +
                        QString::fromLatin1(HashBytes(lida.foto).toHex());
    }
    receitas.sort();
    return receitas;
}

// Leaks are not looked for in the processes this test starts: a killed child's mean nothing,
// the command line's are its own tests' to find, and in a sanitized build the leak checker's
// own scan of these runs' stacks at exit now and then dies ("Tracer caught signal 11").
QProcessEnvironment SemBuscaDeVazamentos() {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const QString& variavel : {QStringLiteral("ASAN_OPTIONS"), QStringLiteral("LSAN_OPTIONS")})
        ambiente.insert(variavel, ambiente.value(variavel) + QStringLiteral(":detect_leaks=0"));
    return ambiente;
}

// True when the child was killed before it finished.
bool Filho(const Lado& lado, const QString& nuvem, long ponto) {
    QProcess filho;
    filho.setProcessEnvironment(SemBuscaDeVazamentos());
    filho.start(QStringLiteral(FILHO_SINCRONIA), {lado.Caminho(), nuvem, QString::number(ponto)});
    EXPECT_TRUE(filho.waitForFinished(120000));
    if (filho.exitStatus() != QProcess::NormalExit) return true;
    EXPECT_EQ(filho.exitCode(), 0) << filho.readAllStandardError().toStdString();
    return false;
}

// The next sync: the command line tool, as a script or the next start runs it.
void Sincronizar(const Lado& lado, const QString& nuvem) {
    QProcess cli;
    cli.setProcessEnvironment(SemBuscaDeVazamentos());
    cli.start(QStringLiteral(PANELORA_CLI),
              {QStringLiteral("--pasta"), lado.Caminho(), QStringLiteral("sincronizar"), nuvem});
    ASSERT_TRUE(cli.waitForFinished(120000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
}

TEST(SincroniaInterrompida, ASyncKilledAnywhereConvergesOnTheNextWithNothingLostOrDoubled) {
    Lado modelo, vazio;
    CriarBancoSeAusente(vazio.CaminhoBanco());
    CriarBancoSeAusente(modelo.CaminhoBanco());
    {
        BancoDados banco(modelo.CaminhoBanco());
        LivroReceitas livro(banco, modelo.Caminho());
        std::vector<ReceitaNova> novas;
        for (int i = 0; i < kReceitas; ++i) {
            Receita receita = ReceitaTeste(QStringLiteral("Receita %1").arg(i % 900),
                                           {QStringLiteral("%1 g de farinha").arg(i)});
            receita.modo = QStringLiteral("Passo %1.").arg(i);
            novas.push_back({receita, i % 25 == 0 ? std::function([i] { return Jpeg(i); })
                                                  : std::function<QByteArray()>()});
        }
        InserirReceitas(livro, novas, QDate(2026, 1, 1));
    }
    const QStringList esperado = Conteudo(modelo);
    ASSERT_EQ(esperado.size(), kReceitas);
    int mortes = 0;
    bool terminouA = false, terminouB = false;
    for (long ponto = 1; !terminouA || !terminouB; ponto = 1 + ponto * 3 / kDivisorPasso) {
        SCOPED_TRACE("killed before file operation " + std::to_string(ponto));
        Lado a, b;
        a.CopiarDe(modelo);
        b.CopiarDe(vazio);
        const QTemporaryDir nuvem(ModeloPastaMemoria());
        // Killed while the folder takes A's recipes, then while B takes them from the folder.
        const bool mortoA = Filho(a, nuvem.path(), ponto);
        Sincronizar(a, nuvem.path());
        const bool mortoB = Filho(b, nuvem.path(), ponto);
        Sincronizar(b, nuvem.path());
        Sincronizar(a, nuvem.path());
        EXPECT_EQ(Conteudo(a), esperado);
        EXPECT_EQ(Conteudo(b), esperado);
        EXPECT_EQ(ConteudoPasta(nuvem.path()), esperado);
        if (::testing::Test::HasFailure()) return;
        mortes += mortoA + mortoB;
        terminouA = terminouA || !mortoA;
        terminouB = terminouB || !mortoB;
    }
    EXPECT_GE(mortes, kMinimoMortes) << "the children were killed at too few points";
}

}  // namespace
}  // namespace panelora::teste
