/*
 * Runs the built command line program as a child process and compares its exit status, standard
 * output and standard error with the texts expected. LivroExemplo makes a temporary book and fills
 * it from inside the test through LivroReceitas; the program then reads that folder from outside.
 * ExecutarEm puts the folder in front of the arguments and hands over to Executar, which starts
 * the program with the fixture's environment. Tests may change that environment between two runs,
 * and the change holds for the runs after it.
 */
#include "ReceitaExemplo.h"
#include "cli/ArgumentosCli.h"
#include "cli/TextoReceita.h"
#include "livro/LivroReceitas.h"
#include "support/PastaTeste.h"

#include <QFile>
#include <QProcess>

#include <algorithm>
#include <regex>
#include <string>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::PastaTeste;
using teste::ReceitaExemplo;

// The texts as UTF-8, as a script reads them (and as a failure prints them).
struct SaidaPrograma {
    // The statuses expected below are 0, 1 and 2, so a result that was never filled in cannot pass
    // for one of them.
    int status = -1;
    std::string saida;
    std::string erros;
};

std::string Utf8(const QString& texto) {
    return texto.toStdString();
}

// A program folder with a book to fill.
struct LivroExemplo {
    // Returns the recipe's number, which is what listar prints in its first column. Method,
    // ingredient and date are the same for every recipe saved here, so two of them differ just in
    // number, name, classification and origin.
    qint64 Gravar(const QString& nome, const QString& classificacao = {},
                  const QString& origem = {}) {
        Receita receita;
        receita.nome = nome;
        receita.classificacao = classificacao;
        receita.origem = origem;
        receita.modo = QStringLiteral("Misture.");
        receita.ingredientes = {NovaLinhaIngrediente({}, {}, QStringLiteral("sal"))};
        return livro.GravarReceita(receita, EstadoFigura::Nenhuma(), QDate(2005, 6, 1));
    }

    // The order of these three matters: members are built from top to bottom, banco takes its path
    // from pasta and livro takes both. They are destroyed in reverse, so the folder goes last.
    PastaTeste pasta;
    BancoDados banco{pasta.CaminhoBanco()};
    LivroReceitas livro{banco, pasta.Caminho()};
};

class ExecutavelCliTest : public ::testing::Test {
  protected:
    ExecutavelCliTest() {
        // Nothing of the user's own folders or locale reaches the tool.
        ambiente.remove(QStringLiteral("PANELORA_PASTA"));
        // An empty folder that lives as long as the fixture stands in for the user's data folder,
        // so a run without --pasta cannot find a real book.
        ambiente.insert(QStringLiteral("XDG_DATA_HOME"), dadosUsuario.path());
        // LC_ALL outranks LANG and the other LC_ variables, so setting this one is enough to fix
        // the number format, whatever the machine uses.
        ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    }

    SaidaPrograma Executar(const QStringList& argumentos) const {
        QProcess processo;
        processo.setProcessEnvironment(ambiente);
        processo.start(QStringLiteral(PANELORA_CLI), argumentos);
        // -1 lifts QProcess's default limit of 30 seconds; the call also collects both outputs
        // while it waits.
        processo.waitForFinished(-1);
        // An exit code means something only after a normal exit, so a crash is reported here and
        // not left to a puzzling status.
        EXPECT_EQ(processo.exitStatus(), QProcess::NormalExit);
        // The bytes are copied without decoding, so a wrong encoding or a stray carriage return
        // shows up in the comparisons.
        return {processo.exitCode(), processo.readAllStandardOutput().toStdString(),
                processo.readAllStandardError().toStdString()};
    }

    SaidaPrograma ExecutarEm(const LivroExemplo& livro, const QStringList& argumentos) const {
        return Executar(QStringList{QStringLiteral("--pasta"), livro.pasta.Caminho()} + argumentos);
    }

    QTemporaryDir dadosUsuario;
    // GoogleTest builds a new fixture for each test, so a variable set in one test does not reach
    // the next.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
};

TEST_F(ExecutavelCliTest, ListsRecipesByNameIgnoringCaseAndAccentsThenByNumber) {
    LivroExemplo livro;
    const qint64 zimbro = livro.Gravar(QStringLiteral("Zimbro"));
    // Saved before "Caju", which is equal to it once case is ignored; the lower number must then
    // put this one first. Plain byte order would do the reverse, as C sorts before c.
    const qint64 cajuMinusculo = livro.Gravar(QStringLiteral("caju"), QStringLiteral("Doces"));
    // Without its accent this name follows "abacate", since the two part at the sixth letter, t
    // before x. By bytes it would come after Zimbro.
    const qint64 abacaxi =
        livro.Gravar(QStringLiteral("Ábacaxi"), QStringLiteral("Sucos"), QStringLiteral("Pará"));
    // Tabs separate the columns and line breaks the rows, so those inside a field must come out as
    // spaces.
    const qint64 banana = livro.Gravar(QStringLiteral("banana"), QStringLiteral("Pães"),
                                       QStringLiteral("Zona\tda\nmata"));
    const qint64 caju = livro.Gravar(QStringLiteral("Caju"));
    const qint64 abacate = livro.Gravar(QStringLiteral("abacate"));

    const SaidaPrograma resultado = ExecutarEm(livro, {QStringLiteral("listar")});

    EXPECT_EQ(resultado.status, 0);
    EXPECT_EQ(resultado.erros, "");
    // An empty field still keeps its tab, so each row has three. The arg calls fill the markers
    // from %1 up and so follow the expected order, not the order of saving.
    EXPECT_EQ(resultado.saida, Utf8(QStringLiteral("%1\tabacate\t\t\n"
                                                   "%2\tÁbacaxi\tSucos\tPará\n"
                                                   "%3\tbanana\tPães\tZona da mata\n"
                                                   "%4\tcaju\tDoces\t\n"
                                                   "%5\tCaju\t\t\n"
                                                   "%6\tZimbro\t\t\n")
                                        .arg(abacate)
                                        .arg(abacaxi)
                                        .arg(banana)
                                        .arg(cajuMinusculo)
                                        .arg(caju)
                                        .arg(zimbro)));
}

TEST_F(ExecutavelCliTest, ShowsOneRecipeAsText) {
    LivroExemplo livro;
    // With another recipe saved first, a program that ignored the number and showed the first one
    // would fail.
    livro.Gravar(QStringLiteral("Outra"));
    const qint64 id =
        livro.livro.GravarReceita(ReceitaExemplo(), EstadoFigura::Nenhuma(), QDate(2005, 6, 1));

    const SaidaPrograma resultado =
        ExecutarEm(livro, {QStringLiteral("mostrar"), QString::number(id)});

    EXPECT_EQ(resultado.status, 0);
    EXPECT_EQ(resultado.erros, "");
    // The C locale's separator, and the text as UTF-8 with plain line ends.
    EXPECT_EQ(resultado.saida, Utf8(TextoReceita(*livro.livro.LerReceita(id), u'.')));
    // The comparison above takes its text from TextoReceita and would follow a mistake made there;
    // these literals pin part of the text on their own.
    EXPECT_TRUE(resultado.saida.starts_with("Pão de Queijo\nOrigem: Minas Gerais\n"));
    EXPECT_NE(resultado.saida.find("Rendimento: 2.5 porções"), std::string::npos);
    EXPECT_EQ(resultado.saida.find('\r'), std::string::npos);

    // Numbers follow the user's format, as in the window.
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("pt_BR.UTF-8"));
    const SaidaPrograma emPortugues =
        ExecutarEm(livro, {QStringLiteral("mostrar"), QString::number(id)});
    EXPECT_NE(emPortugues.saida.find("Rendimento: 2,5 porções"), std::string::npos)
        << emPortugues.saida;
}

TEST_F(ExecutavelCliTest, AFolderWithoutABookFailsAndStaysWithoutOne) {
    const QTemporaryDir vazia;
    const QString caminhoBanco = vazia.path() + QStringLiteral("/dadosr.lst");

    const SaidaPrograma resultado =
        Executar({QStringLiteral("--pasta"), vazia.path(), QStringLiteral("listar")});

    EXPECT_EQ(resultado.status, 1);
    EXPECT_EQ(resultado.saida, "");
    EXPECT_EQ(resultado.erros,
              Utf8(QStringLiteral("Livro de receitas não encontrado: ") + caminhoBanco + u'\n'));
    // Asking for a list must not leave a new book behind in a mistyped folder.
    EXPECT_FALSE(QFile::exists(caminhoBanco));
}

TEST_F(ExecutavelCliTest, AnUnknownRecipeOrADamagedBookFailsWithOneLine) {
    LivroExemplo livro;
    SaidaPrograma resultado = ExecutarEm(livro, {QStringLiteral("mostrar"), QStringLiteral("999")});
    EXPECT_EQ(resultado.status, 1);
    EXPECT_EQ(resultado.saida, "");
    EXPECT_EQ(resultado.erros, "Receita não encontrada: 999\n");

    QFile arquivo(livro.pasta.CaminhoBanco());
    // ASSERT and not EXPECT, because the checks below make no sense if the book was left intact.
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(QByteArray(4096, 'x'));
    arquivo.close();
    resultado = ExecutarEm(livro, {QStringLiteral("listar")});
    EXPECT_EQ(resultado.status, 1);
    EXPECT_EQ(resultado.saida, "");
    // The wording is left open: more than one character with exactly one line break means a real
    // message on a single line.
    EXPECT_GT(resultado.erros.size(), 1u);
    EXPECT_EQ(std::count(resultado.erros.begin(), resultado.erros.end(), '\n'), 1)
        << resultado.erros;
}

TEST_F(ExecutavelCliTest, WrongUsageExitsWithTwoAndTheUsageOnStandardError) {
    // In turn: no command, an unknown command, an unknown option, and a recipe number that is not
    // a number. No book is given either, so status 2 instead of 1 shows that usage is judged
    // first.
    const QStringList casos[] = {
        {},
        {QStringLiteral("apagar")},
        {QStringLiteral("--cor"), QStringLiteral("listar")},
        {QStringLiteral("mostrar"), QStringLiteral("sete")},
    };
    for (const QStringList& argumentos : casos) {
        SCOPED_TRACE(argumentos.join(u' ').toStdString());
        const SaidaPrograma resultado = Executar(argumentos);
        EXPECT_EQ(resultado.status, 2);
        EXPECT_EQ(resultado.saida, "");
        // The reason comes from the same parser called in this process, so what is checked is that
        // the program passes it on, followed by a blank line and the usage.
        EXPECT_EQ(resultado.erros,
                  Utf8(LerArgumentosCli(argumentos).erroUso + QStringLiteral("\n\n") + TextoUso()));
    }
}

TEST_F(ExecutavelCliTest, HelpAndVersionGoToStandardOutput) {
    SaidaPrograma resultado = Executar({QStringLiteral("--help")});
    EXPECT_EQ(resultado.status, 0);
    EXPECT_EQ(resultado.saida, Utf8(TextoUso()));
    EXPECT_EQ(resultado.erros, "");

    resultado = Executar({QStringLiteral("--version")});
    EXPECT_EQ(resultado.status, 0);
    // regex_match must cover the whole output, so the version stands alone on one line and needs
    // at least two numbers joined by a point.
    EXPECT_TRUE(std::regex_match(resultado.saida, std::regex("panelora-cli [0-9]+(\\.[0-9]+)+\n")))
        << resultado.saida;
    EXPECT_EQ(resultado.erros, "");
}

TEST_F(ExecutavelCliTest, PastaOptionOverridesTheEnvironmentWhichOverridesTheUserFolder) {
    LivroExemplo daVariavel;
    daVariavel.Gravar(QStringLiteral("Da variável"));
    LivroExemplo daOpcao;
    daOpcao.Gravar(QStringLiteral("Da opção"));

    // Neither: the per-user data folder, the same the window uses, and no book made there.
    SaidaPrograma resultado = Executar({QStringLiteral("listar")});
    EXPECT_EQ(resultado.status, 1);
    EXPECT_EQ(resultado.erros,
              Utf8(QStringLiteral("Livro de receitas não encontrado: ") + dadosUsuario.path() +
                   QStringLiteral("/Panelora/Panelora/dadosr.lst\n")));

    ambiente.insert(QStringLiteral("PANELORA_PASTA"), daVariavel.pasta.Caminho());
    resultado = Executar({QStringLiteral("listar")});
    EXPECT_EQ(resultado.status, 0);
    // The row's number is not compared; the name alone tells which of the two books was read.
    EXPECT_TRUE(resultado.saida.ends_with("\tDa variável\t\t\n")) << resultado.saida;

    // PANELORA_PASTA is still set to the other folder here, so this run shows the option winning
    // over it.
    resultado = ExecutarEm(daOpcao, {QStringLiteral("listar")});
    EXPECT_EQ(resultado.status, 0);
    EXPECT_TRUE(resultado.saida.ends_with("\tDa opção\t\t\n")) << resultado.saida;
}

}  // namespace
}  // namespace panelora
