#include "EmailTeste.h"
#include "core/Windows1252.h"
#include "exchange/ArquivoEmail.h"
#include "exchange/CabecalhoEmail.h"
#include "exchange/CorpoQuotedPrintable.h"
#include "exchange/EmailPacote.h"
#include "exchange/EmailReceita.h"
#include "exchange/EnvioEmailPacote.h"
#include "support/ContextoTeste.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::BoloDeMilho;
using teste::EnderecosTeste;

// The folder comes from a macro that must expand to a string literal, because it is joined with
// "/" at compile time. It also serves to build paths that deliberately do not exist.
QString ArquivoEsperado(const char* nome) {
    return QStringLiteral(PANELORA_EMAIL_ESPERADO "/") + QLatin1StringView(nome);
}

// A file that cannot be opened gives an empty array, just like an empty file, so a missing sample
// shows up as a mismatch with the message.
QByteArray LerArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

// Builds the message in memory with the test addresses and a comma as the decimal separator. With
// no picture path the message has no picture part.
QByteArray EmailReceita(const Receita& receita, const QString& figura = {}) {
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    EXPECT_TRUE(GravarEmailReceita(receita, u',', figura, EnderecosTeste(), destino));
    return destino.data();
}

// The HTML part's text as a reader decodes it: soft breaks joined, "=XX" turned back into
// bytes. A "=" without two hex digits stays, as readers leave it.
QString PaginaDecodificada(const QByteArray& mensagem) {
    // Skips the headers: the page starts after the blank line that follows the first
    // quoted-printable declaration and runs to the next part boundary.
    const QByteArray inicio = "quoted-printable\r\n\r\n";
    const qsizetype de = mensagem.indexOf(inicio) + inicio.size();
    const QByteArray qp =
        mensagem.mid(de, mensagem.indexOf("\r\n\r\n------=_NextPart_001", de) - de);
    QByteArray bytes;
    for (qsizetype i = 0; i < qp.size(); ++i) {
        // An equals sign at the end of a line is a soft break. It goes together with its CR LF:
        // two steps here and one from the loop.
        if (qp[i] == '=' && qp.mid(i + 1, 2) == "\r\n") {
            i += 2;
        } else if (bool hexa = false;
                   qp[i] == '=' && i + 2 < qp.size() && (qp.mid(i + 1, 2).toInt(&hexa, 16), hexa)) {
            // For example "=E3" becomes the single byte E3, which is "ã" once the page is decoded
            // as Windows-1252.
            bytes += static_cast<char>(qp.mid(i + 1, 2).toInt(nullptr, 16));
            i += 2;
        } else {
            bytes += qp[i];
        }
    }
    return DecodificarWindows1252(bytes);
}

// A byte-for-byte comparison can work because the Date header is left empty, so the message does
// not depend on the day it is made.
TEST(EmailLayout, RecipeWithPictureMatchesTheExpectedFile) {
    EXPECT_EQ(EmailReceita(BoloDeMilho(), ArquivoEsperado("figura.jpg")),
              LerArquivo(ArquivoEsperado("receita_com_figura.eml")));
}

TEST(EmailLayout, ThePictureGoesWithTheTypeAndExtensionItsContentHas) {
    QTemporaryDir pasta;
    // Qt writes no GIF: a 1 x 1 one by hand.
    const QByteArray gif = QByteArray::fromHex(
        "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");
    const struct {
        const char* formato;
        const char* tipo;
        const char* nome;
    } casos[] = {{"PNG", "image/png", "figura.png"},
                 {"GIF", "image/gif", "figura.gif"},
                 {"JPEG", "image/jpeg", "figura.jpg"},
                 {"BMP", "image/bmp", "figura.bmp"}};
    for (const auto& c : casos) {
        // Stored pictures are all named .img: the content tells what each is.
        const QString figura = pasta.filePath(QString::fromLatin1(c.formato) + u".img"_qs);
        QImage imagem(8, 6, QImage::Format_RGB32);
        imagem.fill(Qt::blue);
        QFile arquivo(figura);
        // The GIF bytes are written as they are. The others are saved with the format named
        // explicitly, since the .img ending tells Qt nothing.
        if (QByteArray(c.formato) == "GIF")
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly) && arquivo.write(gif) == gif.size());
        else
            ASSERT_TRUE(imagem.save(figura, c.formato)) << c.formato;
        // Closed before the message is built, so the GIF bytes are no longer waiting in a buffer
        // when the picture is read.
        arquivo.close();
        // Type and file name must both follow the content: a PNG stored as .img is sent as
        // image/png under the name figura.png.
        const QByteArray parte = QByteArray("Content-Type: ") + c.tipo + ";\r\n        name=\"" +
                                 c.nome + "\"\r\nContent-Transfer-Encoding: base64\r\n";
        EXPECT_TRUE(EmailReceita(BoloDeMilho(), figura).contains(parte)) << c.formato;
    }
}

TEST(EmailLayout, RecipeWithoutPictureEndsAfterTheTextPart) {
    // Built by hand with few fields set, so the sample also covers a recipe that lacks the
    // optional details.
    Receita pudim;
    pudim.nome = QStringLiteral("Pudim");
    pudim.ingredientes = {
        {QStringLiteral("1"), QStringLiteral("lata"), QStringLiteral("leite condensado")}};
    pudim.modo = QStringLiteral("Bata e asse.");
    EXPECT_EQ(EmailReceita(pudim), LerArquivo(ArquivoEsperado("receita_sem_figura.eml")));
    // A picture chosen but gone by now leaves the picture out alike.
    EXPECT_EQ(EmailReceita(pudim, ArquivoEsperado("nao_existe.jpg")),
              LerArquivo(ArquivoEsperado("receita_sem_figura.eml")));
}

TEST(EmailLayout, PackageOfTwoRecipesMatchesTheExpectedFile) {
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    ASSERT_TRUE(GravarEmailPacote(teste::Nomes({QStringLiteral("Bolo"), QStringLiteral("Pudim")}),
                                  ArquivoEsperado("PacoteReceita.pn$"), EnderecosTeste(), destino));
    EXPECT_EQ(destino.data(), LerArquivo(ArquivoEsperado("pacote.eml")));
}

TEST(EmailLayout, PackageThatCannotBeReadGivesNoMessage) {
    QBuffer destino;
    destino.open(QIODevice::WriteOnly);
    EXPECT_FALSE(GravarEmailPacote(teste::Nomes({QStringLiteral("Bolo")}),
                                   ArquivoEsperado("nao_existe.pn$"), EnderecosTeste(), destino));
}

// One variation of the sample recipe, with a piece of the decoded page that must appear and one
// that must not.
struct CasoPagina {
    const char* caso;
    // Applied to a fresh copy of the sample recipe, so cases do not affect one another.
    std::function<void(Receita&)> mudar;
    QString presente;
    // Left empty when there is nothing to rule out; the check is then skipped, because every text
    // contains the empty one.
    QString ausente;

    // GoogleTest finds this by argument lookup and prints the case name instead of a dump of the
    // bytes.
    friend void PrintTo(const CasoPagina& caso, std::ostream* saida) { *saida << caso.caso; }
};

class EmailPagina : public ::testing::TestWithParam<CasoPagina> {};

TEST_P(EmailPagina, ShowsTheRecipeAsTheEditorHoldsIt) {
    Receita receita = BoloDeMilho();
    GetParam().mudar(receita);
    // Checked after decoding, so a soft break in the middle of an expected piece does not matter.
    const QString pagina = PaginaDecodificada(EmailReceita(receita));
    EXPECT_TRUE(pagina.contains(GetParam().presente)) << pagina.toStdString();
    if (!GetParam().ausente.isEmpty()) {
        EXPECT_FALSE(pagina.contains(GetParam().ausente));
    }
}

// The case names become part of the test names through the function at the end, so they must be
// unique and made of letters and digits. Most cases include the neighbouring tags in the expected
// text, which pins down where a value stands as well as what it says.
INSTANTIATE_TEST_SUITE_P(
    Casos, EmailPagina,
    ::testing::Values(
        CasoPagina{"IngredientWithoutUnit",
                   [](Receita&) {},
                   QStringLiteral("<BR>2 xicaras fubá<BR>3 ovos<BR>"),
                   {}},
        CasoPagina{"CaloriesWithoutOption",
                   [](Receita& r) { r.tipoCalorias.clear(); },
                   QStringLiteral("<B>Calorias: </B>2400<BR></FONT>"),
                   {}},
        CasoPagina{"CaloriesPerServing",
                   [](Receita& r) { r.tipoCalorias = QStringLiteral("P"); },
                   QStringLiteral("<B>Calorias: </B>2400 por porção.<BR>"),
                   {}},
        CasoPagina{"OtherStoredCalorieKindIsPerRecipe",
                   [](Receita& r) { r.tipoCalorias = QStringLiteral("X"); },
                   QStringLiteral("<B>Calorias: </B>2400 por receita.<BR>"),
                   {}},
        CasoPagina{"FractionsWithTheEditorsSeparator",
                   [](Receita& r) { r.porcoes = 2.5; },
                   QStringLiteral("<B>Rendimento: </B>2,5 porções<BR>"),
                   {}},
        CasoPagina{"EmptyOriginKeepsItsBrackets",
                   [](Receita& r) { r.origem = QStringLiteral("  "); },
                   QStringLiteral("<BR>()</FONT>"),
                   {}},
        CasoPagina{"NoDetailsNoLabels",
                   [](Receita& r) {
                       // Classification, servings and calories are the three details shown in this
                       // cell. With the first empty, the second unset and the third zero, the cell
                       // must hold neither values nor labels.
                       r.classificacao.clear();
                       r.porcoes.reset();
                       r.calorias = 0;
                   },
                   QStringLiteral("size=2></FONT></TD>"), QStringLiteral("Rendimento")},
        CasoPagina{"MethodLineBreaksBecomeBR",
                   [](Receita& r) { r.modo = QStringLiteral("Misture.\r\n\r\nAsse.\r\n"); },
                   QStringLiteral("<BR>Misture.<BR><BR>Asse.</FONT>"),
                   {}},
        CasoPagina{"NotesLineBreaksBecomeBR",
                   [](Receita& r) { r.observacao = QStringLiteral("Frio.\nOu quente."); },
                   QStringLiteral("Adicionais : </B><BR>Frio.<BR>Ou quente.</FONT>"),
                   {}},
        CasoPagina{"NoNotesNoNotesRow", [](Receita& r) { r.observacao = QStringLiteral(" "); },
                   QStringLiteral("&nbsp;</FONT></TD></TR></TBODY></TABLE>"),
                   QStringLiteral("Adicionais")},
        CasoPagina{"SpecialCharactersEscaped",
                   [](Receita& r) { r.nome = QStringLiteral("Pão <doce> & \"bolo\" =1"); },
                   QStringLiteral("<B>Pão &lt;doce&gt; &amp; &quot;bolo&quot; =1<FONT"),
                   {}},
        CasoPagina{"EscapedInEveryValue",
                   [](Receita& r) {
                       // Puts a special character into several fields at once. The page must show
                       // the origin escaped and must not contain the quantity's raw "<1".
                       r.origem = QStringLiteral("A&B");
                       r.ingredientes = {
                           {QStringLiteral("<1"), QStringLiteral(">"), QStringLiteral("\"sal\"")}};
                       r.modo = QStringLiteral("x<y");
                       r.observacao = QStringLiteral("a=b");
                   },
                   QStringLiteral("(A&amp;B)"), QStringLiteral("<1")},
        CasoPagina{"UnitEscaped",
                   [](Receita& r) {
                       // The unit stands between quantity and name, and the expected text checks
                       // that it is escaped there without disturbing the spaces around it.
                       r.ingredientes = {{QStringLiteral("2"), QStringLiteral("<xíc & meia>"),
                                          QStringLiteral("fubá")}};
                   },
                   QStringLiteral("<BR>2 &lt;xíc &amp; meia&gt; fubá<BR>"),
                   QStringLiteral("<xíc")}),
    [](const auto& parametro) { return std::string(parametro.param.caso); });

TEST(EmailPagina, ValuesReachTheReaderWhole) {
    Receita receita = BoloDeMilho();
    // Each "ã" takes three characters once encoded, so this method text spans many lines of the
    // message. After decoding it must be one unbroken run, with the CR LF turned into a BR tag.
    receita.modo = QString(300, u'ã') + QStringLiteral("\r\n") + QString(200, u'x');
    receita.observacao = QStringLiteral("<a&b>");
    const QString pagina = PaginaDecodificada(EmailReceita(receita));
    EXPECT_TRUE(pagina.contains(QString(300, u'ã') + QStringLiteral("<BR>") + QString(200, u'x')));
    EXPECT_TRUE(pagina.contains(QStringLiteral("&lt;a&amp;b&gt;")));
}

TEST(EmailPagina, LongValuesAreCutBySoftBreaks) {
    Receita receita = BoloDeMilho();
    receita.modo = QString(300, u'ã') + QString(200, u'x');
    const QByteArray mensagem = EmailReceita(receita);
    // The fixed text before the method ends in a soft break, so the value begins at the start of a
    // line and the lengths measured below are its own.
    const QByteArray inicio = "<B>Modo de Preparo :=20</B><BR>=\r\n";
    const qsizetype de = mensagem.indexOf(inicio) + inicio.size();
    // Splitting at LF leaves the CR on the lines, which is why the limit below is one higher than
    // 76.
    const QList<QByteArray> linhas =
        mensagem.mid(de, mensagem.indexOf("</FONT>", de) - de).split('\n');
    // The value encodes to 1100 characters, at least fifteen lines of 76. The check makes sure the
    // loop has real lines to look at.
    ASSERT_GT(linhas.size(), 10);
    for (const QByteArray& linha : linhas) {
        EXPECT_LE(linha.size(), 77) << linha.constData();  // 76 and the CR
        // A break never cuts an "=XX", and no 8-bit byte is left raw.
        EXPECT_FALSE(linha.endsWith("=E\r") || linha.endsWith("=\r\r"));
        // Beyond the 7-bit range nothing may remain, since the letters have to travel as "=XX".
        for (const char c : linha) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
    }
}

// The four kinds of text differ in what they encode. Fixed text goes out as given, so its "=3D" is
// not encoded again. A value has its equals sign, tab and accents encoded, with the euro sign as
// =80. Markup keeps its tags and encodes "ã". An address encodes "=" and turns "&" into "&amp;".
TEST(CorpoQuotedPrintable, EncodesInsertedBytesAndLeavesFixedTextAlone) {
    CorpoQuotedPrintable corpo;
    corpo.Fixo(u"a=3Db ");
    corpo.Valor(u"x=y\tç\u20AC");
    corpo.Marcacao(u"<BR>ã");
    corpo.Endereco(u"http://h/?a=1&b=2");
    EXPECT_EQ(corpo.Bytes(), QByteArray("a=3Db x=3Dy=09=E7=80<BR>=E3http://h/?a=3D1&amp;b=3D2"));
}

// Fixed text of 80 characters is not cut, though it passes the line limit. The value after it
// starts with a soft break to get a line of its own, while the 90-character address follows
// directly and stays whole.
TEST(CorpoQuotedPrintable, AValueAfterALongFixedTextStartsOnASoftLine) {
    CorpoQuotedPrintable corpo;
    corpo.Fixo(QString(80, u'f'));
    corpo.Valor(u"v");
    corpo.Endereco(QString(90, u'e'));
    EXPECT_EQ(corpo.Bytes(), QByteArray(80, 'f') + "=\r\nv" + QByteArray(90, 'e'));
}

// A recipe name and the header text it must turn into.
struct CasoAssunto {
    QString nome;
    QByteArray cabecalho;

    // Shows the name in test output in place of the raw bytes of the structure.
    friend void PrintTo(const CasoAssunto& caso, std::ostream* saida) {
        *saida << caso.nome.toStdString();
    }
};

class CabecalhoAssunto : public ::testing::TestWithParam<CasoAssunto> {};

TEST_P(CabecalhoAssunto, EncodesWhatIsNotPlainAscii) {
    EXPECT_EQ(CodificarCabecalho(GetParam().nome), GetParam().cabecalho);
}

// Plain ASCII passes unchanged, but "_", "?" and "=" force encoding because they have a meaning
// inside an encoded word. CR LF becomes =0D=0A, so a name cannot begin a new header line. Thirty
// "é" need two words: the frame takes 17 characters and 19 letters take 57, giving 74. One more
// letter would pass the limit of 75, so the other 11 go to a continuation line that starts with a
// space.
INSTANTIATE_TEST_SUITE_P(
    Casos, CabecalhoAssunto,
    ::testing::Values(
        CasoAssunto{QStringLiteral("Bolo de Milho (2)"), "Bolo de Milho (2)"},
        CasoAssunto{QStringLiteral("Pão de Queijo"), "=?iso-8859-1?Q?P=E3o_de_Queijo?="},
        CasoAssunto{QStringLiteral("a_b?c=?"), "=?iso-8859-1?Q?a=5Fb=3Fc=3D=3F?="},
        CasoAssunto{QStringLiteral("x\r\nBcc: y"), "=?iso-8859-1?Q?x=0D=0ABcc=3A_y?="},
        CasoAssunto{QString(30, u'é'), "=?iso-8859-1?Q?" + QByteArray("=E9").repeated(19) +
                                           "?=\r\n =?iso-8859-1?Q?" +
                                           QByteArray("=E9").repeated(11) + "?="}));

TEST(EmailReceita, SubjectCarriesTheNameEncoded) {
    Receita receita = BoloDeMilho();
    receita.nome = QStringLiteral("Pão de Queijo");
    // Just the name is encoded; the words before it stay readable. The empty Date line directly
    // after it shows that the subject ends where it should.
    EXPECT_TRUE(EmailReceita(receita).contains(
        "\r\nSubject: Receita de =?iso-8859-1?Q?P=E3o_de_Queijo?=\r\nDate: \r\n"));
}

TEST(ArquivoEmail, RewritingLeavesNoTraceOfALongerMessage) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("~temp.eml"));
    // Far longer than the second message, so any bytes left behind by it would trail after the
    // short one.
    Receita longa = BoloDeMilho();
    longa.modo = QString(5000, u'x');
    ASSERT_TRUE(GravarArquivoEmailReceita(caminho, longa, u',', ArquivoEsperado("figura.jpg")));
    Receita curta = BoloDeMilho();
    ASSERT_TRUE(GravarArquivoEmailReceita(caminho, curta, u',', {}));
    QBuffer esperado;
    esperado.open(QIODevice::WriteOnly);
    // The file functions take no addresses, so the expected text uses the ones from the build, not
    // those of the tests.
    GravarEmailReceita(curta, u',', {}, EnderecosDaConstrucao(), esperado);
    EXPECT_EQ(LerArquivo(caminho), esperado.data());
}

TEST(ArquivoEmail, AFailedPackageMessageLeavesTheEarlierFile) {
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("~temppct.eml"));
    ASSERT_TRUE(GravarArquivoEmailPacote(caminho, teste::Nomes({QStringLiteral("Bolo")}),
                                         ArquivoEsperado("PacoteReceita.pn$")));
    const QByteArray antes = LerArquivo(caminho);
    EXPECT_FALSE(GravarArquivoEmailPacote(caminho, teste::Nomes({QStringLiteral("Bolo")}),
                                          pasta.filePath(QStringLiteral("nao_existe.pn$"))));
    EXPECT_EQ(LerArquivo(caminho), antes);
}

TEST(EnvioEmailPacote, WritesTheMessageFinishesTheProgressAndOpensIt) {
    QTemporaryDir pasta;
    const QString programa = pasta.path() + u'/';
    teste::DialogosRoteirizados dialogos;
    teste::ProgressoGravado progresso;
    EnviarEmailPacote(dialogos, progresso, programa, ArquivoEsperado("PacoteReceita.pn$"),
                      teste::Nomes({QStringLiteral("Bolo"), QStringLiteral("Pé <de> moleque")}));
    EXPECT_EQ(progresso.concluidos, 1);
    EXPECT_TRUE(dialogos.caixas.empty());
    EXPECT_EQ(dialogos.abertosNoSistema, QStringList{programa + QStringLiteral("~temppct.eml")});
    EXPECT_TRUE(LerArquivo(programa + QStringLiteral("~temppct.eml"))
                    .contains("<LI>Bolo<LI>P=E9 &lt;de&gt; moleque</TBODY></TABLE>\r\n"));
}

TEST(EnvioEmailPacote, AMessageNoProgramOpensIsToldByItsPathAndItsFolderOffered) {
    QTemporaryDir pasta;
    const QString programa = pasta.path() + u'/';
    for (const bool abrirPasta : {true, false}) {
        teste::DialogosRoteirizados dialogos;
        dialogos.aberturasFalham = true;
        dialogos.respostas = {abrirPasta};
        teste::ProgressoGravado progresso;
        EnviarEmailPacote(dialogos, progresso, programa, ArquivoEsperado("PacoteReceita.pn$"),
                          teste::Nomes({QStringLiteral("Bolo")}));
        ASSERT_EQ(dialogos.caixas.size(), 1u);
        EXPECT_TRUE(dialogos.caixas[0].pergunta);
        EXPECT_EQ(dialogos.caixas[0].texto,
                  QStringLiteral("Não foi possível abrir a mensagem em um programa de e-mail.\r\n"
                                 "\r\nA mensagem está gravada em:\r\n") +
                      programa +
                      QStringLiteral("~temppct.eml\r\n\r\nDeseja abrir a pasta onde "
                                     "ela está?"));
        QStringList abertos{programa + QStringLiteral("~temppct.eml")};
        if (abrirPasta) abertos << pasta.path();
        EXPECT_EQ(dialogos.abertosNoSistema, abertos);
    }
}

TEST(EnvioEmailPacote, AMessageThatCannotBeWrittenIsToldAndNotOpened) {
    QTemporaryDir pasta;
    const QString programa = pasta.path() + u'/';
    teste::DialogosRoteirizados dialogos;
    teste::ProgressoGravado progresso;
    EnviarEmailPacote(dialogos, progresso, programa, programa + QStringLiteral("sumiu.pn$"),
                      teste::Nomes({QStringLiteral("Bolo")}));
    EXPECT_EQ(progresso.concluidos, 1);
    ASSERT_EQ(dialogos.caixas.size(), 1u);
    EXPECT_EQ(dialogos.caixas[0].icone, IconeMensagem::Critico);
    EXPECT_TRUE(dialogos.caixas[0].texto.contains(QStringLiteral("~temppct.eml")));
    EXPECT_TRUE(dialogos.abertosNoSistema.isEmpty());
    EXPECT_FALSE(QFile::exists(programa + QStringLiteral("~temppct.eml")));
}

}  // namespace
}  // namespace panelora
