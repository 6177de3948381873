/*
 * Checks how recipes are written into a package, from a single field up to the packed file. The
 * first tests call EscreverReceitaPacote() on a recipe in memory and look at the block's bytes.
 * The fixture's tests store recipes in a book, let OrdemPacote() filter and sort their ids, and
 * hand that order to GerarPacote(). The finished file is then unpacked again to check its text.
 */
#include "PacoteTeste.h"
#include "exchange/ExportacaoPacote.h"
#include "exchange/LeituraPacote.h"
#include "livro/ArquivoFigura.h"
#include "support/ContextoTeste.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

// One change to a plain recipe and the text it must produce. preencher is a plain function
// pointer, so the lambdas in the table can't capture anything.
struct CasoEscape {
    const char* descricao;
    void (*preencher)(Receita&);
    // Looked up as a substring, so it may be a part of one line or run over several.
    const char16_t* linha;  // expected in the block
};

// A comma or a line end would close a field when the package is read back, so the writer replaces
// them: a comma by \VG/ and a line end by </BR\>. Numbers take a decimal comma, which is then
// replaced in turn: 1.5 becomes "1,5" and so 1\VG/5, while 250 stays 250.
const CasoEscape kEscapes[] = {
    {"comma in the name", [](Receita& r) { r.nome = QStringLiteral("Bolo, de fubá"); },
     u"<NOME>Bolo\\VG/ de fubá</NOME>"},
    {"method lines", [](Receita& r) { r.modo = QStringLiteral("Misture.\r\nAsse."); },
     u"<MODO>Misture.</BR\\>Asse.</MODO>"},
    {"notes with comma and lines",
     [](Receita& r) { r.observacao = QStringLiteral("Frio, ou\r\nquente"); },
     u"<OBSERVACAO>Frio\\VG/ ou</BR\\>quente</OBSERVACAO>"},
    {"fractional servings", [](Receita& r) { r.porcoes = 1.5; }, u"<PORCOES>1\\VG/5</PORCOES>"},
    {"whole calories", [](Receita& r) { r.calorias = 250; }, u"<CALORIAS>250</CALORIAS>"},
    {"no type", [](Receita& r) { r.tipo.reset(); }, u"<TIPO></TIPO>"},
    {"calorie kind unescaped", [](Receita& r) { r.tipoCalorias = QStringLiteral("P"); },
     u"<TIPO_CALORIAS>P</TIPO_CALORIAS>"},
    {"trimmed origin", [](Receita& r) { r.origem = QStringLiteral("  Minas, BR "); },
     u"<ORIGEM>Minas\\VG/ BR</ORIGEM>"},
    {"ingredient quantity",
     [](Receita& r) {
         // In the expected text <ITEM> is never closed: the lines of the ingredient are followed
         // directly by </INGREDIENTES>.
         r.ingredientes = {NovaLinhaIngrediente(QStringLiteral("1,5"), QStringLiteral("kg"),
                                                QStringLiteral("sal"))};
     },
     u"<ITEM>\r\n<INGREDIENTE>sal</INGREDIENTE>\r\n<QUANTIDADE>1\\VG/5</QUANTIDADE>\r\n"
     u"<UNIDADE>kg</UNIDADE>\r\n</INGREDIENTES>\r\n"},
    {"no ingredients", [](Receita& r) { r.ingredientes.clear(); },
     u"</OBSERVACAO>\r\n<INGREDIENTES>\r\n</INGREDIENTES>\r\n"},
};

TEST(EscritaPacote, EscapesEachFieldAsItsRuleSays) {
    for (const CasoEscape& caso : kEscapes) {
        SCOPED_TRACE(caso.descricao);
        Receita receita = ReceitaTeste(QStringLiteral("X"), {QStringLiteral("sal")});
        caso.preencher(receita);
        QByteArray bloco;
        // The empty last argument stands for a recipe without picture data.
        EscreverReceitaPacote(bloco, receita, {});
        EXPECT_TRUE(DecodificarWindows1252(bloco).contains(QString::fromUtf16(caso.linha)))
            << DecodificarWindows1252(bloco).toStdString();
    }
}

TEST(EscritaPacote, WritesTheWholeBlockInWindows1252) {
    Receita receita = ReceitaTeste(QStringLiteral("Pão"), {QStringLiteral("farinha")});
    receita.tipo = 1;
    QByteArray bloco;
    EscreverReceitaPacote(bloco, receita, "QUJD");
    // Fixes the order of the tags and that fields without a value are still written, as empty
    // pairs. The picture data goes in just as given, and "ã" is the single byte E3.
    const QByteArray esperado =
        "<RECEITA>\r\n<NOME>P\xE3o</NOME>\r\n<CLASSIFICACAO></CLASSIFICACAO>\r\n"
        "<MODO>Misture.</MODO>\r\n<PORCOES></PORCOES>\r\n<PREPARO></PREPARO>\r\n"
        "<TIPO_CALORIAS></TIPO_CALORIAS>\r\n<CALORIAS></CALORIAS>\r\n<TIPO>1</TIPO>\r\n"
        "<ORIGEM></ORIGEM>\r\n<OBSERVACAO></OBSERVACAO>\r\n<FIGURA></FIGURA>\r\n"
        "<DADOS_FIGURA>QUJD</DADOS_FIGURA>\r\n<INGREDIENTES>\r\n<ITEM>\r\n"
        "<INGREDIENTE>farinha</INGREDIENTE>\r\n<QUANTIDADE></QUANTIDADE>\r\n"
        "<UNIDADE></UNIDADE>\r\n</INGREDIENTES>\r\n";
    EXPECT_EQ(bloco, esperado);
}

class ExportacaoPacote : public ::testing::Test {
  protected:
    QString Pacote() const { return ctx_.pasta.Caminho() + QString::fromUtf16(kNomePacote); }
    qint64 ComFigura(const QString& nome) {
        // The same file is written anew on each call. That does not disturb recipes stored
        // earlier, as the book keeps its pictures in files of its own.
        const QString png = ctx_.pasta.Caminho() + QStringLiteral("origem.png");
        GravarBytes(png, FiguraPng());
        return Guardar(ctx_.livro, ReceitaTeste(nome, {QStringLiteral("sal")}),
                       EstadoFigura::Arquivo(png));
    }
    ContextoTeste ctx_;
};

TEST_F(ExportacaoPacote, ListsRecipesByNameWithTheirPicturesAndLeavesOnlyThePackage) {
    const qint64 zebra = Guardar(ctx_.livro, ReceitaTeste(QStringLiteral("Zebra")));
    const qint64 abobora = ComFigura(QStringLiteral("abóbora"));
    const qint64 sem = ComFigura(QStringLiteral("Bolo"));
    // The recipe still names its picture but the file is gone; it must be exported all the same,
    // without one.
    QFile::remove(CaminhoFigura(ctx_.pasta.Caminho(), NomeArquivoFigura(sem)));

    const std::vector<qint64> ordem =
        OrdemPacote(ctx_.livro, std::vector<qint64>{zebra, sem, abobora}, FiltroTipo::Todos);
    // Ids are given as Zebra, Bolo, abóbora and come back by name. Sorted by character code, the
    // lower-case "abóbora" would come last.
    ASSERT_EQ(ordem, (std::vector<qint64>{abobora, sem, zebra}));
    const PacoteGerado gerado = GerarPacote(ctx_.livro, ordem, Pacote(), &ctx_.progresso);

    EXPECT_TRUE(gerado.gerado);
    EXPECT_EQ(gerado.listaReceitas, QStringLiteral("<LI>abóbora<LI>Bolo<LI>Zebra"));
    EXPECT_EQ(ctx_.progresso.feitos, ctx_.progresso.total) << "the packing's steps all made";
    // The plain text is only a step on the way to the packed file and must not stay in the folder.
    EXPECT_FALSE(QFileInfo::exists(ctx_.pasta.Caminho() + QStringLiteral("PacoteReceitas.pnl")));
    const QString texto = TextoDoPacote(Pacote());
    ASSERT_TRUE(texto.startsWith(AssinaturaPacote() + QStringLiteral("\r\n<RECEITA>\r\n")));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("</INGREDIENTES>\r\n")));
    EXPECT_EQ(texto.count(QStringLiteral("<RECEITA>")), 3);
    // A recipe exported without a picture has no <FIGURA> tag at all here, so of the three recipes
    // just abóbora counts.
    EXPECT_EQ(texto.count(QStringLiteral("<FIGURA>")), 1) << "the missing file is left out";
    EXPECT_LT(texto.indexOf(QStringLiteral("abóbora")),
              texto.indexOf(QStringLiteral("<NOME>Bolo")));
    EXPECT_TRUE(texto.contains(QStringLiteral("<FIGURA>") + NomeArquivoFigura(abobora)));
}

TEST_F(ExportacaoPacote, TakesRecipesOfTypeBelowTwoAnEmptyTypeCountingAsZero) {
    Receita alta = ReceitaTeste(QStringLiteral("Alta"));
    alta.tipo = 2;
    Receita quase = ReceitaTeste(QStringLiteral("Quase"));
    // Just under the limit, so a type rounded to 2 would wrongly drop the recipe.
    quase.tipo = 1.9;
    const qint64 idAlta = Guardar(ctx_.livro, alta);
    const qint64 idQuase = Guardar(ctx_.livro, quase);
    const qint64 idSem = Guardar(ctx_.livro, ReceitaTeste(QStringLiteral("Sem")));
    // Puts a real NULL into the column, whatever Guardar() stored for the type.
    ctx_.banco.ExecutarSQL(QStringLiteral("Update Receitas set Tipo = NULL Where id_receitas = ?"),
                           {idSem});
    EXPECT_EQ(OrdemPacote(ctx_.livro, std::nullopt, FiltroTipo::Enviaveis),
              (std::vector<qint64>{idQuase, idSem}));
    // Naming a recipe explicitly does not get it past the type filter.
    EXPECT_TRUE(
        OrdemPacote(ctx_.livro, std::vector<qint64>{idAlta}, FiltroTipo::Enviaveis).empty());
    EXPECT_EQ(OrdemPacote(ctx_.livro, std::vector<qint64>{idAlta, 999}, FiltroTipo::Todos),
              std::vector<qint64>{idAlta});
}

}  // namespace
}  // namespace panelora
