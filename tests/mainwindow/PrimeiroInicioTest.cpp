#include "livro/BancoDados.h"
#include "livro/EsquemaBanco.h"
#include "livro/LivroReceitas.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace panelora {
namespace {

// A cook who never ran the program starts it from the menu: no PANELORA_PASTA, no book
// beside the executable, a home with nothing of ours in it.
TEST(PrimeiroInicio, AFirstStartMakesAnEmptyBookInTheUsersDataFolder) {
    const QTemporaryDir casa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    for (const char* variavel : {"PANELORA_PASTA", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        ambiente.remove(QString::fromLatin1(variavel));
    ambiente.insert(QStringLiteral("HOME"), casa.path());
    ambiente.insert(QStringLiteral("PANELORA_SITE"), QStringLiteral("http://127.0.0.1:9"));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess programa;
    programa.setProcessEnvironment(ambiente);
    programa.start(QStringLiteral(PANELORA_EXECUTAVEL), {QStringLiteral("--iniciar-e-sair")});
    ASSERT_TRUE(programa.waitForFinished(60000));
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 0) << programa.readAllStandardError().toStdString();

    const QString pasta = casa.path() + QStringLiteral("/.local/share/Panelora/Panelora/");
    const QString caminhoBanco = pasta + QString::fromUtf16(kNomeArquivoBanco);
    ASSERT_TRUE(QFileInfo(caminhoBanco).isFile());
    BancoDados banco(caminhoBanco);
    LivroReceitas livro(banco, pasta);
    EXPECT_FALSE(livro.ExisteReceita({}, u','));
}

}  // namespace
}  // namespace panelora
