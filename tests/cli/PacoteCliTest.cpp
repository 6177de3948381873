/*
 * Checks carrying recipes from one book to another in a package file, at three depths: the
 * argument reader alone, the built program run as a child process, and ComandoImportar called
 * directly with a pretended terminal. The fixture holds two separate books: recipes stored in
 * origem_ are exported to the single path Pacote() gives, inside the folder of destino_, and
 * imported from there. A later export or hand-written package takes the place of the earlier one
 * at that path, so the order of steps decides what an import reads.
 */
#include "cli/ArgumentosCli.h"
#include "cli/ComandosCli.h"
#include "cli/ComandosPacote.h"
#include "exchange/ExportacaoPacote.h"
#include "exchange/PacoteTeste.h"
#include "support/ArquivosTeste.h"
#include "support/ContextoTeste.h"
#include "support/LivroTeste.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

TEST(ArgumentosPacote, ReadsThePackageCommandsAndRefusesWhatTheyDoNotTake) {
    const ArgumentosCli todas =
        LerArgumentosCli({QStringLiteral("exportar"), QStringLiteral("p.pn$")});
    EXPECT_EQ(todas.comando, ComandoCli::Exportar);
    EXPECT_EQ(todas.arquivo, QStringLiteral("p.pn$"));
    EXPECT_FALSE(todas.ids);
    EXPECT_EQ(LerArgumentosCli({QStringLiteral("exportar"), QStringLiteral("p"),
                                QStringLiteral("3"), QStringLiteral("12")})
                  .ids,
              (std::vector<qint64>{3, 12}));
    // Unset is a third state beside yes and no: it leaves the duplicates to be asked about, or to
    // the default where there is no terminal.
    EXPECT_EQ(LerArgumentosCli({QStringLiteral("importar"), QStringLiteral("p")}).duplicadas,
              std::nullopt);
    EXPECT_EQ(LerArgumentosCli({QStringLiteral("importar"), QStringLiteral("p"),
                                QStringLiteral("--duplicadas"), QStringLiteral("nao")})
                  .duplicadas,
              false);
    EXPECT_EQ(LerArgumentosCli({QStringLiteral("importar"), QStringLiteral("p"),
                                QStringLiteral("--duplicadas=sim")})
                  .duplicadas,
              true);
    // In turn: no file for either command, a negative id after a good one, an id with a leading
    // space, a word other than sim or nao, and one argument too many. A single bad id spoils the
    // whole command.
    for (const QStringList& errado :
         {QStringList{QStringLiteral("exportar")}, QStringList{QStringLiteral("importar")},
          QStringList{QStringLiteral("exportar"), QStringLiteral("p"), QStringLiteral("1"),
                      QStringLiteral("-2")},
          QStringList{QStringLiteral("exportar"), QStringLiteral("p"), QStringLiteral(" 1")},
          QStringList{QStringLiteral("importar"), QStringLiteral("p"),
                      QStringLiteral("--duplicadas"), QStringLiteral("talvez")},
          QStringList{QStringLiteral("importar"), QStringLiteral("p"), QStringLiteral("a-mais")}})
        EXPECT_FALSE(LerArgumentosCli(errado).erroUso.isEmpty()) << errado.join(u' ').toStdString();
}

class PacoteCli : public ::testing::Test {
  protected:
    struct Resultado {
        int status;
        QString saida, erros;
    };
    // Runs the program to its end on the folder of `livro`. The wait has no time limit, and the
    // exit code and both streams are read only after it.
    Resultado Executar(const ContextoTeste& livro, const QStringList& argumentos) {
        QProcess processo;
        processo.start(QStringLiteral(PANELORA_CLI),
                       QStringList{QStringLiteral("--pasta"), livro.pasta.Caminho()} + argumentos);
        processo.closeWriteChannel();  // no terminal: questions take their default
        processo.waitForFinished(-1);
        return {processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()),
                QString::fromUtf8(processo.readAllStandardError())};
    }
    // In id order, the order of storing, so recipes the book already had come before those an
    // import added.
    QStringList Nomes(ContextoTeste& livro) {
        QStringList nomes;
        for (Recordset rs = livro.banco.AbrirRecordset(
                 QStringLiteral("Select Nome from Receitas Order By id_receitas"));
             !rs.Eof(); rs.MoveNext())
            nomes << rs.Campo(0).toString();
        return nomes;
    }
    QString Pacote() const { return destino_.pasta.Caminho() + QStringLiteral("envio.pn$"); }

    ContextoTeste origem_;
    ContextoTeste destino_;
};

TEST_F(PacoteCli, ExportsWhatTheButtonWouldAndImportsItElsewhere) {
    Receita alta = ReceitaTeste(QStringLiteral("Alta"), {QStringLiteral("sal")});
    alta.tipo = 3;
    const qint64 idAlta = Guardar(origem_.livro, alta);
    const qint64 bolo = Guardar(
        origem_.livro, ReceitaTeste(QStringLiteral("Bolo, de fubá"), {QStringLiteral("fubá")}));
    const qint64 pao = Guardar(origem_.livro, ReceitaTeste(QStringLiteral("Pão")));

    const Resultado exportado = Executar(origem_, {QStringLiteral("exportar"), Pacote()});
    ASSERT_EQ(exportado.status, 0) << exportado.erros.toStdString();
    const QString botao = origem_.pasta.Caminho() + QStringLiteral("botao.pn$");
    // The button's choice is spelt out by hand, without idAlta. Equal bytes below then prove the
    // same recipes in the same order, not just the same number.
    ASSERT_TRUE(GerarPacote(origem_.livro, {std::vector<qint64>{bolo, pao}}, botao).gerado);
    EXPECT_EQ(teste::BytesArquivo(Pacote()), teste::BytesArquivo(botao))
        << "type 3 is left out, as the button leaves it";

    Guardar(destino_.livro, ReceitaTeste(QStringLiteral("PÃO")));
    const Resultado importado = Executar(destino_, {QStringLiteral("importar"), Pacote()});
    EXPECT_EQ(importado.status, 0) << importado.erros.toStdString();
    EXPECT_TRUE(importado.saida.startsWith(
        QStringLiteral("Importação de Pacote do Panelora 2005 Realizada com Sucesso!\n")));
    EXPECT_EQ(Nomes(destino_), (QStringList{QStringLiteral("PÃO"), QStringLiteral("Bolo, de fubá"),
                                            QStringLiteral("Pão")}))
        << "without a terminal the duplicate takes the default, Yes";

    // An id given outright overrides the type rule: Alta goes out although the export of the whole
    // book left it behind.
    ASSERT_EQ(
        Executar(origem_, {QStringLiteral("exportar"), Pacote(), QString::number(idAlta)}).status,
        0);
    // nao turns away only names the book already has, so Alta, new to it, is still stored.
    EXPECT_EQ(Executar(destino_, {QStringLiteral("importar"), Pacote(),
                                  QStringLiteral("--duplicadas"), QStringLiteral("nao")})
                  .status,
              0);
    EXPECT_EQ(Nomes(destino_).count(QStringLiteral("Alta")), 1);
}

TEST_F(PacoteCli, ABadPackageFailsWithItsTextAndLeavesTheBook) {
    Guardar(destino_.livro, ReceitaTeste(QStringLiteral("Pão")));
    QFile arquivo(Pacote());
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("isto não é um pacote");
    arquivo.close();
    const Resultado resultado = Executar(destino_, {QStringLiteral("importar"), Pacote()});
    EXPECT_EQ(resultado.status, kSaidaFalha);
    EXPECT_EQ(resultado.erros,
              QStringLiteral("Pacote do Panelora 2005 Corrompido! Impossível Continuar!\n"));
    EXPECT_EQ(Nomes(destino_), QStringList{QStringLiteral("Pão")});
    EXPECT_EQ(
        Executar(destino_, {QStringLiteral("exportar"), Pacote(), QStringLiteral("99")}).status,
        kSaidaFalha);
}

// Whether `processo` has the book open: a copy waiting for its write lock holds it so.
bool ComLivroAberto(const QProcess& processo, const QString& banco) {
    // Linux lists a process's open files here as links to their real paths, so `banco` must be
    // canonical to match. A process already gone has no such folder: the list is empty and the
    // answer false.
    const QString fds = QStringLiteral("/proc/%1/fd").arg(processo.processId());
    for (const QFileInfo& fd :
         QDir(fds).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget() == banco) return true;
    return false;
}

// If both copies looked for duplicates before either had written, each would store all 40 and the
// book would end with 80. The write lock held from outside lines them up for just that race.
TEST_F(PacoteCli, TwoImportsAtOnceWithoutDuplicatesGiveWhatOneAfterTheOtherGives) {
    std::vector<qint64> ids;
    ids.reserve(40);
    for (int i = 0; i < 40; ++i)
        ids.push_back(Guardar(origem_.livro, ReceitaTeste(QStringLiteral("Receita %1").arg(i))));
    ASSERT_TRUE(GerarPacote(origem_.livro, {ids}, Pacote()).gerado);
    const QString banco = QFileInfo(destino_.pasta.CaminhoBanco()).canonicalFilePath();

    // Both copies are started while the book is locked, so both are under way when it frees.
    sqlite3* trava = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(banco).constData(), &trava), SQLITE_OK);
    // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until a first write
    // and hold neither copy back.
    ASSERT_EQ(sqlite3_exec(trava, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    QProcess copias[2];
    for (QProcess& copia : copias) {
        copia.start(
            QStringLiteral(PANELORA_CLI),
            {QStringLiteral("--pasta"), destino_.pasta.Caminho(), QStringLiteral("importar"),
             Pacote(), QStringLiteral("--duplicadas"), QStringLiteral("nao")});
        ASSERT_TRUE(copia.waitForStarted());
    }
    // Until each has held the book open a while: waiting for the lock, not just opening it.
    for (int seguidas = 0, vezes = 0; seguidas < 10 && vezes < 1000; ++vezes) {
        // Ten good looks in a row, 20 ms apart, make about 200 ms; the cap of 1000 looks ends the
        // wait after some 20 s.
        QThread::msleep(20);
        const bool ambas = ComLivroAberto(copias[0], banco) && ComLivroAberto(copias[1], banco);
        seguidas = ambas ? seguidas + 1 : 0;
    }
    // Nothing was written under the lock, so this only frees it. It must come before the waits
    // below, as the copies cannot write while it is held.
    sqlite3_exec(trava, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(trava);
    for (QProcess& copia : copias) {
        ASSERT_TRUE(copia.waitForFinished(60000));
        EXPECT_EQ(copia.exitCode(), 0) << copia.readAllStandardError().toStdString();
    }
    EXPECT_EQ(Nomes(destino_).size(), 40);
}

TEST_F(PacoteCli, NamelessRecipesAreCountedAndAnEmptyPackageLeavesTheBookUntouched) {
    // Three blocks, one of them usable: an empty name and one of blanks alone both count as
    // nameless, hence 2 reported and 1 imported.
    GravarPacote(Pacote(), CabecalhoPacote() + BlocoSimples(QStringLiteral("Bolo")) +
                               BlocoSimples(QString()) + BlocoSimples(QStringLiteral("  ")));
    const Resultado comSemNome = Executar(destino_, {QStringLiteral("importar"), Pacote()});
    EXPECT_EQ(comSemNome.status, 0);
    EXPECT_EQ(comSemNome.erros, QStringLiteral("2 receita(s) sem nome não foram importadas.\n"));
    EXPECT_TRUE(comSemNome.saida.contains(QStringLiteral("1 receita(s) importada(s)")));

    const QByteArray antes = BytesArquivo(destino_.pasta.CaminhoBanco());
    GravarPacote(Pacote(), CabecalhoPacote());
    const Resultado vazio = Executar(destino_, {QStringLiteral("importar"), Pacote()});
    EXPECT_EQ(vazio.status, 0);
    // Equal bytes ask more than equal recipes: an import with nothing to store must not write to
    // the database file at all.
    EXPECT_EQ(BytesArquivo(destino_.pasta.CaminhoBanco()), antes);
    EXPECT_EQ(Nomes(destino_), QStringList{QStringLiteral("Bolo")});
}

// Called in process, since a child started through QProcess has no terminal; `true` says there is
// one, and the unset option lets the command ask.
TEST_F(PacoteCli, OnATerminalEachDuplicateIsAskedAndAnEmptyAnswerIsYes) {
    Guardar(destino_.livro, ReceitaTeste(QStringLiteral("Um")));
    Guardar(destino_.livro, ReceitaTeste(QStringLiteral("Dois")));
    const qint64 um = Guardar(origem_.livro, ReceitaTeste(QStringLiteral("um")));
    const qint64 dois = Guardar(origem_.livro, ReceitaTeste(QStringLiteral("dois")));
    // The package holds dois before um, against their order of storing, and the answers follow the
    // package: n turns dois away, the empty line accepts um. Only um is added, after the book's
    // own two.
    ASSERT_TRUE(GerarPacote(origem_.livro, {std::vector<qint64>{dois, um}}, Pacote()).gerado);
    QString respostas = QStringLiteral("n\n\n"), saida, erros;
    QTextStream entrada(&respostas), fluxoSaida(&saida), fluxoErros(&erros);
    EXPECT_EQ(ComandoImportar(destino_.livro, Pacote(), std::nullopt, entrada, true, fluxoSaida,
                              fluxoErros),
              kSaidaSucesso);
    EXPECT_EQ(erros.count(QStringLiteral("Deseja Cadastrar esta Nova Receita")), 2);
    EXPECT_EQ(Nomes(destino_),
              (QStringList{QStringLiteral("Um"), QStringLiteral("Dois"), QStringLiteral("um")}));
}

}  // namespace
}  // namespace panelora
