/*
 * Drives both ends of a recipe package through its screens: packing the selected recipes for
 * sending, and listing and importing a received package. The sending tests set the fixture's
 * members first, since the callbacks given to EnvioPacote read them during the click. The import
 * tests find a package already written by the fixture, load it with CarregarReceitas and then
 * press the window's buttons. Outcomes are read from the recorded message boxes and progress, from
 * the stored recipes and from what is left in the book's folder. The end of the program shows up
 * as a thrown ProgramaEncerrado, so a test can go on checking afterwards.
 */
#include "PacoteTeste.h"
#include "exchange/Base64Class.h"
#include "exchange/EnvioPacote.h"
#include "exchange/ExportacaoPacote.h"
#include "exchange/ImportacaoPacote.h"
#include "exchange/frmImportacao.h"
#include "livro/ArquivoFigura.h"
#include "support/ContextoTeste.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

class EnvioPacoteTela : public ::testing::Test {
  protected:
    // The callbacks say, in order, whether the list is on screen, bring it up, and give the
    // selected ids. They capture the fixture, so changing its members before the call is enough.
    // No continuation is passed here; tests that need the finished package build their own
    // EnvioPacote.
    void Clicar() {
        EnvioPacote(ctx_.contexto, {[this] { return listaAtual_; }, [this] { ++mostrada_; },
                                    [this] { return selecionadas_; }})
            .imgTransmit_Click();
    }
    QString Pacote() const { return ctx_.pasta.Caminho() + QString::fromUtf16(kNomePacote); }

    ContextoTeste ctx_;
    bool listaAtual_ = true;
    int mostrada_ = 0;
    std::vector<qint64> selecionadas_;
};

TEST_F(EnvioPacoteTela, AwayFromTheListBringsItUpAndAsksForASelection) {
    listaAtual_ = false;
    // A recipe is selected all the same, so the refusal can come only from the list not being on
    // screen.
    selecionadas_ = {Guardar(ctx_.livro, ReceitaTeste(QStringLiteral("Bolo")))};
    Clicar();
    EXPECT_EQ(mostrada_, 1);
    ASSERT_EQ(ctx_.dialogos.caixas.size(), 1u);
    EXPECT_EQ(ctx_.dialogos.caixas[0].icone, IconeMensagem::Critico);
    EXPECT_TRUE(ctx_.dialogos.caixas[0].texto.startsWith(QStringLiteral("Faça a Seleção")));
    EXPECT_FALSE(QFileInfo::exists(Pacote()));
}

TEST_F(EnvioPacoteTela, RecipesOfTypeTwoOrMoreAloneAreNoSelection) {
    Receita alta = ReceitaTeste(QStringLiteral("Alta"));
    // The recipe exists and its id is selected, so it is the type alone that leaves nothing to
    // pack. This notice carries the information icon, where being away from the list gives the
    // critical one.
    alta.tipo = 2;
    selecionadas_ = {Guardar(ctx_.livro, alta)};
    Clicar();
    ASSERT_EQ(ctx_.dialogos.caixas.size(), 1u);
    EXPECT_EQ(ctx_.dialogos.caixas[0].texto,
              QStringLiteral("Selecione pelo menos 1 (uma) Receita para criar o Pacote!"));
    EXPECT_EQ(ctx_.dialogos.caixas[0].icone, IconeMensagem::Informacao);
    EXPECT_FALSE(QFileInfo::exists(Pacote()));
}

TEST_F(EnvioPacoteTela, PacksTheSelectionAndHandsItOnWithItsProgress) {
    selecionadas_ = {Guardar(ctx_.livro, ReceitaTeste(QStringLiteral("Pão"))),
                     Guardar(ctx_.livro, ReceitaTeste(QStringLiteral("Bolo")))};
    QString caminho;
    QStringList nomes;
    EnvioPacote(ctx_.contexto, {[] { return true; }, [] {}, [this] { return selecionadas_; }},
                [&](const QString& c, const NomesPacote& n) {
                    caminho = c;
                    // The names arrive as a function that calls its visitor once for each name,
                    // not as a list, so they are gathered here while the continuation runs.
                    n([&](const QString& nome) { nomes << nome; });
                })
        .imgTransmit_Click();
    EXPECT_TRUE(ctx_.dialogos.caixas.empty());
    EXPECT_EQ(caminho, Pacote());
    // Bolo comes first although Pão was saved and selected before it: the names do not follow the
    // order of the selection.
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("Bolo"), QStringLiteral("Pão")}));
    EXPECT_EQ(ctx_.progresso.textos, QStringList{QStringLiteral("Gerando Pacote de Receitas...")});
    EXPECT_EQ(ctx_.progresso.total, 3) << "a step per recipe and the one block packed";
    EXPECT_EQ(ctx_.progresso.feitos, 3);
    EXPECT_EQ(ctx_.progresso.concluidos, 0) << "the e-mail step finishes it";
    EXPECT_TRUE(TextoDoPacote(Pacote()).contains(QStringLiteral("<NOME>Pão</NOME>")));
}

TEST_F(EnvioPacoteTela, APackingFailureIsToldAndNothingIsHandedOn) {
    selecionadas_ = {Guardar(ctx_.livro, ReceitaTeste(QStringLiteral("Bolo")))};
    // The subfolder keeps the folder from being empty, so a plain delete or a rename over it
    // cannot make room for the package either.
    QDir().mkpath(Pacote() + QStringLiteral("/ocupado"));  // a folder where the file goes
    bool continuou = false;
    EnvioPacote(ctx_.contexto, {[] { return true; }, [] {}, [this] { return selecionadas_; }},
                [&](const QString&, const NomesPacote&) { continuou = true; })
        .imgTransmit_Click();
    EXPECT_FALSE(continuou);
    ASSERT_EQ(ctx_.dialogos.caixas.size(), 1u);
    EXPECT_EQ(ctx_.dialogos.caixas[0].texto,
              QStringLiteral("Não foi Possível Gerar o Pacote de Receitas!"));
    // With no later step to take over, the failed run has to finish the progress itself; after a
    // successful packing the count is still 0 at this point.
    EXPECT_EQ(ctx_.progresso.concluidos, 1);
}

// Member order matters here: the window is built with the book and the dialogs of ctx_, so ctx_
// must be declared before it and outlive it. The constructor's body runs once all members exist,
// which is why it can already use blocos_ and the folder to write the package.
class JanelaImportacao : public ::testing::Test {
  protected:
    JanelaImportacao() { GravarPacote(Pacote(), CabecalhoPacote() + blocos_); }
    QString Pacote() const { return ctx_.pasta.Caminho() + QStringLiteral("recebido.pn$"); }
    // What the book folder holds besides the book and the packages: nothing, whatever the
    // import did.
    QStringList Sobras() const {
        QStringList nomes = QDir(ctx_.pasta.Caminho())
                                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // The prefix test also drops files whose names extend the book's own, and the suffix test
        // drops every package a test has written. Hidden files are listed too, so a scratch file
        // with a leading dot would still show up.
        nomes.removeIf([](const QString& nome) {
            return nome.startsWith(QStringLiteral("dadosr.lst")) || nome.endsWith(u"pn$");
        });
        return nomes;
    }
    template <typename T>
    T* Controle(const char* nome) {
        T* controle = janela_.findChild<T*>(QString::fromLatin1(nome));
        // Throwing with the control's name makes a renamed or missing control fail the test
        // readably, where a null pointer would crash the whole run.
        if (!controle) throw std::runtime_error(nome);
        return controle;
    }
    QListWidget* Lista() { return Controle<QListWidget>("lstImportacao"); }
    // Reads the names by ascending id, so a recipe stored before the import comes ahead of the
    // imported ones, and those appear in the package's order.
    QStringList Guardadas() {
        QStringList nomes;
        for (Recordset rs = ctx_.banco.AbrirRecordset(
                 QStringLiteral("Select Nome from Receitas Order By id_receitas"));
             !rs.Eof(); rs.MoveNext())
            nomes << rs.Campo(0).toString();
        return nomes;
    }

    ContextoTeste ctx_;
    // The sequence \VG/ inside a name stands for a comma: this second block is listed and stored
    // as "Bolo, de fubá".
    QString blocos_ = BlocoSimples(QStringLiteral("Um")) +
                      BlocoSimples(QStringLiteral("Bolo\\VG/ de fubá")) +
                      BlocoSimples(QStringLiteral("Três"));
    frmImportacao janela_{ctx_.livro, ctx_.dialogos, QDate(2026, 5, 6)};
};

TEST_F(JanelaImportacao, ListsEveryRecipeMarkedAndImportsTheMarkedOnes) {
    janela_.CarregarReceitas(Pacote());
    // The window has to be on screen for the checks below: a child of a hidden window reports
    // itself invisible whatever its own state, and the click needs the list laid out to find the
    // row.
    janela_.show();
    EXPECT_EQ(janela_.windowTitle(), QStringLiteral("Importação do Pacote de Receitas"));
    ASSERT_EQ(Lista()->count(), 3);
    EXPECT_EQ(Lista()->item(1)->text(), QStringLiteral("Bolo, de fubá"));
    EXPECT_EQ(Lista()->currentRow(), -1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Lista()->item(i)->checkState(), Qt::Checked);
    EXPECT_FALSE(Controle<QProgressBar>("PrgrssBr")->isVisible());

    // The click lands in the middle of the row, not on its check box, and must still clear the
    // mark.
    QTest::mouseClick(Lista()->viewport(), Qt::LeftButton, {},
                      Lista()->visualItemRect(Lista()->item(1)).center());
    EXPECT_EQ(Lista()->item(1)->checkState(), Qt::Unchecked);
    QTest::mouseClick(Controle<QPushButton>("cmdSalvarIngredientes"), Qt::LeftButton);

    EXPECT_EQ(Guardadas(), (QStringList{QStringLiteral("Um"), QStringLiteral("Três")}));
    ASSERT_EQ(ctx_.dialogos.caixas.size(), 1u);
    EXPECT_EQ(ctx_.dialogos.caixas[0].texto,
              QStringLiteral("Importação de Pacote do Panelora 2005 Realizada com Sucesso!"));
    EXPECT_EQ(ctx_.dialogos.caixas[0].icone, IconeMensagem::Nenhum);
    EXPECT_EQ(janela_.result(), QDialog::Accepted);
    EXPECT_EQ(Sobras(), QStringList());
    EXPECT_EQ(Controle<QProgressBar>("PrgrssBr")->value(),
              Controle<QProgressBar>("PrgrssBr")->maximum());
}

TEST_F(JanelaImportacao, ADuplicateNameIsAskedAndNoSkipsIt) {
    Guardar(ctx_.livro, ReceitaTeste(QStringLiteral("BOLO, DE FUBÁ")));
    // One answer is queued, for the one question expected. The stored name differs from the
    // package's in case only, accented letter included, so the comparison has to ignore case
    // beyond plain ASCII.
    ctx_.dialogos.respostas = {false};
    janela_.CarregarReceitas(Pacote());
    QTest::mouseClick(Controle<QPushButton>("cmdSalvarIngredientes"), Qt::LeftButton);
    EXPECT_EQ(Guardadas(), (QStringList{QStringLiteral("BOLO, DE FUBÁ"), QStringLiteral("Um"),
                                        QStringLiteral("Três")}));
    // The refused recipe does not stop the import: the question is followed by the closing
    // message, and the recipes on either side of it are stored.
    ASSERT_EQ(ctx_.dialogos.caixas.size(), 2u);
    EXPECT_TRUE(ctx_.dialogos.caixas[0].pergunta);
    EXPECT_EQ(ctx_.dialogos.caixas[0].texto,
              QStringLiteral("Você já Possui uma Receita com o Título: \r\n\r\nBolo, de fubá\r\n"
                             "\r\nCadastrada em seu Panelora 2005.\r\n\r\nDeseja Cadastrar esta "
                             "Nova Receita com o Mesmo Nome?"));
    EXPECT_TRUE(ctx_.dialogos.caixas[0].simPadrao);
}

TEST_F(JanelaImportacao, CancellingEndsTheProgramAndLeavesNothingBehind) {
    janela_.CarregarReceitas(Pacote());
    // Ending the program is an exception here, thrown out of the click itself, so the folder and
    // the book can still be examined.
    EXPECT_THROW(QTest::mouseClick(Controle<QPushButton>("cmdCancelar"), Qt::LeftButton),
                 ProgramaEncerrado);
    EXPECT_EQ(Sobras(), QStringList());
    EXPECT_TRUE(Guardadas().isEmpty());
}

// Cancelled after two of four recipes with pictures went in: their rows and staged pictures
// must go with the rollback, and the book take a write afterwards.
TEST_F(JanelaImportacao, CancellingDuringTheImportLeavesTheBookAsItWasAndSaysSo) {
    const QString base64 = QString::fromLatin1(Base64Class::CodificarBytes(FiguraPng(30)));
    QString blocos;
    for (int i = 0; i < 4; ++i)
        blocos += QStringLiteral(
                      "<RECEITA>\r\n<NOME>Com foto %1</NOME>\r\n<MODO>M.</MODO>\r\n"
                      "<FIGURA>f.png</FIGURA>\r\n<DADOS_FIGURA>")
                      .arg(i) +
                  base64 +
                  QStringLiteral("</DADOS_FIGURA>\r\n<INGREDIENTES>\r\n</INGREDIENTES>\r\n");
    // Replaces the package the constructor wrote, which must happen before the window loads it.
    GravarPacote(Pacote(), CabecalhoPacote() + blocos);
    Guardar(ctx_.livro, ReceitaTeste(QStringLiteral("Já estava")));
    // Taken after the earlier recipe is stored, so the comparison at the end covers the whole
    // database file: a rollback that left any byte changed would fail it, even with the right
    // recipes listed.
    const QByteArray antes = BytesArquivo(ctx_.pasta.CaminhoBanco());
    janela_.CarregarReceitas(Pacote());
    auto* barra = Controle<QProgressBar>("PrgrssBr");
    // The cancel click is put off with a zero timer so that it arrives from the event loop, as a
    // user's would, and not from inside the bar's own signal. It can only land in mid-import if
    // the import handles events between recipes.
    QObject::connect(barra, &QProgressBar::valueChanged, barra, [this](int valor) {
        if (valor == 2)
            QTimer::singleShot(0, &janela_, [this] {
                QTest::mouseClick(Controle<QPushButton>("cmdCancelar"), Qt::LeftButton);
            });
    });
    // Here the program's end comes out of the save click, as the import is still running inside it
    // when the cancel arrives.
    EXPECT_THROW(QTest::mouseClick(Controle<QPushButton>("cmdSalvarIngredientes"), Qt::LeftButton),
                 ProgramaEncerrado);

    ASSERT_EQ(ctx_.dialogos.caixas.size(), 1u);
    EXPECT_EQ(ctx_.dialogos.caixas[0].texto,
              QStringLiteral("Importação Cancelada!\r\nNenhuma Receita foi Importada."));
    EXPECT_EQ(Guardadas(), QStringList{QStringLiteral("Já estava")});
    EXPECT_EQ(BytesArquivo(ctx_.pasta.CaminhoBanco()), antes);
    EXPECT_TRUE(QDir(PastaFotos(ctx_.pasta.Caminho()))
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
    // The pictures folder itself may remain, but it was just checked to be empty.
    EXPECT_EQ(Sobras(), QStringList{QStringLiteral("Fotos")}) << "nor a scratch file";
    EXPECT_NO_THROW(Guardar(ctx_.livro, ReceitaTeste(QStringLiteral("Depois"))));
}

// The second block has an empty name. It is left out without a question and only counted in the
// closing message; an import that leaves none out shows the message without that sentence.
TEST_F(JanelaImportacao, TheSuccessMessageCountsTheRecipesLeftOutForWantOfAName) {
    GravarPacote(Pacote(),
                 CabecalhoPacote() + BlocoSimples(QStringLiteral("Um")) + BlocoSimples(QString()));
    janela_.CarregarReceitas(Pacote());
    QTest::mouseClick(Controle<QPushButton>("cmdSalvarIngredientes"), Qt::LeftButton);
    EXPECT_EQ(Guardadas(), QStringList{QStringLiteral("Um")});
    ASSERT_EQ(ctx_.dialogos.caixas.size(), 1u);
    EXPECT_EQ(ctx_.dialogos.caixas[0].texto,
              QStringLiteral("Importação de Pacote do Panelora 2005 Realizada com Sucesso!\r\n\r\n"
                             "1 receita(s) sem nome não foram importadas."));
}

TEST_F(JanelaImportacao, ADamagedOrForeignPackageIsToldAndEndsTheProgram) {
    // A null array marks the case that uses the foreign package written below; any other content
    // overwrites the received package. "nada" cannot be unpacked at all, while the foreign package
    // unpacks well but does not start with the signature line, hence the two different messages.
    const struct {
        QByteArray arquivo;
        QString texto;
    } casos[] = {
        {"nada", QStringLiteral("Pacote do Panelora 2005 Corrompido!\r\nImpossível Continuar!")},
        {{}, QStringLiteral("Pacote do Panelora 2005 Inválido!")}};
    GravarPacote(ctx_.pasta.Caminho() + QStringLiteral("outro.pn$"),
                 QStringLiteral("Outro programa\r\n") + blocos_);
    for (const auto& caso : casos) {
        // Both cases share one window and one list of boxes, so the earlier box has to go before
        // counting again.
        ctx_.dialogos.caixas.clear();
        const QString caminho =
            caso.arquivo.isNull() ? ctx_.pasta.Caminho() + QStringLiteral("outro.pn$") : Pacote();
        if (!caso.arquivo.isNull()) GravarBytes(caminho, caso.arquivo);
        EXPECT_THROW(janela_.CarregarReceitas(caminho), ProgramaEncerrado);
        ASSERT_EQ(ctx_.dialogos.caixas.size(), 1u);
        EXPECT_EQ(ctx_.dialogos.caixas[0].texto, caso.texto);
        EXPECT_EQ(ctx_.dialogos.caixas[0].icone, IconeMensagem::Critico);
        EXPECT_EQ(Sobras(), QStringList());
    }
}

}  // namespace
}  // namespace panelora
