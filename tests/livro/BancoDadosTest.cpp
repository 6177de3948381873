/*
 * Tests the database layer from single statements up to the fatal error box, on a real SQLite book
 * in a temporary folder. Statements go in through ExecutarSQL, and rows come back through a
 * Recordset or the row callback of Percorrer. Transacao groups statements until Confirmar or the
 * end of its scope, and ConexaoLote spans several such groups. Neither is passed to the calls:
 * they act on the BancoDados they were built with, so their scopes decide what a statement belongs
 * to. Failures arrive as ErroBanco.
 */
#include "core/MostrarErro.h"
#include "livro/BancoDados.h"
#include "livro/ErroBanco.h"
#include "support/DialogosRoteirizados.h"
#include "support/PastaTeste.h"

#include <QFile>

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace panelora {
namespace {

class BancoDadosTest : public ::testing::Test {
  protected:
    // Stores a recipe with fixed values and gives its id. CDATE is not an SQLite built-in, so the
    // insert works only if the database layer provides it.
    int InserirReceita(const QString& nome) {
        Transacao transacao(banco);
        banco.ExecutarSQL(
            QStringLiteral("Insert Into Receitas (Nome, Data, Modo, Porcoes, Calorias) "
                           "Values (?, CDATE(?), 'mexa', 0, 0)"),
            {nome, QStringLiteral("2026-12-18")});
        // Read before Confirmar, while the transaction that made the insert is still open.
        const int id = static_cast<int>(transacao.UltimoIdInserido());
        transacao.Confirmar();
        return id;
    }

    // Must come before banco, which is built from its path. Members are destroyed in reverse
    // order, so banco goes before the folder is removed.
    teste::PastaTeste pasta;
    BancoDados banco{pasta.CaminhoBanco()};
};

TEST_F(BancoDadosTest, NewBookHasExactlyTheTwoTablesAndTheIngredientIndex) {
    // Names starting with sqlite belong to the engine and are left out. The full-text table
    // IndiceTexto is not expected in a plain new book.
    Recordset rs = banco.AbrirRecordset(QStringLiteral(
        "Select type, name From sqlite_master Where name Not Like 'sqlite%' Order By name"));
    QStringList objetos;
    for (; !rs.Eof(); rs.MoveNext())
        objetos << rs.Campo(QStringLiteral("type")).toString() + u' ' +
                       rs.Campo(QStringLiteral("name")).toString();
    EXPECT_EQ(objetos, (QStringList{QStringLiteral("table Ingredientes"),
                                    QStringLiteral("index Ingredientes_id_receitas"),
                                    QStringLiteral("table Receitas")}));

    // cid is the position of a column, so the joined text fixes the order as well as the names. A
    // new column must be added here and to the count of 13 in FailuresCarryTheEngineNumberAndText.
    rs = banco.AbrirRecordset(
        QStringLiteral("Select name From pragma_table_info('Receitas') Order By cid"));
    QStringList colunas;
    for (; !rs.Eof(); rs.MoveNext()) colunas << rs.Campo(0).toString();
    EXPECT_EQ(colunas.join(u','),
              QStringLiteral("id_receitas,Nome,Data,Classificacao,Modo,Tipo,Origem,"
                             "Porcoes,Preparo,Tipo_Calorias,Calorias,Observacao,Figura"));
}

TEST_F(BancoDadosTest, ValuesStoredAsParametersComeBackUnchanged) {
    // The second name would end the statement and drop the table if it were pasted into the SQL.
    // The final count of 2 shows that the table and both rows survived.
    for (const QString& nome :
         {QStringLiteral("Pudim da Vó D'Ávila"), QStringLiteral("'); DROP TABLE Receitas; --")}) {
        const int id = InserirReceita(nome);
        Recordset rs = banco.AbrirRecordset(
            QStringLiteral("Select * from Receitas Where id_receitas = ?"), {id});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_EQ(rs.Campo(QStringLiteral("Nome")).toString(), nome);
        EXPECT_EQ(rs.Campo(QStringLiteral("Data")).toString(), QStringLiteral("2026-12-18"));
        EXPECT_EQ(rs.Campo(QStringLiteral("tipo")).toInt(), 0)
            << "the default, found ignoring case";
    }
    EXPECT_EQ(banco.AbrirRecordset(QStringLiteral("Select * from Receitas")).RecordCount(), 2);
}

TEST_F(BancoDadosTest, CommaNumbersAreStoredAsNumbers) {
    banco.ExecutarSQL(QStringLiteral("Insert Into Receitas (Nome, Data, Modo, Porcoes, Calorias) "
                                     "Values ('a', '2026-01-01', 'm', ?, ?)"),
                      {1.5, QStringLiteral("250")});
    Recordset rs = banco.AbrirRecordset(
        QStringLiteral("Select typeof(Porcoes), typeof(Calorias), Porcoes From Receitas"));
    EXPECT_EQ(rs.Campo(0).toString(), QStringLiteral("real"));
    EXPECT_EQ(rs.Campo(1).toString(), QStringLiteral("integer"));
    EXPECT_DOUBLE_EQ(rs.Campo(2).toDouble(), 1.5);
}

TEST_F(BancoDadosTest, NullStaysDistinctFromEmptyUntilValorSemNulo) {
    const int id = InserirReceita(QStringLiteral("Sem figura"));
    Recordset rs = banco.AbrirRecordset(
        QStringLiteral("Select Figura, Nome From Receitas Where id_receitas = ?"), {id});
    EXPECT_TRUE(rs.Campo(QStringLiteral("Figura")).isNull());
    // A null QVariant also turns into an empty string, so this line cannot tell the two apart; the
    // isNull check after it does.
    EXPECT_EQ(ValorSemNulo(rs.Campo(QStringLiteral("Figura"))).toString(), QString());
    EXPECT_FALSE(ValorSemNulo(rs.Campo(QStringLiteral("Figura"))).isNull());
    EXPECT_EQ(ValorSemNulo(rs.Campo(QStringLiteral("Nome"))), rs.Campo(QStringLiteral("Nome")));
}

TEST_F(BancoDadosTest, ExecutarSqlCountsChangedRowsAndZeroIsNoError) {
    EXPECT_EQ(banco.ExecutarSQL(QStringLiteral("Delete from Receitas Where id_receitas = 42")), 0);
    InserirReceita(QStringLiteral("a"));
    InserirReceita(QStringLiteral("b"));
    // The answer covers this statement alone: 2 updated rows, not 4 with the two inserts before
    // it.
    EXPECT_EQ(banco.ExecutarSQL(QStringLiteral("Update Receitas Set Preparo = '1h'")), 2);
}

// SQLite by itself folds only ASCII letters, so çÁ matching Çá depends on what the database layer
// adds. Accents still count: "_a" finds only "ca", and "_Á" finds only "Çá".
TEST_F(BancoDadosTest, TextComparesIgnoringCaseOfAccentedLetters) {
    InserirReceita(QStringLiteral("Çá"));
    InserirReceita(QStringLiteral("PÃO DE QUEIJO"));
    InserirReceita(QStringLiteral("ca"));
    const struct {
        const char16_t* sql;
        QVariant valor;
        int achados;
    } casos[] = {
        {u"Select * From Receitas Where Nome = ?", QStringLiteral("çÁ"), 1},
        {u"Select * From Receitas Where Nome Like ?", QStringLiteral("pão%"), 1},
        {u"Select * From Receitas Where Nome Like ?", QStringLiteral("%Ç%"), 1},
        {u"Select * From Receitas Where Nome Like ?", QStringLiteral("_a"), 1},
        {u"Select * From Receitas Where Nome Like ?", QStringLiteral("_Á"), 1},
        {u"Select * From Receitas Where UCASE(Nome) = ?", QStringLiteral("ÇÁ"), 1},
        {u"Select * From Receitas Where Nome Like ? Escape '\\'", QStringLiteral("\\%"), 0},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(banco.AbrirRecordset(QString::fromUtf16(caso.sql), {caso.valor}).RecordCount(),
                  caso.achados)
            << QString::fromUtf16(caso.sql).toStdString() << " "
            << caso.valor.toString().toStdString();
    }
}

TEST_F(BancoDadosTest, PercorrerHandsEachRowAsUtf8TextWhileTheBookIsBusy) {
    InserirReceita(QStringLiteral("Pão de Açúcar"));
    InserirReceita(QStringLiteral("Bolo"));
    std::vector<bool> avisos;
    // A second BancoDados on the same file, so avisos gathers only the notices of this reading and
    // not those of the inserts above.
    BancoDados avisado(pasta.CaminhoBanco(), [&](bool ocupado) { avisos.push_back(ocupado); });
    std::vector<std::vector<std::string>> linhas;
    std::vector<bool> avisosNaLeitura;
    const qint64 lidas = avisado.Percorrer(
        QStringLiteral("Select Nome, Figura, Porcoes + 1.5 from Receitas Where Nome <> ? "
                       "Order By id_receitas"),
        {QStringLiteral("Torta")}, [&](LinhaUtf8 linha) {
            // Copied into strings of its own, so the comparison after the reading does not depend
            // on how long the row's text lasts. The third column is 0 + 1.5, since InserirReceita
            // stores 0 in Porcoes.
            linhas.emplace_back(linha.begin(), linha.end());
            // Overwritten at each row, so it ends as the notices known at the last one. It must
            // still be {true} there: the closing false may come only after the final row.
            avisosNaLeitura = avisos;
        });
    EXPECT_EQ(lidas, 2);
    EXPECT_EQ(linhas, (std::vector<std::vector<std::string>>{{"Pão de Açúcar", "", "1.5"},
                                                             {"Bolo", "", "1.5"}}))
        << "NULL reads as empty, a number as its text";
    EXPECT_EQ(avisosNaLeitura, std::vector<bool>{true}) << "the hourglass shows while rows come";
    EXPECT_EQ(avisos, (std::vector<bool>{true, false}));
    EXPECT_THROW(banco.Percorrer(QStringLiteral("Select x from Tabela_Que_Nao_Existe"), {},
                                 [](LinhaUtf8) {}),
                 ErroBanco);
}

TEST_F(BancoDadosTest, TransactionWithoutConfirmationLeavesNothingBehind) {
    {
        Transacao transacao(banco);
        banco.ExecutarSQL(
            QStringLiteral("Insert Into Receitas (Nome, Data, Modo, Porcoes, Calorias) "
                           "Values ('meia', '2026-01-01', 'm', 0, 0)"));
        // The reading goes through banco as usual and still finds the unconfirmed row, so calls on
        // banco join the open transaction.
        EXPECT_EQ(banco.AbrirRecordset(QStringLiteral("Select * From Receitas")).RecordCount(), 1)
            << "the scope sees its own writes";
    }
    EXPECT_EQ(banco.AbrirRecordset(QStringLiteral("Select * From Receitas")).RecordCount(), 0);
    // SQLite refuses a BEGIN inside an open transaction, so starting another one shows that the
    // abandoned one was ended.
    EXPECT_NO_THROW(Transacao{banco}) << "nothing left open";
}

TEST_F(BancoDadosTest, ATransactionRunsTheSameStatementAgainWithFreshValues) {
    const QString inserir = QStringLiteral(
        "Insert Into Receitas (Nome, Data, Modo, Porcoes, Calorias, Origem) "
        "Values (?, '2026-12-18', 'mexa', 0, 0, ?)");
    const QString nomes = QStringLiteral("Select Nome From Receitas Order By Nome");
    {
        Transacao transacao(banco);
        banco.ExecutarSQL(inserir, {QStringLiteral("Bolo"), QStringLiteral("Minas")});
        banco.ExecutarSQL(inserir, {QStringLiteral("Pudim"), QVariant()});
        // The refused insert undoes only itself: Bolo and Pudim stay, and Torta goes into the same
        // transaction. Torta's Origem must then be NULL, not the "Bahia" given to the failed run.
        EXPECT_THROW(banco.ExecutarSQL(inserir, {QVariant(), QStringLiteral("Bahia")}), ErroBanco)
            << "a NULL name is refused";
        banco.ExecutarSQL(inserir, {QStringLiteral("Torta"), QVariant()});
        // The same query read while it is being read: each reading stands alone.
        QStringList pares;
        banco.Percorrer(nomes, {}, [&](LinhaUtf8 externa) {
            banco.Percorrer(nomes, {}, [&](LinhaUtf8 interna) {
                pares << QString::fromUtf8(externa[0]) + u'/' + QString::fromUtf8(interna[0]);
            });
        });
        // Three names read inside three names give 3 x 3 = 9 pairs. If both readings shared one
        // running statement, the inner one would disturb the outer and the count would differ.
        EXPECT_EQ(pares.size(), 9);
        EXPECT_EQ(pares.last(), QStringLiteral("Torta/Torta"));
        transacao.Confirmar();
    }
    Recordset rs =
        banco.AbrirRecordset(QStringLiteral("Select Nome, Origem From Receitas Order By Nome"));
    QStringList linhas;
    for (; !rs.Eof(); rs.MoveNext())
        linhas << rs.Campo(0).toString() + u' ' +
                      (rs.Campo(1).isNull() ? QStringLiteral("NULL") : rs.Campo(1).toString());
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("Bolo Minas"), QStringLiteral("Pudim NULL"),
                                   QStringLiteral("Torta NULL")}))
        << "each run binds its own values";
}

TEST_F(BancoDadosTest, ABatchConnectionServesEveryCallAndFollowsAReplacedBook) {
    const QString nomes = QStringLiteral("Select Nome From Receitas Order By Nome");
    // Takes the book as a parameter so that the same query can be run through banco and later
    // through a separate BancoDados.
    const auto lidos = [&](BancoDados& livro) {
        QStringList lista;
        for (Recordset rs = livro.AbrirRecordset(nomes); !rs.Eof(); rs.MoveNext())
            lista << rs.Campo(0).toString();
        return lista;
    };
    teste::PastaTeste outra;
    {
        const ConexaoLote lote(banco);
        InserirReceita(QStringLiteral("Bolo"));
        {
            // Abandoned inside the batch: its row must vanish while Bolo, confirmed earlier on the
            // same batch, stays.
            Transacao desistida(banco);
            banco.ExecutarSQL(
                QStringLiteral("Insert Into Receitas (Nome, Data, Modo, Porcoes, Calorias) "
                               "Values ('Meia', '2026-01-01', 'm', 0, 0)"));
        }
        EXPECT_EQ(lidos(banco), QStringList{QStringLiteral("Bolo")});
        // A restore renames another book over this one between two transactions.
        ASSERT_EQ(std::rename(QFile::encodeName(outra.CaminhoBanco()).constData(),
                              QFile::encodeName(pasta.CaminhoBanco()).constData()),
                  0);
        // After the rename, a connection still open on the old file would go on using that file.
        // Bolo was in the replaced book and the new one was empty, so reading only Pudim shows
        // that the batch moved to the new file.
        InserirReceita(QStringLiteral("Pudim"));
        EXPECT_EQ(lidos(banco), QStringList{QStringLiteral("Pudim")});
    }
    // Opened by path with no batch in force, this shows that Pudim was written to the file now
    // under that name.
    BancoDados depois(pasta.CaminhoBanco());
    EXPECT_EQ(lidos(depois), QStringList{QStringLiteral("Pudim")});
    EXPECT_NO_THROW(Transacao{banco}) << "nothing left open";
}

TEST_F(BancoDadosTest, FailuresCarryTheEngineNumberAndText) {
    try {
        banco.ExecutarSQL(QStringLiteral("Delete from Tabela_Que_Nao_Existe"));
        FAIL() << "expected ErroBanco";
    } catch (const ErroBanco& erro) {
        // 1 is SQLITE_ERROR, the engine's general code, so the text is what tells this failure
        // apart.
        EXPECT_EQ(erro.numero(), 1);
        EXPECT_TRUE(erro.descricao().contains(QStringLiteral("no such table")));
    }
    EXPECT_THROW(banco.ExecutarSQL(QStringLiteral("Delete from Receitas; Drop Table Receitas")),
                 ErroBanco);
    // The 13 columns show that the Drop Table after the semicolon did not run. The book has no
    // recipes here, so Colunas must work on an empty result.
    EXPECT_EQ(banco.AbrirRecordset(QStringLiteral("Select * From Receitas")).Colunas().size(), 13);
}

TEST_F(BancoDadosTest, VanishedBookShowsTheFatalBoxAndEndsTheProgram) {
    ASSERT_TRUE(QFile::remove(pasta.CaminhoBanco()));
    teste::DialogosRoteirizados dialogos;
    // The end of the program reaches the test as the exception ProgramaEncerrado, which lets the
    // checks below run.
    EXPECT_THROW(
        ExecutarProtegido(dialogos,
                          [&] { banco.AbrirRecordset(QStringLiteral("Select * from Receitas")); }),
        teste::ProgramaEncerrado);
    ASSERT_EQ(dialogos.caixas.size(), 1u);
    EXPECT_EQ(dialogos.caixas[0].titulo, QStringLiteral("Panelora"));
    EXPECT_EQ(dialogos.caixas[0].icone, IconeMensagem::Critico);
    // 14 is SQLITE_CANTOPEN, the engine's answer when the file cannot be opened.
    EXPECT_TRUE(
        dialogos.caixas[0].texto.startsWith(QStringLiteral("Erro no Sistema !\r\nErro nº 14\r\n")))
        << dialogos.caixas[0].texto.toStdString();
    EXPECT_TRUE(dialogos.encerrado);
    // SQLite's plain open creates a missing file, which would put an empty book in place of the
    // lost one and hide the loss.
    EXPECT_FALSE(QFile::exists(pasta.CaminhoBanco())) << "a vanished book is not recreated";
}

}  // namespace
}  // namespace panelora
