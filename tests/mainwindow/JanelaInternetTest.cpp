/*
 * Drives the main window's internet page against a local HTTP server, a port where nobody listens,
 * or a page already stored in the book's temporario folder. An opening starts from a timer or from
 * the button, runs while the event loop turns and ends with PaginaInternetConcluida, which the
 * tests count to know when to look. They then check which screen is visible, what the browser
 * shows, which message boxes came up and which addresses were handed to the system. Scripted
 * dialogs record the boxes and the system openings.
 */
#include "core/PainelTela.h"
#include "core/Twips.h"
#include "mainwindow/frmPrincipal.h"
#include "support/DialogosRoteirizados.h"
#include "support/PastaTeste.h"
#include "support/ServidorHttpTeste.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace panelora {
namespace {

using teste::DialogosRoteirizados;
using teste::PastaTeste;
using teste::ServidorHttpTeste;

// An address where nothing listens: the machine without a connection.
QString SemServidor() {
    // The system picks a free port, and the server closes it again when it goes out of scope, so a
    // connection to the returned address is refused.
    QTcpServer servidor;
    servidor.listen(QHostAddress::LocalHost);
    return QStringLiteral("http://127.0.0.1:%1").arg(servidor.serverPort());
}

// The window over a fresh folder, its site at `site`.
struct JanelaInternet {
    // The initialisers depend on the order of the members: the window needs pasta and dialogos,
    // and the spy needs the window. Destruction runs the other way, so the window goes before the
    // folder and the dialogs it uses.
    explicit JanelaInternet(const QString& site)
        : janela(std::make_unique<frmPrincipal>(DependenciasPrincipal{
              pasta.Caminho(), dialogos, 1, QLocale(QLocale::Portuguese, QLocale::Brazil), site})),
          concluida(janela.get(), &frmPrincipal::PaginaInternetConcluida) {}

    // Waits until `aberturas` openings in all have ended; one may end before the click
    // that started it returns.
    bool Concluidas(int aberturas) {
        // The spy keeps its count over the whole test, so a second opening is awaited with 2, not
        // 1. An opening that has already ended returns at once, where a bare wait() would sit
        // until its timeout.
        while (concluida.count() < aberturas)
            if (!concluida.wait(30000)) return false;
        return true;
    }
    // Gives null while no such child exists, which the tests use to show that a panel has not been
    // created yet.
    QWidget* Controle(const char* nome) const {
        return janela->findChild<QWidget*>(QString::fromLatin1(nome));
    }
    QTextBrowser* Navegador() const { return janela->findChild<QTextBrowser*>(u"WbBsr1"_qs); }
    // Stores a page as temporario/index.htm, the one an offline opening falls back on. The file is
    // closed, and so written out, on return.
    void GuardarPagina(const QByteArray& html) const {
        QDir().mkpath(pasta.Caminho() + u"temporario"_qs);
        QFile pagina(pasta.Caminho() + u"temporario/index.htm"_qs);
        ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
        pagina.write(html + "\r\n");
    }
    // The click goes to the native window at the button's position, so Qt itself chooses the
    // widget that gets it, as with a real mouse. The window must have been shown first, for it has
    // no handle before that.
    void Clicar(const char* botao) const {
        QWidget* controle = Controle(botao);
        QTest::mouseClick(janela->windowHandle(), Qt::LeftButton, {},
                          controle->mapTo(janela.get(), controle->rect().center()));
    }

    PastaTeste pasta;
    DialogosRoteirizados dialogos;
    std::unique_ptr<frmPrincipal> janela;
    QSignalSpy concluida;
};

TEST(PaginaInternet, StartsSilentlyOnceAndTheButtonTellsOfNoConnection) {
    JanelaInternet t(SemServidor());
    const auto* timer = t.janela->findChild<QTimer*>(u"TimerWeb"_qs);
    ASSERT_TRUE(timer);
    EXPECT_FALSE(timer->isActive()) << "waits for the window";
    t.janela->show();
    EXPECT_TRUE(timer->isActive());
    EXPECT_TRUE(timer->isSingleShot());
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_FALSE(t.Controle("picWeb")) << "the panel waits for its first opening";
    // Not even the network object exists before the first opening.
    EXPECT_TRUE(t.janela->findChildren<QNetworkAccessManager*>().isEmpty());

    // This opening comes from the timer. It fails like the next one but stays silent; the message
    // box belongs to the button alone.
    ASSERT_TRUE(t.Concluidas(1));
    EXPECT_TRUE(t.dialogos.caixas.empty());
    EXPECT_TRUE(t.Controle("picWeb")->isHidden());
    EXPECT_FALSE(t.janela->findChild<QTimer*>(u"TimerWeb"_qs)) << "fires once";
    EXPECT_FALSE(t.janela->blnProcessando());

    t.Clicar("imgInternet");
    ASSERT_TRUE(t.Concluidas(2));
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_EQ(t.dialogos.caixas[0].texto, u"Sem Conexão com a Internet"_qs);
    EXPECT_EQ(t.dialogos.caixas[0].icone, IconeMensagem::Informacao);
    EXPECT_EQ(t.dialogos.caixas[0].titulo, u"Panelora 2005"_qs);
    EXPECT_TRUE(t.Controle("picWeb")->isHidden());
}

TEST(PaginaInternet, ShowsTheEarlierPageWhenOffline) {
    JanelaInternet t(SemServidor());
    t.GuardarPagina("<html><body><p>Receitas de inverno</p></body></html>");
    // The slot is called directly, which works without showing the window.
    t.janela->imgInternet_Click();
    ASSERT_TRUE(t.Concluidas(1));
    // A stored page counts as success: even though the button was used and the site cannot be
    // reached, no box appears.
    EXPECT_TRUE(t.dialogos.caixas.empty());
    EXPECT_FALSE(t.Controle("picWeb")->isHidden());
    EXPECT_EQ(static_cast<PainelTela*>(t.Controle("picWeb"))->AlturaTwips(), 6930);
    ASSERT_FALSE(t.Navegador()->isHidden());
    EXPECT_EQ(t.Navegador()->geometry(), RetanguloTwips(-30, 0, 10860, 6920));
    EXPECT_TRUE(t.Navegador()->toPlainText().contains(u"Receitas de inverno"_qs));
}

TEST(PaginaInternet, TakesTheWholeWindowUntilTheNextScreen) {
    ServidorHttpTeste servidor;
    // The index names the page by its full address, built from the server's own, so the fetch
    // comes back to this server.
    servidor.Definir(u"/panelora/index.file"_qs,
                     "index.file\r\n" + servidor.Endereco().toLatin1() + "/panelora/p.htm\r\n");
    servidor.Definir(u"/panelora/p.htm"_qs, "<p>Fresquinha</p>");
    JanelaInternet t(servidor.Endereco());
    // Two screens are opened first, so that there is a history for the page to clear and panels
    // for it to hide.
    t.janela->imgLstRcta_Click();
    t.janela->imgPesRcta_Click();

    t.janela->imgInternet_Click();
    ASSERT_TRUE(t.Concluidas(1));
    EXPECT_EQ(t.janela->Historico().intTelas(), 0);
    for (const char* tela : {"picLstReceitas", "picPesReceita", "picTitulo"})
        EXPECT_TRUE(t.Controle(tela)->isHidden()) << tela;
    EXPECT_TRUE(t.Navegador()->toPlainText().contains(u"Fresquinha"_qs));

    t.janela->imgLstRcta_Click();
    EXPECT_TRUE(t.Controle("picWeb")->isHidden());
    EXPECT_TRUE(t.Navegador()->isHidden());
    EXPECT_FALSE(t.Controle("picLstReceitas")->isHidden());
}

TEST(PaginaInternet, EveryButtonWorksWhileTheSiteKeepsUsWaitingAndTheScreenOpenedStays) {
    ServidorHttpTeste servidor;
    // The index answer is held back until Liberar(), which keeps the fetch pending while other
    // buttons are pressed.
    servidor.DefinirResposta(
        u"/panelora/index.file"_qs,
        {"index.file\r\n" + servidor.Endereco().toLatin1() + "/panelora/p.htm\r\n", 200,
         ServidorHttpTeste::Modo::Retido});
    servidor.Definir(u"/panelora/p.htm"_qs, "<p>Chegou</p>");
    JanelaInternet t(servidor.Endereco());
    t.janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(t.janela.get()));
    t.Clicar("imgInternet");
    // Sleeps until the next event and looks again; once the request has reached the server, the
    // fetch is known to be under way.
    while (servidor.pedidos.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_FALSE(t.janela->blnProcessando());

    t.Clicar("imgDetRcta");
    EXPECT_FALSE(t.Controle("picDetReceita")->isHidden()) << "the editor opens at once";
    EXPECT_TRUE(t.Controle("picWeb")->isHidden());

    servidor.Liberar();
    // The fetch still runs to its end and signals it, but the page may not cover the screen opened
    // meanwhile.
    ASSERT_TRUE(t.Concluidas(1));
    EXPECT_FALSE(t.Controle("picDetReceita")->isHidden()) << "and stays when the page comes";
    EXPECT_TRUE(t.Controle("picWeb")->isHidden());
    EXPECT_TRUE(t.dialogos.caixas.empty());

    // Back to the page while the next fetch waits: the one fetch shows it when it comes.
    servidor.DefinirResposta(
        u"/panelora/index.file"_qs,
        {"index.file\r\n" + servidor.Endereco().toLatin1() + "/panelora/p.htm\r\n", 200,
         ServidorHttpTeste::Modo::Retido});
    // Emptied so that the loop below waits for the new request and does not stop at the earlier
    // one.
    servidor.pedidos.clear();
    t.Clicar("imgInternet");
    while (servidor.pedidos.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    t.Clicar("imgDetRcta");
    // The second click joins the fetch already waiting instead of starting another: the index is
    // requested once, and the page shows because it is again the screen last asked for.
    t.Clicar("imgInternet");
    servidor.Liberar();
    ASSERT_TRUE(t.Concluidas(2));
    EXPECT_EQ(servidor.pedidos.count(u"/panelora/index.file"_qs), 1);
    EXPECT_FALSE(t.Controle("picWeb")->isHidden());
    EXPECT_TRUE(t.Navegador()->toPlainText().contains(u"Chegou"_qs));
}

// Pictures may come only from regular files in the page's own folder. The page names devices,
// files elsewhere, paths that climb out and a link planted in the folder that points outside it.
TEST(PaginaInternet, AHostilePageShowsOnlyTheFilesOfItsFolder) {
    ServidorHttpTeste servidor;
    const QByteArray pagina =
        "<p>Hostil</p><img src=\"file:///dev/zero\"><img src=\"file:///etc/passwd\">"
        "<img src=\"/dev/zero\"><img src=\"../../../../etc/passwd\"><img src=\"ligacao.gif\">";
    servidor.Definir(u"/panelora/index.file"_qs,
                     "index.file\r\n" + servidor.Endereco().toLatin1() + "/panelora/p.htm\r\n");
    servidor.Definir(u"/panelora/p.htm"_qs, pagina);
    JanelaInternet t(servidor.Endereco());
    QDir().mkpath(t.pasta.Caminho() + u"temporario"_qs);
    // The link has to be in place before the page is opened, since the browser asks for its
    // pictures while it lays the page out.
    ASSERT_TRUE(QFile::link(u"/etc/passwd"_qs, t.pasta.Caminho() + u"temporario/ligacao.gif"_qs));

    t.janela->imgInternet_Click();
    ASSERT_TRUE(t.Concluidas(1));
    QTextBrowser* navegador = t.Navegador();
    EXPECT_TRUE(navegador->toPlainText().contains(u"Hostil"_qs));
    // Each address is also asked for directly, because the page's text would show even if a
    // picture had been loaded. An invalid QVariant means that nothing was delivered.
    for (const char* endereco :
         {"file:///dev/zero", "file:///etc/passwd", "/dev/zero", "../../../../etc/passwd",
          "ligacao.gif", "http://site.exemplo/ligacao.gif", "qrc:/skin/fundo.png",
          "data:text/plain,oi"})
        EXPECT_FALSE(
            navegador
                ->loadResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(endereco)))
                .isValid())
            << endereco;

    // Restarted offline, the stored page shows again the same way.
    JanelaInternet depois(SemServidor());
    depois.GuardarPagina(pagina);
    depois.janela->imgInternet_Click();
    ASSERT_TRUE(depois.Concluidas(1));
    EXPECT_TRUE(depois.Navegador()->toPlainText().contains(u"Hostil"_qs));
}

TEST(PaginaInternet, LinksLeaveThroughTheSystemAndPicturesComeFromTheFolder) {
    // The host is there as the base for relative links; the page itself comes from the folder.
    JanelaInternet t(u"http://site.exemplo"_qs);
    t.GuardarPagina("<p>x</p>");
    QFile foto(t.pasta.Caminho() + u"temporario/foto.gif"_qs);
    ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
    // The line break is part of the test: the bytes must come back unchanged.
    foto.write("GIF89a\r\n");
    // Closed here so that the bytes are on disk before the browser reads them.
    foto.close();
    t.janela->imgInternet_Click();
    ASSERT_TRUE(t.Concluidas(1));
    QTextBrowser* navegador = t.Navegador();

    // The signal is raised by hand, as a click on a link would raise it. Of the five, the file
    // address and the anchor within the page open nothing, and novidades.htm is completed to the
    // site's /panelora/ folder.
    for (const char* link : {"http://outro.exemplo/a", "novidades.htm", "file:///etc/passwd",
                             "#topo", "mailto:chef@site.exemplo"})
        Q_EMIT navegador->anchorClicked(QUrl(QString::fromLatin1(link)));
    EXPECT_EQ(
        t.dialogos.abertosNoSistema,
        (QStringList{u"http://outro.exemplo/a"_qs, u"http://site.exemplo/panelora/novidades.htm"_qs,
                     u"mailto:chef@site.exemplo"_qs}));
    EXPECT_EQ(navegador->source().scheme(), u"file"_qs) << "the page stays";

    // Just the last part of the address counts: the site's /img/foto.gif and the bare foto.gif
    // both give the file stored in temporario.
    EXPECT_EQ(navegador->loadResource(QTextDocument::ImageResource,
                                      QUrl(u"http://site.exemplo/img/foto.gif"_qs)),
              QVariant(QByteArray("GIF89a\r\n")));
    EXPECT_EQ(navegador->loadResource(QTextDocument::ImageResource, QUrl(u"foto.gif"_qs)),
              QVariant(QByteArray("GIF89a\r\n")));
}

}  // namespace
}  // namespace panelora
