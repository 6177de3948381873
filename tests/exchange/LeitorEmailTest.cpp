// Python's email package reads the messages, as an outside mail program would.
#include "EmailTeste.h"
#include "exchange/ArquivoEmail.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::BoloDeMilho;

// Each test writes a message into its own temporary folder with the program's writer, then has a
// separate Python process read it back. The script receives the message path, the attachment path,
// the subject and then the text fragments, in that order.
class LeitorEmail : public ::testing::Test {
  protected:
    // The reader's complaints, empty when it found the message sound.
    static QString Ler(const QString& mensagem, const QString& anexo, const QString& assunto,
                       const QStringList& textos) {
        QProcess python;
        python.start(
            QStringLiteral(PANELORA_PYTHON),
            QStringList{QStringLiteral(PANELORA_LER_EMAIL), mensagem, anexo, assunto} + textos);
        // A timeout of -1 waits as long as the script needs, so a false result means the process
        // could not start or had no run to wait for.
        if (!python.waitForFinished(-1)) return QStringLiteral("python did not run");
        const QString saida = QString::fromUtf8(python.readAll());
        // The suffix keeps the result non-empty when the script fails without printing anything;
        // otherwise a silent failure would compare equal to the empty string the tests expect.
        return python.exitCode() == 0 ? QString() : saida + QStringLiteral(" (failed)");
    }

    QString Caminho(const char* nome) const { return pasta_.filePath(QLatin1StringView(nome)); }

    QTemporaryDir pasta_;
};

TEST_F(LeitorEmail, RecipeWithPictureDecodesToTheRecipeAndThePicture) {
    QImage imagem(40, 30, QImage::Format_RGB32);
    imagem.fill(Qt::darkYellow);
    ASSERT_TRUE(imagem.save(Caminho("escolhida.jpg"), "JPG"));
    Receita receita = BoloDeMilho();
    // The name mixes an accented letter, the HTML special characters and an equals sign before a
    // digit, which quoted-printable text would take for an escape. The subject must come back raw,
    // the body with its HTML entities.
    receita.nome = QStringLiteral("Pão <doce> & \"bolo\" =1");
    // At even one byte a letter, 120 letters overrun the 76 characters MIME allows an encoded
    // line, so the writer has to split the run and the reader must get it back whole. The line
    // break after it has to arrive as <BR>.
    receita.modo = QString(120, u'ç') + QStringLiteral("\r\nAsse a 180º.");
    receita.observacao = QStringLiteral("a=b & c");
    ASSERT_TRUE(
        GravarArquivoEmailReceita(Caminho("~temp.eml"), receita, u',', Caminho("escolhida.jpg")));
    EXPECT_EQ(Ler(Caminho("~temp.eml"), Caminho("escolhida.jpg"),
                  QStringLiteral("Receita de Pão <doce> & \"bolo\" =1"),
                  {QStringLiteral("<B>Pão &lt;doce&gt; &amp; &quot;bolo&quot; =1<FONT"),
                   QString(120, u'ç') + QStringLiteral("<BR>Asse a 180º."),
                   QStringLiteral("<BR>a=b &amp; c</FONT>"),
                   QStringLiteral("<BR>2 xicaras fubá<BR>3 ovos<BR>"),
                   QStringLiteral("8 porções<BR>"), QStringLiteral("Informática")}),
              QString());
}

TEST_F(LeitorEmail, RecipeWithoutPictureHasNoImagePart) {
    // The empty last argument means no picture; the dash passed below takes the place of the
    // attachment path.
    ASSERT_TRUE(GravarArquivoEmailReceita(Caminho("~temp.eml"), BoloDeMilho(), u',', {}));
    EXPECT_EQ(
        Ler(Caminho("~temp.eml"), QStringLiteral("-"), QStringLiteral("Receita de Bolo de Milho"),
            {QStringLiteral("<B>Bolo de Milho<FONT")}),
        QString());
}

TEST_F(LeitorEmail, PackageDecodesToItsRecipesAndThePackageBytes) {
    QByteArray pacote(100'000, '\0');
    // As 131 is odd, each run of 256 bytes holds every byte value once (0, 131, 6, 137 and so on),
    // so zeros, line breaks and high bytes all have to survive the attachment's encoding.
    for (qsizetype i = 0; i < pacote.size(); ++i) pacote[i] = static_cast<char>(i * 131 % 256);
    QFile arquivo(Caminho("PacoteReceita.pn$"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(pacote);
    // Closing flushes the bytes to disk before the writer opens the same path.
    arquivo.close();
    ASSERT_TRUE(GravarArquivoEmailPacote(
        Caminho("~temppct.eml"),
        teste::Nomes({QStringLiteral("Bolo, de fubá"), QStringLiteral("Pé <de> moleque")}),
        Caminho("PacoteReceita.pn$")));
    EXPECT_EQ(Ler(Caminho("~temppct.eml"), Caminho("PacoteReceita.pn$"),
                  QStringLiteral("Pacote de Receitas"),
                  {QStringLiteral("<LI>Bolo, de fubá<LI>Pé &lt;de&gt; moleque</TBODY>"),
                   QStringLiteral("importação automática")}),
              QString());
}

}  // namespace
}  // namespace panelora
