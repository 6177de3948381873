/*
 * Checks the imprimir command by running the real program and reading back the PDF it leaves.
 * Recipes are saved through livro in a temporary folder, Executar runs the program on that folder
 * and returns its exit status, and the page texts or the embedded images are then compared with
 * what was saved. The standard error of the last finished run stays in erros, so that a failed
 * check can print it.
 */
#include "livro/LivroReceitas.h"
#include "render/TextoPdf.h"
#include "support/FiguraTeste.h"
#include "support/LivroTeste.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Guardar;
using teste::ReceitaTeste;

// The real tool on a book of its own, with no display to lean on.
class ImpressaoCliTest : public ::testing::Test {
  protected:
    // Returns the exit status, or -1 if the program did not start or was still running after 60
    // seconds; erros then keeps its previous text.
    int Executar(const QStringList& argumentos) {
        QProcess cli;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove(u"DISPLAY"_qs);
        // A platform set by whoever runs the tests, such as offscreen, would hide a program that
        // cannot choose one for itself.
        ambiente.remove(u"QT_QPA_PLATFORM"_qs);
        ambiente.insert(u"XDG_DATA_HOME"_qs, dadosUsuario.path());
        cli.setProcessEnvironment(ambiente);
        cli.start(QString::fromUtf8(PANELORA_CLI),
                  QStringList{u"--pasta"_qs, pasta.Caminho()} + argumentos);
        if (!cli.waitForFinished(60000)) return -1;
        erros = QString::fromUtf8(cli.readAllStandardError());
        return cli.exitCode();
    }
    // The path is the same on every call, so a second run in one test finds the PDF of the first
    // unless it is removed.
    QString Pdf() const { return pasta.Caminho() + u"lote.pdf"_qs; }

    QTemporaryDir dadosUsuario;
    teste::PastaTeste pasta;
    BancoDados banco{pasta.CaminhoBanco()};
    LivroReceitas livro{banco, pasta.Caminho()};
    QString erros;
};

TEST_F(ImpressaoCliTest, PrintsTheGivenRecipesIntoOnePdfInTheGivenOrder) {
    const qint64 arroz = Guardar(livro, ReceitaTeste(u"Arroz"_qs, {u"sal"_qs}));
    const qint64 bolo = Guardar(livro, ReceitaTeste(u"Bolo"_qs, {u"ovos"_qs}));
    // Bolo was saved second and also comes second by name, so neither numbers nor names could give
    // this order by chance.
    ASSERT_EQ(Executar({u"imprimir"_qs, u"--pdf"_qs, Pdf(), QString::number(bolo),
                        QString::number(arroz)}),
              0)
        << erros.toStdString();
    const QStringList paginas = teste::PaginasPdf(Pdf());
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].trimmed().startsWith(u"Bolo"_qs));
    EXPECT_TRUE(paginas[1].trimmed().startsWith(u"Arroz"_qs));
    // Both pages carry number 1: the count starts again with each recipe.
    for (const QString& pagina : paginas) EXPECT_TRUE(pagina.contains(u"Pag.: 1"_qs));
}

// A camera's photo goes into the PDF with the pixels its box has at the page's resolution,
// not with its own twelve million.
TEST_F(ImpressaoCliTest, APhotoIsEmbeddedAtTheSizeItIsPrinted) {
    const QSize camera(4000, 3000);
    QFile foto(pasta.Caminho() + u"foto.jpg"_qs);
    ASSERT_TRUE(foto.open(QIODevice::WriteOnly));
    foto.write(teste::FiguraLisa(camera, Qt::darkGreen, "JPG"));
    foto.close();
    const qint64 id =
        Guardar(livro, ReceitaTeste(u"Bolo"_qs), EstadoFigura::Arquivo(foto.fileName()));
    ASSERT_EQ(Executar({u"imprimir"_qs, u"--pdf"_qs, Pdf(), QString::number(id)}), 0)
        << erros.toStdString();

    QProcess pdfimages;
    pdfimages.start(u"pdfimages"_qs, {u"-list"_qs, Pdf()});
    // A machine without pdfimages fails here; the test is not skipped.
    ASSERT_TRUE(pdfimages.waitForFinished() && pdfimages.exitCode() == 0);
    // Two lines of heading, then a line an image: page, number, type, width, height, …
    const QStringList linhas = QString::fromUtf8(pdfimages.readAllStandardOutput())
                                   .split(u'\n', Qt::SkipEmptyParts)
                                   .mid(2);
    ASSERT_EQ(linhas.size(), 1) << "the photo is in the PDF";
    const QStringList campos = linhas[0].split(u' ', Qt::SkipEmptyParts);
    // Counting from 0, field 3 is the width and field 4 the height. A missing field reads as 0 and
    // fails the check below.
    const int largura = campos.value(3).toInt();
    EXPECT_GT(largura, 100);
    // The limit is 4000 / 2 = 2000 pixels, so the photo must have been reduced to less than half
    // its width.
    EXPECT_LT(largura, camera.width() / 2);
    // 3000 / 4000 = 0.75, the camera's own proportion.
    EXPECT_NEAR(campos.value(4).toDouble() / largura, 0.75, 0.01) << "its shape kept";
}

TEST_F(ImpressaoCliTest, AnUnknownIdFailsAndWritesNothing) {
    const qint64 arroz = Guardar(livro, ReceitaTeste(u"Arroz"_qs));
    // The first number is valid and the second is not, so a program that printed as it went would
    // leave a PDF behind.
    EXPECT_EQ(Executar({u"imprimir"_qs, u"--pdf"_qs, Pdf(), QString::number(arroz), u"999"_qs}), 1);
    EXPECT_TRUE(erros.endsWith(u"Receita não encontrada: 999\n"_qs)) << erros.toStdString();
    EXPECT_FALSE(QFile::exists(Pdf()));
    // Without --pdf, and below without any recipe number, the fault is in the usage: status 2, not
    // 1.
    EXPECT_EQ(Executar({u"imprimir"_qs, Pdf(), QString::number(arroz)}), 2);
    EXPECT_EQ(Executar({u"imprimir"_qs, u"--pdf"_qs, Pdf()}), 2);
}

TEST_F(ImpressaoCliTest, PrintsTheRecipesForTheServingsAsked) {
    Receita bolo = ReceitaTeste(u"Bolo"_qs, {u"2 xícaras (chá) de farinha"_qs});
    // Asking for 4 of 8 servings halves the amounts: 2 xícaras becomes 1, and the unit must turn
    // singular with it.
    bolo.porcoes = 8;
    const qint64 id = Guardar(livro, bolo);
    // With no servings of its own, this recipe gives no base to scale from, so asking for 4 must
    // fail.
    const qint64 semPorcoes = Guardar(livro, ReceitaTeste(u"Arroz"_qs, {u"1 xícara de arroz"_qs}));
    ASSERT_EQ(Executar({u"imprimir"_qs, u"--pdf"_qs, Pdf(), QString::number(id), u"--porcoes"_qs,
                        u"4"_qs}),
              0)
        << erros.toStdString();
    const QString pagina = teste::PaginasPdf(Pdf()).value(0);
    EXPECT_TRUE(pagina.contains(u"1 xícara (chá) de farinha"_qs)) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(u"4 porções"_qs)) << pagina.toStdString();
    // Otherwise the first run's PDF would still be there when the last check looks for none.
    QFile::remove(Pdf());
    EXPECT_EQ(Executar({u"imprimir"_qs, u"--pdf"_qs, Pdf(), QString::number(semPorcoes),
                        u"--porcoes"_qs, u"4"_qs}),
              1);
    EXPECT_FALSE(QFile::exists(Pdf()));
}

}  // namespace
}  // namespace panelora
