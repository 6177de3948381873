#include "mainwindow/InstanciaUnica.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace panelora {
namespace {

TEST(InstanciaUnica, TheCommandLineLosesItsQuotesAndKeepsItsSpaces) {
    const struct {
        QStringList argumentos;
        const char* pacote;
    } casos[] = {
        {{}, ""},
        {{QStringLiteral("\"/tmp/meu pacote.pn$\"")}, "/tmp/meu pacote.pn$"},
        {{QStringLiteral("/tmp/meu"), QStringLiteral("pacote.pn$")}, "/tmp/meu pacote.pn$"},
        {{QStringLiteral("/tmp/\"x\"y.pn$")}, "/tmp/xy.pn$"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(PacoteDaLinhaDeComando(caso.argumentos), QString::fromUtf8(caso.pacote));
}

TEST(InstanciaUnica, EachProgramFolderHasItsOwnName) {
    const QTemporaryDir um, dois;
    EXPECT_NE(NomeInstancia(um.path()), NomeInstancia(dois.path()));
    EXPECT_EQ(NomeInstancia(um.path()), NomeInstancia(um.path() + u'/'));
}

class Instancia : public ::testing::Test {
  protected:
    QTemporaryDir pasta_;
    QString nome_ = NomeInstancia(pasta_.path());
};

TEST_F(Instancia, ALaterCopyFindsTheFirstAndItsRequestsArrive) {
    InstanciaUnica primeira(nome_);
    ASSERT_TRUE(primeira.Primeira());
    QSignalSpy atualizar(&primeira, &InstanciaUnica::AtualizacaoPedida);
    QSignalSpy ativar(&primeira, &InstanciaUnica::AtivacaoPedida);

    const InstanciaUnica segunda(nome_);
    EXPECT_FALSE(segunda.Primeira());
    EXPECT_TRUE(segunda.PedirAtualizacao());
    EXPECT_TRUE(atualizar.wait(10000));
    EXPECT_TRUE(segunda.PedirAtivacao());
    EXPECT_TRUE(ativar.wait(10000));
    EXPECT_EQ(atualizar.count(), 1);
    EXPECT_EQ(ativar.count(), 1);
}

TEST_F(Instancia, ASocketLeftByACrashedCopyIsReplaced) {
    // What a killed copy leaves: the socket file, with nobody listening.
    const QByteArray caminho = QFile::encodeName(QDir::tempPath() + u'/' + nome_);
    const int descritor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    std::strncpy(endereco.sun_path, caminho.constData(), sizeof(endereco.sun_path) - 1);
    ASSERT_EQ(bind(descritor, reinterpret_cast<sockaddr*>(&endereco), sizeof(endereco)), 0);
    close(descritor);
    ASSERT_TRUE(QFile::exists(QFile::decodeName(caminho)));

    const InstanciaUnica nova(nome_);
    EXPECT_TRUE(nova.Primeira());
    EXPECT_FALSE(InstanciaUnica(nome_).Primeira());
}

// The program itself: a second start without a package ends at once and leaves the first
// running; a first copy killed leaves a socket that does not stop the next one.
TEST(InstanciaUnicaPrograma, ASecondStartEndsAndACrashedFirstDoesNotBlockTheNext) {
    const teste::PastaTeste pasta;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("PANELORA_PASTA"), pasta.Caminho());
    ambiente.insert(QStringLiteral("PANELORA_SITE"), QStringLiteral("http://127.0.0.1:9"));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString nome = NomeInstancia(pasta.Caminho());
    const auto iniciar = [&](QProcess& processo) {
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(PANELORA_EXECUTAVEL), {});
        ASSERT_TRUE(processo.waitForStarted());
    };
    // Until it listens; its start-up makes the book's folders first.
    const auto ouvindo = [&] {
        for (int tentativa = 0; tentativa < 200; ++tentativa) {
            QLocalSocket sonda;
            sonda.connectToServer(nome);
            if (sonda.waitForConnected(100)) return true;
            QThread::msleep(50);
        }
        return false;
    };

    QProcess primeira;
    iniciar(primeira);
    ASSERT_TRUE(ouvindo());
    QProcess segunda;
    iniciar(segunda);
    ASSERT_TRUE(segunda.waitForFinished(30000));
    EXPECT_EQ(segunda.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segunda.exitCode(), 0);
    EXPECT_EQ(primeira.state(), QProcess::Running);

    primeira.kill();  // SIGKILL: the socket file stays behind
    primeira.waitForFinished();
    QProcess terceira;
    iniciar(terceira);
    EXPECT_TRUE(ouvindo());
    EXPECT_EQ(terceira.state(), QProcess::Running);
    terceira.kill();
    terceira.waitForFinished();
}

}  // namespace
}  // namespace panelora
