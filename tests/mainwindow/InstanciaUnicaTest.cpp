/*
 * Checks that one copy of the program runs per program folder and that later copies can reach it.
 * A name derived from the folder is the path of a local socket: the copy that gets to listen there
 * is the first, and a later one sends it requests that arrive as signals. The tests first work
 * with objects inside this process, including leftovers planted at the socket's path, and then
 * start the real executable three times. Where the socket lives depends on XDG_RUNTIME_DIR and on
 * that folder's permissions.
 */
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
#include <functional>

namespace panelora {
namespace {

// The arguments are joined with one space, so a path split at its space is whole again, and quotes
// are dropped wherever they stand: /tmp/"x"y.pn$ becomes /tmp/xy.pn$.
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
    // A trailing slash must not change the name, or two copies started from the same folder would
    // miss each other.
    EXPECT_EQ(NomeInstancia(um.path()), NomeInstancia(um.path() + u'/'));
}

class Instancia : public ::testing::Test {
  protected:
    QTemporaryDir pasta_;
    // Initialised from pasta_, so it has to be declared after it.
    QString nome_ = NomeInstancia(pasta_.path());
};

TEST_F(Instancia, ALaterCopyFindsTheFirstAndItsRequestsArrive) {
    InstanciaUnica primeira(nome_);
    ASSERT_TRUE(primeira.Primeira());
    // Both spies are attached before any request is sent, so no signal can be missed.
    QSignalSpy atualizar(&primeira, &InstanciaUnica::AtualizacaoPedida);
    QSignalSpy ativar(&primeira, &InstanciaUnica::AtivacaoPedida);

    const InstanciaUnica segunda(nome_);
    EXPECT_FALSE(segunda.Primeira());
    EXPECT_TRUE(segunda.PedirAtualizacao());
    // Both copies live in this thread; the request is handled while wait() runs the event loop.
    // The counts at the end show that each request raised its own signal once and not the other.
    EXPECT_TRUE(atualizar.wait(10000));
    EXPECT_TRUE(segunda.PedirAtivacao());
    EXPECT_TRUE(ativar.wait(10000));
    EXPECT_EQ(atualizar.count(), 1);
    EXPECT_EQ(ativar.count(), 1);
}

TEST_F(Instancia, ASocketLeftByACrashedCopyIsReplaced) {
    // What a killed copy leaves: the socket file, with nobody listening.
    const QByteArray caminho = QFile::encodeName(nome_);
    const int descritor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    // The structure starts zeroed and one byte is held back, so the path stays terminated even if
    // it had to be cut.
    std::strncpy(endereco.sun_path, caminho.constData(), sizeof(endereco.sun_path) - 1);
    ASSERT_EQ(bind(descritor, reinterpret_cast<sockaddr*>(&endereco), sizeof(endereco)), 0);
    // Closing a bound Unix socket does not remove its file, which is what makes the leftover.
    close(descritor);
    ASSERT_TRUE(QFile::exists(QFile::decodeName(caminho)));

    // Kept in a named variable so that it is still listening when the temporary object below looks
    // for a first copy.
    const InstanciaUnica nova(nome_);
    EXPECT_TRUE(nova.Primeira());
    EXPECT_FALSE(InstanciaUnica(nome_).Primeira());
}

TEST_F(Instancia, WhateverElseStandsAtThePathLeavesTheProgramTheFirstCopy) {
    const struct {
        const char* descricao;
        std::function<void(const QString&)> plantar;
    } casos[] = {
        {"a folder", [](const QString& caminho) { QDir().mkpath(caminho); }},
        {"a file",
         [](const QString& caminho) {
             QFile arquivo(caminho);
             ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
         }},
        {"a link", [](const QString& caminho) { QFile::link(u"/dev/null"_qs, caminho); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        // Clears what the previous case planted: the first call removes a folder, the second a
        // file or the link itself, not its target.
        QDir(nome_).removeRecursively();
        QFile::remove(nome_);
        caso.plantar(nome_);
        EXPECT_TRUE(InstanciaUnica(nome_).Primeira());
    }
    QDir(nome_).removeRecursively();
    QFile::remove(nome_);
}

TEST(NomeInstancia, LivesInTheUsersRuntimeFolderOrInAFolderOfTheirOwn) {
    const QByteArray antes = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QTemporaryDir pasta;
    // The fallback carries the user's id, so users who share the temporary folder get separate
    // ones.
    const QString propria = QDir::tempPath() + QStringLiteral("/panelora-%1").arg(getuid());

    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(QFileInfo(NomeInstancia(pasta.path())).path(), runtime.path());
    // A runtime folder others may enter is no place for the socket.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::WriteOther | QFile::ExeOther);
    EXPECT_EQ(QFileInfo(NomeInstancia(pasta.path())).path(), propria);
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(QFileInfo(NomeInstancia(pasta.path())).path(), propria);
    EXPECT_FALSE(QFileInfo(propria).permissions() &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                  QFile::WriteOther | QFile::ExeOther));
    // A null value means the variable was not set before, and then it stays unset; an empty one is
    // put back as empty.
    if (!antes.isNull()) qputenv("XDG_RUNTIME_DIR", antes);
}

// The program itself: a second start without a package ends at once and leaves the first
// running; a first copy killed leaves a socket that does not stop the next one.
TEST(InstanciaUnicaPrograma, ASecondStartEndsAndACrashedFirstDoesNotBlockTheNext) {
    const teste::PastaTeste pasta;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("PANELORA_PASTA"), pasta.Caminho());
    // An address on this machine, so that the started copies do not contact the real site.
    ambiente.insert(QStringLiteral("PANELORA_SITE"), QStringLiteral("http://127.0.0.1:9"));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString nome = NomeInstancia(pasta.Caminho());
    // An ASSERT inside a lambda needs a void return and leaves just the lambda; the checks after
    // each call catch a start that failed.
    const auto iniciar = [&](QProcess& processo) {
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(PANELORA_EXECUTAVEL), {});
        ASSERT_TRUE(processo.waitForStarted());
    };
    // Until it listens; its start-up makes the book's folders first.
    const auto ouvindo = [&] {
        // Each try takes up to 100 ms to connect and 50 ms of rest, so 200 tries give a slow start
        // about 30 seconds.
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
    // The second copy may start once the first listens; earlier, either of them could become the
    // first.
    ASSERT_TRUE(ouvindo());
    QProcess segunda;
    iniciar(segunda);
    ASSERT_TRUE(segunda.waitForFinished(30000));
    EXPECT_EQ(segunda.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(segunda.exitCode(), 0);
    EXPECT_EQ(primeira.state(), QProcess::Running);

    primeira.kill();  // SIGKILL: the socket file stays behind
    // The first process must be gone before the third starts, so that a successful probe below can
    // only have reached the third.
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
