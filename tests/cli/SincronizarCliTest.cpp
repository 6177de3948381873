/*
 * Syncs a book with a temporary folder through the command line and checks the summary, the
 * messages and the exit status. A run given a folder leaves it remembered for later runs without
 * one, so the order of runs within a test matters. Failures of the whole run are kept apart from
 * one recipe folder that cannot be used.
 */
#include "CliNoLivro.h"
#include "sincronia/SincroniaPasta.h"
#include "support/LivroTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace panelora::teste {
namespace {

struct SincronizarCli : CliNoLivro {
    QTemporaryDir nuvem;
};

TEST_F(SincronizarCli, SyncsWithTheFolderRemembersItAndSaysWhatMovedInOneLine) {
    Guardar(livro, ReceitaTeste(QStringLiteral("Bolo"), {QStringLiteral("3 ovos")}));
    Execucao execucao = Rodar({QStringLiteral("sincronizar"), nuvem.path()});
    EXPECT_EQ(execucao.status, kSaidaSucesso) << execucao.erros.toStdString();
    EXPECT_EQ(execucao.saida,
              u"1 receitas para a pasta, 0 para o livro, 0 conflitos, 0 excluídas do livro, 0 "
              u"pastas na lixeira, 0 sem alteração\n");
    EXPECT_TRUE(QFileInfo::exists(QDir(nuvem.path()).filePath(QStringLiteral("Bolo/recipe.json"))));
    // Without a folder, the one remembered.
    execucao = Rodar({QStringLiteral("sincronizar")});
    EXPECT_EQ(execucao.status, kSaidaSucesso);
    EXPECT_TRUE(execucao.saida.endsWith(u"1 sem alteração\n")) << execucao.saida.toStdString();
}

TEST_F(SincronizarCli, AFolderLeftAloneIsALineOnStandardErrorAndNoFailure) {
    QDir(nuvem.path()).mkpath(QStringLiteral("Vazia"));
    // The unnamed QFile closes as the statement ends, leaving an empty recipe.json that holds no
    // recipe to read.
    QFile(QDir(nuvem.path()).filePath(QStringLiteral("Vazia/recipe.json")))
        .open(QIODevice::WriteOnly);
    const Execucao execucao = Rodar({QStringLiteral("sincronizar"), nuvem.path()});
    EXPECT_EQ(execucao.status, kSaidaSucesso);
    EXPECT_EQ(execucao.erros.count(u'\n'), 1);
    EXPECT_TRUE(execucao.erros.startsWith(u"Vazia: ")) << execucao.erros.toStdString();
}

TEST_F(SincronizarCli, FailsOnAMissingFolderAndAsksForOneNeverRemembered) {
    // Has to run before any folder is given, while there is none to fall back on.
    Execucao execucao = Rodar({QStringLiteral("sincronizar")});
    EXPECT_EQ(execucao.status, kSaidaUsoErrado);
    execucao = Rodar({QStringLiteral("sincronizar"), nuvem.path() + QStringLiteral("/nao-ha")});
    EXPECT_EQ(execucao.status, kSaidaFalha);
    EXPECT_EQ(execucao.erros.count(u'\n'), 1);
    // The folder exists, so only the extra argument can be what is refused.
    EXPECT_EQ(Rodar({QStringLiteral("sincronizar"), nuvem.path(), QStringLiteral("mais")}).status,
              kSaidaUsoErrado);
}

}  // namespace
}  // namespace panelora::teste
