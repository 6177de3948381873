/*
 * Checks that one copy of the program per folder listens on a Unix socket, and that later copies
 * find it and hand it their requests. NomeInstancia turns the folder into the socket's path; an
 * InstanciaUnica built on that path either becomes the first copy or learns that another is.
 * PedirAtualizacao and PedirAtivacao send a text line, which the first copy turns into a signal.
 * Raw sockets, dead socket files, held locks and racing threads supply the awkward cases, and the
 * last test does the same with the real executable. Objects' lifetimes matter throughout, since
 * the end of a first copy removes its socket.
 */
#include "mainwindow/InstanciaUnica.h"
#include "mainwindow/ServidorLocal.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <latch>
#include <memory>
#include <vector>

namespace panelora {
namespace {

// Arguments are joined with one space and lose their quotes wherever these stand, so a path split
// by the shell at its space is whole again: "/tmp/meu" and "pacote.pn$" give "/tmp/meu
// pacote.pn$".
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
    // A trailing slash must not change the name, or one folder could have two first copies.
    EXPECT_EQ(NomeInstancia(um.path()), NomeInstancia(um.path() + u'/'));
}

// The structure starts zeroed and the copy stops one byte short of the end, so the path stays
// terminated. Paths used here must fit in sun_path, as a longer one would be cut.
sockaddr_un Endereco(const QString& nome) {
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    std::strncpy(endereco.sun_path, QFile::encodeName(nome).constData(),
                 sizeof(endereco.sun_path) - 1);
    return endereco;
}

// A client of our own, to send what no copy of the program would.
class ClienteCru {
  public:
    explicit ClienteCru(const QString& nome) : descritor_(socket(AF_UNIX, SOCK_STREAM, 0)) {
        const sockaddr_un endereco = Endereco(nome);
        // On a Unix socket, connect succeeds once the connection is queued, before the server has
        // accepted it. A bound path where nobody listens refuses it.
        conectado_ = ::connect(descritor_, reinterpret_cast<const sockaddr*>(&endereco),
                               sizeof(endereco)) == 0;
    }
    ~ClienteCru() { close(descritor_); }
    // A copy would close the same descriptor twice.
    ClienteCru(const ClienteCru&) = delete;
    ClienteCru& operator=(const ClienteCru&) = delete;

    bool Conectado() const { return conectado_; }
    // A partial write counts as a failure, so a true result means the whole text went out.
    bool Escrever(const QByteArray& bytes) const {
        return write(descritor_, bytes.constData(), static_cast<size_t>(bytes.size())) ==
               bytes.size();
    }
    // Stops sending, as a closed client does, while still hearing the server's end.
    void TerminarEnvio() const { shutdown(descritor_, SHUT_WR); }
    // Whether the server dropped the connection; it never writes, so any byte is a fault.
    bool Largado() const {
        char byte = 0;
        // MSG_DONTWAIT keeps this from blocking. Zero means the server closed its end; EAGAIN
        // means the connection is open with nothing to read; another error, such as a reset, also
        // counts as dropped.
        const ssize_t lidos = recv(descritor_, &byte, 1, MSG_DONTWAIT);
        return lidos == 0 || (lidos < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

  private:
    int descritor_;
    bool conectado_ = false;
};

// What a killed copy leaves: the socket file, with nobody listening.
void PlantarSocketMorto(const QString& nome) {
    const int descritor = socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un endereco = Endereco(nome);
    // Binding creates the file, and closing the descriptor does not remove it. The path must be
    // free beforehand, or bind fails.
    ASSERT_EQ(bind(descritor, reinterpret_cast<const sockaddr*>(&endereco), sizeof(endereco)), 0);
    close(descritor);
    ASSERT_TRUE(QFile::exists(nome));
}

// The kind of file at `caminho` (socket, folder, link...), 0 for none.
mode_t Tipo(const QString& caminho) {
    struct stat estado {};
    // lstat looks at a link itself rather than at its target, so a link replaced by something else
    // would be noticed.
    return lstat(QFile::encodeName(caminho).constData(), &estado) == 0 ? estado.st_mode & S_IFMT
                                                                       : 0;
}

class Instancia : public ::testing::Test {
  protected:
    QTemporaryDir pasta_;
    // Declared after pasta_, whose path it needs. The socket itself lies outside pasta_, but a new
    // folder for each test gives each test its own name.
    QString nome_ = NomeInstancia(pasta_.path());
};

TEST_F(Instancia, ALaterCopyFindsTheFirstAndItsRequestsArrive) {
    InstanciaUnica primeira(nome_);
    ASSERT_TRUE(primeira.Primeira());
    // The spies are connected before any request is sent, and the counts at the end would show one
    // delivered twice or as the other kind.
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

TEST_F(Instancia, TheSocketIsTheUsersAloneAndGoesWithTheFirstCopyUnlessAnotherTookTheName) {
    auto primeira = std::make_unique<InstanciaUnica>(nome_);
    ASSERT_TRUE(primeira->Primeira());
    struct stat estado {};
    ASSERT_EQ(lstat(QFile::encodeName(nome_).constData(), &estado), 0);
    EXPECT_TRUE(S_ISSOCK(estado.st_mode));
    // No permission bit may be set for the group or for others.
    EXPECT_EQ(estado.st_mode & 077, 0U);
    primeira.reset();
    EXPECT_EQ(Tipo(nome_), 0U);

    // Its name removed by hand, a new copy listens there: the old one's end leaves it.
    auto antiga = std::make_unique<InstanciaUnica>(nome_);
    // The old copy still listens on a socket that has lost its name, so the path is free for the
    // new one.
    QFile::remove(nome_);
    const InstanciaUnica nova(nome_);
    ASSERT_TRUE(nova.Primeira());
    antiga.reset();
    // A third copy still reaches the new one. Had the old copy removed whatever stood at the path,
    // this one would find nothing and become the first.
    EXPECT_FALSE(InstanciaUnica(nome_).Primeira());
}

// The wire format is a line per request: an older copy on either side understands it.
TEST_F(Instancia, RequestsCrossBetweenThisAndAQtLocalSocketEitherWay) {
    {
        // The inner block ends this copy and frees the name before the QLocalServer below listens
        // on it.
        InstanciaUnica primeira(nome_);
        QSignalSpy ativar(&primeira, &InstanciaUnica::AtivacaoPedida);
        QLocalSocket antiga;
        antiga.connectToServer(nome_);
        ASSERT_TRUE(antiga.waitForConnected(10000));
        antiga.write("ativar\n");
        ASSERT_TRUE(antiga.waitForBytesWritten(10000));
        // The sender leaves right after writing; its request must be read all the same.
        antiga.disconnectFromServer();
        EXPECT_TRUE(ativar.wait(10000));
    }
    QLocalServer antiga;
    ASSERT_TRUE(antiga.listen(nome_));
    const InstanciaUnica segunda(nome_);
    ASSERT_FALSE(segunda.Primeira());
    ASSERT_TRUE(segunda.PedirAtualizacao());
    QByteArray recebido;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Every waiting connection is read, and the text is searched rather than compared, so
            // the request may come on any of them.
            while (QLocalSocket* conexao = antiga.nextPendingConnection())
                QObject::connect(conexao, &QLocalSocket::readyRead, conexao,
                                 [&, conexao] { recebido += conexao->readAll(); });
            return recebido.contains("atualizar\n");
        },
        10000));
}

TEST_F(Instancia, LinesArriveWholeFromPiecesAndBatches) {
    InstanciaUnica primeira(nome_);
    QSignalSpy atualizar(&primeira, &InstanciaUnica::AtualizacaoPedida);
    QSignalSpy ativar(&primeira, &InstanciaUnica::AtivacaoPedida);
    const ClienteCru cliente(nome_);
    ASSERT_TRUE(cliente.Conectado());
    ASSERT_TRUE(cliente.Escrever("atua"));
    // Gives the server a chance to read "atua" by itself, so it has to keep the piece until the
    // rest arrives.
    QCoreApplication::processEvents();
    // The first line ends as "atualizar" with its CR dropped. "sair" is no known request and is
    // skipped without closing the connection, as the "ativar" after it still counts: two in all.
    ASSERT_TRUE(cliente.Escrever("lizar\r\nativar\nsair\nativar\n"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ativar.count() == 2; }, 10000));
    EXPECT_EQ(atualizar.count(), 1);
}

// A client that stops halfway, says too much or nothing at all holds only its own
// connection: the server drops it (the silent ones once too many wait), and a real request
// still comes through.
TEST_F(Instancia, ABadClientLosesItsConnectionAndHoldsUpNobody) {
    InstanciaUnica primeira(nome_);
    QSignalSpy atualizar(&primeira, &InstanciaUnica::AtualizacaoPedida);
    // Twice the number of connections the server keeps open, so the silent clients alone push it
    // over its limit.
    std::vector<std::unique_ptr<ClienteCru>> calados(ServidorLocal::kConexoesAbertas * 2);
    for (auto& calado : calados) calado = std::make_unique<ClienteCru>(nome_);

    const ClienteCru metade(nome_);
    // The word is right but has no line end, so it must not count as a request when the sender
    // stops.
    ASSERT_TRUE(metade.Escrever("atualizar"));
    metade.TerminarEnvio();
    const ClienteCru longo(nome_);
    ASSERT_TRUE(longo.Escrever(QByteArray(4096, 'a')));
    EXPECT_TRUE(QTest::qWaitFor([&] { return metade.Largado() && longo.Largado(); }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(atualizar.count(), 0);

    // This copy is gone by the end of the statement, while its request is still on its way.
    EXPECT_TRUE(InstanciaUnica(nome_).PedirAtualizacao());
    EXPECT_TRUE(atualizar.wait(10000));
    // The oldest silent client was dropped to make room and the newest kept its connection.
    EXPECT_TRUE(calados.front()->Largado());
    EXPECT_FALSE(calados.back()->Largado());
}

TEST_F(Instancia, ASocketLeftByACrashedCopyIsReplaced) {
    PlantarSocketMorto(nome_);

    const InstanciaUnica nova(nome_);
    EXPECT_TRUE(nova.Primeira());
    // The new socket must also be reachable under the name, not merely have taken the old one's
    // place.
    EXPECT_FALSE(InstanciaUnica(nome_).Primeira());
}

// What stands at the path is not the program's to delete, so the copy counts as the first and
// leaves it there. The type compared before and after shows that it was not replaced.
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
        QDir(nome_).removeRecursively();
        QFile::remove(nome_);
        caso.plantar(nome_);
        const mode_t tipo = Tipo(nome_);
        EXPECT_TRUE(InstanciaUnica(nome_).Primeira());
        EXPECT_EQ(Tipo(nome_), tipo);
    }
    // The path is not inside pasta_, so the temporary folder's clean-up would leave the last link
    // behind.
    QDir(nome_).removeRecursively();
    QFile::remove(nome_);
}

// Copies starting together over a crashed one's socket: exactly one listens, whichever.
TEST_F(Instancia, OfCopiesStartingTogetherExactlyOneIsTheFirst) {
    constexpr int kCopias = 8;
    for (int rodada = 0; rodada < 20; ++rodada) {
        // Each round needs the path free again, which holds because the previous round's first
        // copy took its socket away as it ended.
        PlantarSocketMorto(nome_);
        // The first latch lets the copies go at the same moment. The second keeps each alive until
        // all have decided: without it, the first could end and remove its socket, and a slower
        // copy would rightly become first too, making the count 2.
        std::latch largada(kCopias), decididas(kCopias);
        std::atomic<int> primeiras{0};
        std::vector<std::unique_ptr<QThread>> copias;
        for (int i = 0; i < kCopias; ++i) {
            copias.emplace_back(QThread::create([&] {
                largada.arrive_and_wait();
                const InstanciaUnica copia(nome_);
                if (copia.Primeira()) ++primeiras;
                decididas.arrive_and_wait();
            }));
            copias.back()->start();
        }
        // The threads use this round's latches and counter by reference, so they must finish
        // before the round ends.
        for (const auto& copia : copias) copia->wait();
        ASSERT_EQ(primeiras, 1) << "round " << rodada;
    }
}

// While another start keeps the turn too long, a copy still finds a first one that answers,
// and else runs unguarded, the crashed copy's socket left for a later start.
TEST(InstanciaSemVez, ACopyWithoutItsTurnFindsTheFirstOrTouchesNothing) {
    const QTemporaryDir pasta;
    const QString nome = pasta.path() + u"/instancia"_qs;
    const auto semVez = [&] {
        // The turn is an exclusive lock on the folder that holds the socket. flock ties it to this
        // one open descriptor, so it shuts out a copy in this same process that opens the folder
        // for itself; closing the descriptor releases it.
        const int trava = open(QFile::encodeName(pasta.path()).constData(), O_RDONLY);
        flock(trava, LOCK_EX);
        const bool primeira = InstanciaUnica(nome).Primeira();
        close(trava);
        return primeira;
    };
    {
        const InstanciaUnica primeira(nome);
        ASSERT_TRUE(primeira.Primeira());
        // Without its turn, the copy can still connect to a first one that is listening.
        EXPECT_FALSE(semVez());
    }
    PlantarSocketMorto(nome);
    // Nobody answers at the dead socket, so the copy runs as the first, yet neither replaces the
    // file nor listens there, as the next two checks show.
    EXPECT_TRUE(semVez());
    EXPECT_EQ(Tipo(nome), static_cast<mode_t>(S_IFSOCK));
    EXPECT_FALSE(ClienteCru(nome).Conectado());
}

TEST(NomeInstancia, LivesInTheUsersRuntimeFolderOrInAFolderOfTheirOwn) {
    // The variable belongs to the whole test process, so its value is kept for putting back at the
    // end.
    const QByteArray antes = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QTemporaryDir pasta;
    // The fallback folder carries the user's number: for user 1000 and a temporary folder of /tmp
    // it is /tmp/panelora-1000.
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
    // If it was not set at the start, it stays unset, as the step above left it.
    if (!antes.isNull()) qputenv("XDG_RUNTIME_DIR", antes);
}

// The program itself: a second start without a package ends at once and leaves the first
// running; a first copy killed leaves a socket that does not stop the next one, and one that
// ends normally leaves none.
TEST(InstanciaUnicaPrograma, ASecondStartEndsAndACrashedFirstDoesNotBlockTheNext) {
    const teste::PastaTeste pasta;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The program gets the same folder from which the name below is derived, so the test knows
    // where its socket will be.
    ambiente.insert(QStringLiteral("PANELORA_PASTA"), pasta.Caminho());
    // An address on this machine keeps the start-up from reaching a real site.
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
        // Up to 200 tries, each with at most 100 ms to connect and a 50 ms pause, so about 30
        // seconds at most. A probe sends no line, so it asks nothing of the program.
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
    // The killed copy's socket file refuses connections, so a successful probe means the third
    // copy is listening.
    EXPECT_TRUE(ouvindo());
    EXPECT_EQ(terceira.state(), QProcess::Running);
    // Killed like the first, this copy also leaves a dead socket, and the fourth starts over it.
    // The file missing at the end therefore shows that the fourth replaced it and then removed its
    // own.
    terceira.kill();
    terceira.waitForFinished();

    // A start that ends normally takes its socket with it.
    QProcess quarta;
    // Started by hand because iniciar passes no arguments.
    quarta.setProcessEnvironment(ambiente);
    quarta.start(QStringLiteral(PANELORA_EXECUTAVEL), {QStringLiteral("--iniciar-e-sair")});
    ASSERT_TRUE(quarta.waitForFinished(30000));
    EXPECT_EQ(quarta.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(nome));
}

}  // namespace
}  // namespace panelora
