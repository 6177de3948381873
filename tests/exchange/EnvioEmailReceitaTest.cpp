// The e-mail button of the window, on the detail screen and off it.
#include "cli/ComandosCli.h"
#include "editor/PainelDetalheReceita.h"
#include "editor/QuadroFigura.h"
#include "exchange/Base64Class.h"
#include "livro/ArquivoFigura.h"
#include "support/ArquivosTeste.h"
#include "support/JanelaTeste.h"
#include "support/LivroTeste.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Guardar;
using teste::ReceitaTeste;

// Drives a real main window over a test folder of its own. A test puts the window on some screen,
// clicks the e-mail button, then reads what t.dialogos recorded (boxes shown, paths opened) and
// the message file left in the folder. The helpers are const and keep nothing between calls, so
// each call to LerMensagem() sees the file as it is at that moment.
class EnvioEmailReceita : public ::testing::Test {
  protected:
    // The window must be shown before the first click: windowHandle() is null until the native
    // window exists.
    void SetUp() override { t.janela->show(); }

    // The click goes to the top-level window at the button's centre, not straight to the button,
    // so Qt finds the receiver as it does for a real mouse. A button that is hidden or covered at
    // that point would not get it.
    void ClicarEmail() const {
        QWidget* botao = t.Controle(QStringLiteral("imgEmail"));
        QTest::mouseClick(t.janela->windowHandle(), Qt::LeftButton, {},
                          botao->mapTo(t.janela.get(), botao->rect().center()));
    }

    QString Mensagem() const { return t.pasta.Caminho() + QStringLiteral("~temp.eml"); }

    // A message that is missing or can't be opened reads as empty bytes, so the checks that look
    // for a text in it fail instead of stopping the test.
    QByteArray LerMensagem() const {
        QFile arquivo(Mensagem());
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }

    // A picture file of its own bytes, as the user would choose it.
    QString Figura(const QString& nome, Qt::GlobalColor cor) const {
        // A single colour is enough: pictures of different colours give files with different
        // bytes, which is how the tests tell which one was sent.
        QImage imagem(24, 16, QImage::Format_RGB32);
        imagem.fill(cor);
        QString caminho = t.pasta.Caminho() + nome;
        EXPECT_TRUE(imagem.save(caminho, "JPG"));
        return caminho;
    }

    // The message's picture part as its bytes.
    QByteArray FiguraDaMensagem() const {
        const QByteArray mensagem = LerMensagem();
        const QByteArray inicio = ">\r\n\r\n";
        // The inner search finds the picture part's Content-ID header, the outer one the ">" and
        // blank line that end its headers. Without such a part the inner result is -1, which makes
        // the outer search start at the last byte; the five-byte pattern can't fit there, so it
        // gives -1 too.
        const qsizetype de = mensagem.indexOf(inicio, mensagem.indexOf("Content-ID: <"));
        if (de < 0) return {};
        // The Base64 body ends at the blank line before the next part's boundary. Searching from
        // the start of the body skips the boundaries of the parts before it.
        const qsizetype ate = mensagem.indexOf("\r\n\r\n------=_NextPart_000", de + inicio.size());
        return Base64Class::DecodeToByteArray(
            QByteArrayView(mensagem).sliced(de + inicio.size(), ate - de - inicio.size()));
    }

    teste::JanelaTeste t;
};

// Two clicks, one with no screen open and one on the list, must give two equal boxes, open nothing
// and leave no message file behind.
TEST_F(EnvioEmailReceita, OffTheDetailScreenOnlyTellsWhereToBe) {
    const QString aviso =
        QStringLiteral("Necessário estar na Tela de Dados de uma Receita para o Envio!");
    ClicarEmail();  // no screen open
    t.janela->imgLstRcta_Click();
    ClicarEmail();
    ASSERT_EQ(t.dialogos.caixas.size(), 2u);
    for (const teste::CaixaMostrada& caixa : t.dialogos.caixas) {
        EXPECT_EQ(caixa.texto, aviso);
        EXPECT_EQ(caixa.icone, IconeMensagem::Critico);
        EXPECT_EQ(caixa.titulo, QStringLiteral("Panelora 2005"));
    }
    EXPECT_TRUE(t.dialogos.abertosNoSistema.isEmpty());
    EXPECT_FALSE(QFile::exists(Mensagem()));
}

TEST_F(EnvioEmailReceita, TypesFromThreeOnAreNotSent) {
    // The limit is exactly 3 and the type is not rounded: 2.9 is still sent, 3.0 is refused.
    for (const double tipo : {0.0, 2.0, 2.9, 3.0, 4.0}) {
        SCOPED_TRACE(tipo);
        // The recorded boxes and openings pile up over the rounds, so they are emptied for the
        // checks to count just this round's click.
        t.dialogos.caixas.clear();
        t.dialogos.abertosNoSistema.clear();
        Receita receita = ReceitaTeste(QStringLiteral("Bolo"), {QStringLiteral("fubá")});
        receita.tipo = tipo;
        t.janela->CarregarDetalheReceita(Guardar(t.janela->Livro(), receita), false);
        ClicarEmail();
        if (tipo >= 3) {
            ASSERT_EQ(t.dialogos.caixas.size(), 1u);
            EXPECT_EQ(t.dialogos.caixas[0].texto,
                      QStringLiteral("Esta Receita não pode ser Enviada por Email!"));
            EXPECT_EQ(t.dialogos.caixas[0].icone, IconeMensagem::Informacao);
            EXPECT_TRUE(t.dialogos.abertosNoSistema.isEmpty());
        } else {
            EXPECT_TRUE(t.dialogos.caixas.empty());
            EXPECT_EQ(t.dialogos.abertosNoSistema, QStringList{Mensagem()});
        }
        // Leaves the detail screen so that the next recipe is loaded from outside it, as the first
        // one was.
        t.janela->VoltarTela();
    }
}

TEST_F(EnvioEmailReceita, ANewRecipeIsSentWhateverTheRecipeLoadedBefore) {
    Receita protegida = ReceitaTeste(QStringLiteral("Protegida"), {QStringLiteral("sal")});
    // Type 3 is refused by the button. If the window kept the type of the recipe loaded last, the
    // new recipe below would be refused as well.
    protegida.tipo = 3;
    t.janela->CarregarDetalheReceita(Guardar(t.janela->Livro(), protegida), false);
    t.janela->VoltarTela();
    t.janela->imgDetRcta_Click();
    t.Controle<QLineEdit>(QStringLiteral("txtNome"))->setText(QStringLiteral("Pão de Queijo"));
    ClicarEmail();
    EXPECT_TRUE(t.dialogos.caixas.empty());
    EXPECT_EQ(t.dialogos.abertosNoSistema, QStringList{Mensagem()});
    // In the encoded word "ã" is the ISO-8859-1 byte E3, written =E3, and a space becomes an
    // underscore, so "Pão de Queijo" turns into P=E3o_de_Queijo.
    EXPECT_TRUE(LerMensagem().contains("Subject: Receita de =?iso-8859-1?Q?P=E3o_de_Queijo?=\r\n"));
}

TEST_F(EnvioEmailReceita, WithoutAMailProgramTheMessageIsToldByItsFullPath) {
    t.janela->imgDetRcta_Click();
    t.Controle<QLineEdit>(QStringLiteral("txtNome"))->setText(QStringLiteral("Cuscuz"));
    t.dialogos.aberturasFalham = true;
    // Answers yes to the box that follows the failed opening; that answer leads to the second
    // opening, of the folder.
    t.dialogos.respostas = {true};
    ClicarEmail();
    ASSERT_EQ(t.dialogos.caixas.size(), 1u);
    EXPECT_TRUE(t.dialogos.caixas[0].texto.contains(QStringLiteral("gravada em:\r\n") + Mensagem() +
                                                    QStringLiteral("\r\n")));
    // Both attempts are recorded though they fail: first the message, then its folder.
    // absolutePath() gives the folder without a closing separator.
    EXPECT_EQ(t.dialogos.abertosNoSistema,
              (QStringList{Mensagem(), QFileInfo(Mensagem()).absolutePath()}));
    EXPECT_TRUE(LerMensagem().contains("Cuscuz"));
}

TEST_F(EnvioEmailReceita, StoredPictureTravelsUnlessAnotherIsChosen) {
    const QString guardada = Figura(QStringLiteral("guardada.jpg"), Qt::red);
    const qint64 id =
        Guardar(t.janela->Livro(), ReceitaTeste(QStringLiteral("Bolo"), {QStringLiteral("fubá")}),
                EstadoFigura::Arquivo(guardada));
    t.janela->CarregarDetalheReceita(id, false);
    ClicarEmail();
    // Compared with the book's own copy and then with the file it came from, so a picture changed
    // on being stored would show as well.
    EXPECT_EQ(FiguraDaMensagem(),
              teste::BytesArquivo(CaminhoFigura(t.pasta.Caminho(), NomeArquivoFigura(id))));
    EXPECT_EQ(FiguraDaMensagem(), teste::BytesArquivo(guardada));

    const QString escolhida = Figura(QStringLiteral("escolhida.jpg"), Qt::blue);
    // Queues the file that the picture dialog will return to cmdSalvarFig_Click(). The recipe is
    // not saved before the next click, so the message has to follow what the editor holds and not
    // the book.
    t.dialogos.arquivosEscolhidos.push_back(escolhida);
    t.janela->findChild<PainelDetalheReceita*>()->fraFigura()->cmdSalvarFig_Click();
    ClicarEmail();
    EXPECT_EQ(FiguraDaMensagem(), teste::BytesArquivo(escolhida));

    t.janela->findChild<PainelDetalheReceita*>()->fraFigura()->cmdLimparFig_Click();
    ClicarEmail();
    EXPECT_FALSE(LerMensagem().contains("Content-Type: image/jpeg;"));
    // One opening for each of the three clicks.
    EXPECT_EQ(t.dialogos.abertosNoSistema.size(), 3);
}

// What the button writes for a stored recipe, the command line writes too: the recipe as the
// editor loads it, with its stored picture.
TEST_F(EnvioEmailReceita, CommandLineWritesWhatTheButtonWrites) {
    Receita receita = ReceitaTeste(QStringLiteral("Pé de Moleque"), {QStringLiteral("amendoim")});
    receita.ingredientes.push_back(NovaLinhaIngrediente(
        QStringLiteral("1"), QStringLiteral("xícara"), QStringLiteral("açúcar")));
    receita.classificacao = QStringLiteral("Doces");
    receita.origem = QStringLiteral("Festa <junina>");
    // A fraction, a zero, accents, angle brackets and an ampersand are where two separate ways of
    // writing a message would most easily differ.
    receita.porcoes = 2.5;
    receita.calorias = 0;
    receita.tipoCalorias = QStringLiteral("P");
    receita.preparo = QStringLiteral("1 hora");
    receita.modo = QStringLiteral("Derreta.\r\nMexa & sirva.");
    receita.observacao = QStringLiteral("Frio.");
    receita.tipo = 2;
    const qint64 id = Guardar(t.janela->Livro(), receita,
                              EstadoFigura::Arquivo(Figura(QStringLiteral("f.jpg"), Qt::green)));
    t.janela->CarregarDetalheReceita(id, false);
    ClicarEmail();
    // A name of its own keeps the command line from overwriting the button's message before the
    // two are compared.
    const QString linha = t.pasta.Caminho() + QStringLiteral("linha.eml");
    QString saida, erros;
    QTextStream fluxoSaida(&saida), fluxoErros(&erros);
    ASSERT_EQ(ExecutarCli({QStringLiteral("email"), QString::number(id), linha}, t.pasta.Caminho(),
                          u',', fluxoSaida, fluxoErros),
              kSaidaSucesso);
    // The files are compared byte for byte, so a message may hold nothing that changes from one
    // writing to the next, such as the time or a random boundary.
    EXPECT_EQ(teste::BytesArquivo(linha), LerMensagem());
    // Two messages that both lacked the picture would be equal too, hence this check.
    EXPECT_TRUE(LerMensagem().contains("Content-Type: image/jpeg;"));
}

TEST_F(EnvioEmailReceita, PackageButtonEndsWithItsMessageOpened) {
    // Stored as Pudim, then Bolo; the message below must list Bolo first, by name and not by id.
    Guardar(t.janela->Livro(), ReceitaTeste(QStringLiteral("Pudim"), {QStringLiteral("leite")}));
    Guardar(t.janela->Livro(), ReceitaTeste(QStringLiteral("Bolo"), {QStringLiteral("ovo")}));
    t.janela->imgLstRcta_Click();
    t.Controle<QTreeView>(QStringLiteral("lstVwReceitas"))->selectAll();
    QWidget* botao = t.Controle(QStringLiteral("imgTransmit"));
    QTest::mouseClick(t.janela->windowHandle(), Qt::LeftButton, {},
                      botao->mapTo(t.janela.get(), botao->rect().center()));
    const QString mensagem = t.pasta.Caminho() + QStringLiteral("~temppct.eml");
    EXPECT_TRUE(t.dialogos.caixas.empty());
    EXPECT_EQ(t.dialogos.abertosNoSistema, QStringList{mensagem});
    EXPECT_TRUE(t.Controle(QStringLiteral("picMsg"))->isHidden());
    const QByteArray texto = teste::BytesArquivo(mensagem);
    EXPECT_TRUE(texto.contains("<LI>Bolo<LI>Pudim</TBODY></TABLE>\r\n"));
    const QByteArray inicio = "filename=\"=?iso-8859-1?Q?PacoteReceita.pn$?=\"\r\n\r\n";
    // The attachment runs from the blank line after its file name to the next boundary. Decoded,
    // it must be the very package file left in the folder.
    const qsizetype de = texto.indexOf(inicio) + inicio.size();
    EXPECT_EQ(Base64Class::DecodeToByteArray(QByteArrayView(texto).sliced(
                  de, texto.indexOf("\r\n------=_NextPart_000_0009", de) - de)),
              teste::BytesArquivo(t.pasta.Caminho() + QStringLiteral("PacoteReceita.pn$")));
}

}  // namespace
}  // namespace panelora
