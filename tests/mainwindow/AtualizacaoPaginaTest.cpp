/*
 * Runs the page refresh and its downloader against a local HTTP server and checks which paths were
 * asked for and which files ended up on disk. A test first sets the server's answers, then calls
 * Atualizar, which runs one refresh in a temporary program folder and returns after its signal.
 * The refresh reads index.file, stores the first address as temporario/index.htm, fetches the
 * banner that page names, then goes on through the other lines. The request log and the folder
 * carry over between refreshes within a test, so tests clear them where a second run must start
 * fresh. The last tests use the downloader alone, through Baixar.
 */
#include "mainwindow/AtualizacaoPagina.h"
#include "panelora/config.h"
#include "support/ServidorHttpTeste.h"
#include "support/UnidadePequena.h"
#include "web/BaixadorArquivos.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::ServidorHttpTeste;
using Modo = ServidorHttpTeste::Modo;

// Bytes no text codec would keep: a NUL, a high byte, a lone CR.
const QByteArray kFoto("GIF89a\x00\xff\r\x01", 10);
// The index lists in these tests do not name this picture: a request for it shows that the refresh
// read the page's own text.
const QByteArray kPagina("<html><body><img src=\"bnrvtl0001.gif\">Novidades</body></html>");

// A failed assertion here returns from this helper but not from the test that called it. The file
// closes as the helper ends, so the bytes are on disk before the refresh starts.
void GravarArquivo(const QString& caminho, const QByteArray& bytes) {
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(bytes);
}

// Each test gets its own server and its own empty folder, so requests and files cannot leak from
// one test to the next.
class AtualizacaoPaginaTest : public ::testing::Test {
  protected:
    QString Url(const char* caminho) const {
        return servidor.Endereco() + QString::fromLatin1(caminho);
    }
    // The index format ends an address with CR LF; a test that wants an unfinished line uses Url
    // instead.
    QByteArray Linha(const char* caminho) const { return Url(caminho).toLatin1() + "\r\n"; }
    QString Temporario() const { return pasta.path() + QStringLiteral("/temporario"); }
    // A missing file reads as "(none)", which keeps it apart from one stored empty.
    QByteArray Ler(const char* nome) const {
        QFile arquivo(Temporario() + u'/' + QString::fromLatin1(nome));
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("(none)");
    }
    // Every file under the program folder, relative to it.
    QStringList Arquivos() const {
        QStringList arquivos;
        // Hidden files are listed too, so a temporary file left behind under a dotted name would
        // show up in the comparisons.
        QDirIterator it(pasta.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) arquivos << QDir(pasta.path()).relativeFilePath(it.next());
        // QDirIterator promises no order, and the tests compare whole lists.
        arquivos.sort();
        return arquivos;
    }
    // True when the refresh found `temporario` refused.
    bool Atualizar(LimitesDownload limites = {}) {
        BaixadorArquivos baixador(limites);
        AtualizacaoPagina atualizacao(baixador, Url("/panelora/"), pasta.path() + u'/');
        // The spy is in place before the refresh starts, so the count below includes a signal sent
        // at any moment. The wait, however, succeeds on a signal that comes while it runs: a
        // Concluida sent from inside AtualizarPaginaInternet would make it time out.
        QSignalSpy concluida(&atualizacao, &AtualizacaoPagina::Concluida);
        atualizacao.AtualizarPaginaInternet();
        EXPECT_TRUE(concluida.wait(30000));
        // Whatever is still in flight ends unheard.
        QCoreApplication::processEvents();
        // Counted after the leftover events have run, so a second Concluida from a late answer
        // would fail here.
        EXPECT_EQ(concluida.count(), 1);
        // Entries with an empty path are dropped, so the lists compared by the tests hold just the
        // requests that named one.
        servidor.pedidos.removeAll(QString());
        return atualizacao.PastaRecusada();
    }
    void ServirIndice(const QByteArray& indice) {
        servidor.Definir(u"/panelora/index.file"_qs, indice);
    }

    ServidorHttpTeste servidor;
    QTemporaryDir pasta;
};

// The first refresh asks for five paths in order, the banner straight after the page that names
// it. The second asks for two: the index and the page are fetched anew, while the banner, the
// picture and the style sheet are already in the folder and are left alone.
TEST_F(AtualizacaoPaginaTest, StoresThePageAlwaysAndItsFilesOnce) {
    ServirIndice("index.file\r\n" + Linha("/panelora/p.htm") + Linha("/img/foto.gif") +
                 Linha("/doc/b.css"));
    servidor.Definir(u"/panelora/p.htm"_qs, kPagina);
    servidor.Definir(u"/panelora/bnrvtl0001.gif"_qs, "faixa");
    servidor.Definir(u"/img/foto.gif"_qs, kFoto);
    servidor.Definir(u"/doc/b.css"_qs, "");

    Atualizar();
    EXPECT_EQ(servidor.pedidos,
              (QStringList{u"/panelora/index.file"_qs, u"/panelora/p.htm"_qs,
                           u"/panelora/bnrvtl0001.gif"_qs, u"/img/foto.gif"_qs, u"/doc/b.css"_qs}));
    EXPECT_EQ(Ler("index.htm"), kPagina + "\r\n");
    EXPECT_EQ(Ler("bnrvtl0001.gif"), "faixa\r\n");
    // Two bytes are added to each stored body: the 10 bytes of kFoto become 12, with its NUL, high
    // byte and CR unchanged.
    EXPECT_EQ(Ler("foto.gif"), kFoto + "\r\n");
    EXPECT_EQ(Ler("b.css"), "\r\n") << "an empty body is stored as CR LF";
    EXPECT_EQ(servidor.agentes.first(), QString::fromUtf16(config::kAgente).toLatin1());

    servidor.pedidos.clear();
    servidor.Definir(u"/panelora/p.htm"_qs, "nova " + kPagina);
    Atualizar();
    EXPECT_EQ(servidor.pedidos, (QStringList{u"/panelora/index.file"_qs, u"/panelora/p.htm"_qs}));
    EXPECT_EQ(Ler("index.htm"), "nova " + kPagina + "\r\n");
}

// Both answers carry a well-formed page address, so a refresh that skipped either check would ask
// for p.htm. In the second case the text itself is right and the 404 alone must stop it.
TEST_F(AtualizacaoPaginaTest, FetchesNothingBeyondAnIndexThatIsNotOne) {
    const struct {
        const char* nome;
        ServidorHttpTeste::Resposta indice;
    } casos[] = {
        {"first line not index.file", {"<html>erro</html>\r\n" + Linha("/panelora/p.htm")}},
        {"index missing", {"index.file\r\n" + Linha("/panelora/p.htm"), 404}},
    };
    for (const auto& caso : casos) {
        servidor.pedidos.clear();
        servidor.DefinirResposta(u"/panelora/index.file"_qs, caso.indice);
        Atualizar();
        EXPECT_EQ(servidor.pedidos, QStringList{u"/panelora/index.file"_qs}) << caso.nome;
        // The folder is not created either until an index has been accepted.
        EXPECT_FALSE(QDir(Temporario()).exists()) << caso.nome;
    }
}

// The last address has no CR LF, so it counts as cut off and is not requested, though its name is
// a plain one.
TEST_F(AtualizacaoPaginaTest, LeavesOutTheTextAfterTheLastCrLf) {
    ServirIndice("index.file\r\n" + Linha("/panelora/p.htm") + Url("/img/ultima.gif").toLatin1());
    servidor.Definir(u"/panelora/p.htm"_qs, "curta");
    Atualizar();
    EXPECT_EQ(servidor.pedidos, (QStringList{u"/panelora/index.file"_qs, u"/panelora/p.htm"_qs}));
    EXPECT_EQ(Arquivos(), QStringList{u"temporario/index.htm"_qs});
}

TEST_F(AtualizacaoPaginaTest, WritesNothingOutsideTheFolderForNamesThatAreNotPlain) {
    // The last parts of these addresses are "..", a name with backslashes, one with a drive colon
    // and an empty one. None may become a file name, and the request list below shows they are
    // refused before any fetch.
    ServirIndice("index.file\r\n" + Linha("/panelora/p.htm") + Linha("/x/..") +
                 Linha("/x/a\\..\\..\\fora.gif") + Linha("/x/c:fora.gif") + Linha("/x/") +
                 "file:///etc/hostname\r\n");
    // The banner's name comes from the page, not from the index, so it needs the same check: this
    // one starts like a banner but climbs out of the folder.
    servidor.Definir(u"/panelora/p.htm"_qs, "<img src=\"bnrvtl/../../f\">");
    Atualizar();
    EXPECT_EQ(servidor.pedidos, (QStringList{u"/panelora/index.file"_qs, u"/panelora/p.htm"_qs}));
    EXPECT_EQ(Arquivos(), QStringList{u"temporario/index.htm"_qs}) << "nor a local address";
}

TEST_F(AtualizacaoPaginaTest, AFailedFetchKeepsTheEarlierCopyAndTriesAgainNextTime) {
    ServirIndice("index.file\r\n" + Linha("/panelora/p.htm") + Linha("/img/foto.gif") +
                 Linha("/img/grande.gif"));
    // An earlier page is planted by hand, so that the failed fetch has something it could damage.
    QDir().mkpath(Temporario());
    QFile antiga(Temporario() + u"/index.htm"_qs);
    ASSERT_TRUE(antiga.open(QIODevice::WriteOnly));
    antiga.write("antiga\r\n");
    antiga.close();
    servidor.DefinirResposta(u"/panelora/p.htm"_qs, {"erro", 500});
    servidor.DefinirResposta(u"/img/foto.gif"_qs, {"", 404});
    // This body goes on past the size limit without announcing its length, so the download is
    // refused partway through, after bytes have already arrived.
    servidor.DefinirResposta(u"/img/grande.gif"_qs, {{}, 200, Modo::Enorme, false});

    Atualizar();
    // Index, page and two pictures: a failed file does not end the refresh, and the next line is
    // still tried.
    EXPECT_EQ(servidor.pedidos.size(), 4);
    EXPECT_EQ(Ler("index.htm"), "antiga\r\n");
    EXPECT_EQ(Arquivos(), QStringList{u"temporario/index.htm"_qs}) << "nothing half-written kept";

    servidor.pedidos.clear();
    // Nothing was stored for this picture, so the second refresh does not take it as already
    // fetched.
    servidor.Definir(u"/img/foto.gif"_qs, kFoto);
    Atualizar();
    EXPECT_TRUE(servidor.pedidos.contains(u"/img/foto.gif"_qs));
    EXPECT_EQ(Ler("foto.gif"), kFoto + "\r\n");
}

// Thirty pictures of 1 MiB stand in the index, and each case lets a different limit stop the
// refresh first.
TEST_F(AtualizacaoPaginaTest, ARefreshStopsAtItsTotalOfBytesAndOfFiles) {
    QByteArray indice = "index.file\r\n" + Linha("/panelora/p.htm");
    for (int i = 0; i < 30; ++i) {
        const QString caminho = QStringLiteral("/img/grande%1.gif").arg(i);
        indice += Url(caminho.toLatin1().constData()).toLatin1() + "\r\n";
        servidor.Definir(caminho, QByteArray(1024 * 1024, 'g'));
    }
    ServirIndice(indice);
    servidor.Definir(u"/panelora/p.htm"_qs, kPagina);
    const struct {
        qint64 bytes;
        int arquivos;
        // With 5 MiB + 4096 bytes, five pictures and the page fit, the 4096 leaving room for the
        // index, the page and the added line ends: 6 files. With 6 files allowed, index, page and
        // banner take three, leaving three pictures: 4 stored, as the server has no banner to
        // give.
        int guardados;  // the page and the big files; the index and the banner count as asked
    } casos[] = {{5 * 1024 * 1024 + 4096, 100, 6}, {1LL << 30, 6, 4}};
    for (const auto& caso : casos) {
        // Without this, pictures kept from the first case would count as already fetched in the
        // second.
        QDir(Temporario()).removeRecursively();
        servidor.pedidos.clear();
        LimitesDownload limites;
        limites.bytesAtualizacao = caso.bytes;
        limites.arquivosAtualizacao = caso.arquivos;
        Atualizar(limites);
        EXPECT_EQ(Arquivos().size(), caso.guardados) << caso.bytes;
        // 33 is the most there is to ask for: index, page, banner and 30 pictures.
        EXPECT_LE(servidor.pedidos.size(), std::min(caso.arquivos, 33)) << caso.bytes;
        qint64 guardado = 0;
        for (const QString& nome : Arquivos()) guardado += QFileInfo(pasta.filePath(nome)).size();
        EXPECT_LE(guardado, caso.bytes);
    }
}

TEST_F(AtualizacaoPaginaTest, AServerThatNeverAnswersEndsTheRefreshAtItsTimeLimit) {
    ServirIndice("index.file\r\n" + Linha("/panelora/p.htm") + Linha("/img/foto.gif"));
    servidor.Definir(u"/panelora/p.htm"_qs, kPagina);
    servidor.DefinirResposta(u"/img/foto.gif"_qs, {kFoto, 200, Modo::Retido});
    LimitesDownload limites;
    // One hour for a single download leaves the 300 ms of the whole refresh as the limit that ends
    // it. The page came before the held picture and stays stored.
    limites.tempo = std::chrono::hours(1);
    limites.tempoAtualizacao = std::chrono::milliseconds(300);
    Atualizar(limites);
    EXPECT_EQ(Arquivos(), QStringList{u"temporario/index.htm"_qs});
}

TEST_F(AtualizacaoPaginaTest, ALinkPlantedInTheFolderIsNeverWrittenThrough) {
    ServirIndice("index.file\r\n" + Linha("/panelora/p.htm") + Linha("/img/foto.gif"));
    servidor.Definir(u"/panelora/p.htm"_qs, kPagina);
    servidor.Definir(u"/img/foto.gif"_qs, kFoto);
    const struct {
        const char* link;
        // True when the link replaces the folder itself: the refresh must refuse it. When
        // index.htm is the link, the refresh goes on and puts a plain file in its place.
        bool recusada;
    } casos[] = {{"temporario", true}, {"temporario/index.htm", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.link);
        QTemporaryDir fora;
        GravarArquivo(fora.filePath(u"alvo"_qs), "intocado");
        // In the second round the first round's link points to a folder already deleted, so QDir
        // finds nothing to remove there and QFile::remove takes away the link itself.
        QDir(Temporario()).removeRecursively();
        QFile::remove(Temporario());
        const QString link = pasta.filePath(QString::fromLatin1(caso.link));
        QDir().mkpath(QFileInfo(link).path());
        ASSERT_TRUE(QFile::link(caso.recusada ? fora.path() : fora.filePath(u"alvo"_qs), link));

        EXPECT_EQ(Atualizar(), caso.recusada);
        // Hidden files are included: not even a temporary file may appear in the outside folder.
        EXPECT_EQ(QDir(fora.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"alvo"_qs});
        QFile alvo(fora.filePath(u"alvo"_qs));
        ASSERT_TRUE(alvo.open(QIODevice::ReadOnly));
        EXPECT_EQ(alvo.readAll(), "intocado");
        if (!caso.recusada) {
            EXPECT_FALSE(QFileInfo(link).isSymLink());
            EXPECT_EQ(Ler("index.htm"), kPagina + "\r\n");
        }
    }
}

TEST_F(AtualizacaoPaginaTest, AFullDiskKeepsTheEarlierPageWholeAndLeavesNothingHalfWritten) {
    teste::UnidadePequena unidade("64k");
    if (!unidade.Montada()) GTEST_SKIP() << "mounting a small tmpfs needs root";
    ServirIndice("index.file\r\n" + Linha("/panelora/p.htm"));
    // 200 KiB cannot fit in the 64 KiB unit, so writing fails after a download that succeeded.
    servidor.Definir(u"/panelora/p.htm"_qs, QByteArray(200 * 1024, 'p'));
    QDir().mkpath(unidade.Caminho(u"temporario"_qs));
    GravarArquivo(unidade.Caminho(u"temporario/index.htm"_qs), "antiga\r\n");

    // Set up here rather than through Atualizar, which works in the fixture's own folder.
    BaixadorArquivos baixador({});
    AtualizacaoPagina atualizacao(baixador, Url("/panelora/"), unidade.Pasta());
    QSignalSpy concluida(&atualizacao, &AtualizacaoPagina::Concluida);
    atualizacao.AtualizarPaginaInternet();
    ASSERT_TRUE(concluida.wait(30000));
    // Shows that the new page was really asked for; otherwise the old one would survive for the
    // wrong reason.
    ASSERT_TRUE(servidor.pedidos.contains(u"/panelora/p.htm"_qs));
    QFile pagina(unidade.Caminho(u"temporario/index.htm"_qs));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    EXPECT_EQ(pagina.readAll(), "antiga\r\n");
    EXPECT_EQ(QDir(unidade.Caminho(u"temporario"_qs)).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"index.htm"_qs});
}

// The answer, waited for through the event loop.
std::optional<QByteArray> Baixar(BaixadorArquivos& baixador, const QString& endereco) {
    // The outer optional tells whether an answer came, the inner one whether it held a body.
    std::optional<std::optional<QByteArray>> resultado;
    QEventLoop laco;
    baixador.BaixarArquivo(endereco, [&](std::optional<QByteArray> corpo) {
        resultado = std::move(corpo);
        laco.quit();
    });
    EXPECT_FALSE(resultado) << "answered from inside the call";
    QTimer::singleShot(30000, &laco, &QEventLoop::quit);
    // A quit sent before exec is lost, so running the loop after an early answer would wait out
    // the whole 30 seconds.
    if (!resultado) laco.exec();
    EXPECT_TRUE(resultado) << "no answer";
    // No answer and a refused download both return nullopt; the expectation above tells them
    // apart.
    return resultado.value_or(std::nullopt);
}

// The size limit at its real value: a 100 MB stream stops at 20 MB, announced or not.
TEST(BaixadorArquivos, RefusesWhatIsNotASmallHttpFile) {
    ServidorHttpTeste servidor;
    servidor.DefinirResposta(u"/anunciado"_qs, {{}, 200, Modo::Enorme, true});
    servidor.DefinirResposta(u"/sem-tamanho"_qs, {{}, 200, Modo::Enorme, false});
    // Exactly 20 * 1024 * 1024 bytes: the limit itself is still accepted.
    servidor.Definir(u"/no-limite"_qs, QByteArray(20 * 1024 * 1024, 'y'));
    const struct {
        const char* endereco;
        bool aceito;
    } casos[] = {
        {"/anunciado", false},           {"/sem-tamanho", false}, {"/no-limite", true},
        {"file:///etc/hostname", false}, {"qrc:/algo", false},    {"", false},
    };
    BaixadorArquivos baixador({});
    for (const auto& caso : casos) {
        // Paths starting with a slash go to the test server; the others, the empty one included,
        // are passed as they stand.
        const QString endereco = QString::fromLatin1(caso.endereco);
        const auto corpo =
            Baixar(baixador, endereco.startsWith(u'/') ? servidor.Endereco() + endereco : endereco);
        EXPECT_EQ(corpo.has_value(), caso.aceito) << caso.endereco;
    }
}

TEST(BaixadorArquivos, GivesUpOnAServerThatNeverAnswers) {
    ServidorHttpTeste servidor;
    servidor.DefinirResposta(u"/mudo"_qs, {"tarde", 200, Modo::Retido});
    BaixadorArquivos baixador({std::chrono::milliseconds(200)});
    EXPECT_FALSE(Baixar(baixador, servidor.Endereco() + u"/mudo"_qs));
    // The request did reach the server, so the failure comes from the time limit and not from a
    // connection that was never made.
    EXPECT_EQ(servidor.pedidos, QStringList{u"/mudo"_qs});
}

// Downloaders share the program's connections: each ends only its own downloads, and one gone
// away never answers.
TEST(BaixadorArquivos, CancellingOrEndingOneLeavesTheOthersDownloadsRunning) {
    ServidorHttpTeste servidor;
    servidor.DefinirResposta(u"/mudo"_qs, {"tarde", 200, Modo::Retido});
    BaixadorArquivos cancelado({}), mantido({});
    auto encerrado = std::make_unique<BaixadorArquivos>(LimitesDownload{});
    std::vector<std::optional<QByteArray>> respostas;
    const auto guardar = [&](std::optional<QByteArray> corpo) { respostas.push_back(corpo); };
    cancelado.BaixarArquivo(servidor.Endereco() + u"/mudo"_qs, guardar);
    mantido.BaixarArquivo(servidor.Endereco() + u"/mudo"_qs, guardar);
    encerrado->BaixarArquivo(servidor.Endereco() + u"/mudo"_qs,
                             [](std::optional<QByteArray>) { ADD_FAILURE() << "answered"; });
    // All three requests must be held by the server before any is ended, or cancelling might act
    // on a download not yet sent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return servidor.pedidos.size() == 3; }, 20000));

    cancelado.Cancelar();
    encerrado.reset();
    // Checked with no event loop in between: Cancelar itself delivers the empty answer, and the
    // destroyed downloader adds none.
    ASSERT_EQ(respostas, (std::vector<std::optional<QByteArray>>{std::nullopt}));
    servidor.Liberar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return respostas.size() == 2; }, 20000));
    EXPECT_EQ(respostas.back(), QByteArray("tarde"));
}

}  // namespace
}  // namespace panelora
