/*
 * Checks how recipes are turned into a package, first as the text of one block and then as a whole
 * packed file made from a test book. The block tests call the writer directly and compare its
 * Windows-1252 bytes or decoded text. The package tests save recipes in the fixture's book, run
 * GerarPacote and look at the file, the order of the recipes and which ones the type filter lets
 * in. One test builds the same package a second, plainer way and asks for identical bytes.
 */
#include "PacoteTeste.h"
#include "backup/FluxoZlib.h"
#include "exchange/Base64Class.h"
#include "exchange/ExportacaoPacote.h"
#include "exchange/LeituraPacote.h"
#include "livro/ArquivoFigura.h"
#include "livro/LivroPacotes.h"
#include "support/ContextoTeste.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

// NomesPacote hands its names one by one to a callback, so they are gathered into a list that can
// be compared, order included.
QStringList NomesEm(const NomesPacote& nomes) {
    QStringList lidos;
    nomes([&](const QString& nome) { lidos << nome; });
    return lidos;
}

// The package as recipes read one by one and a text file packed whole make it.
QByteArray PacoteLidoUmAUm(LivroReceitas& livro, const QString& pastaTrabalho) {
    // Taking the ids from ReceitasPorNome fixes the order of the blocks: the comparison of bytes
    // holds only if GerarPacote writes its recipes in the same name order.
    std::vector<qint64> ids;
    for (const ReceitaOrdenada& receita : ReceitasPorNome(livro)) ids.push_back(receita.id);
    QByteArray texto = CodificarWindows1252(AssinaturaPacote() + QStringLiteral("\r\n"));
    LerReceitas(livro, ids, [&](const Receita& receita) {
        // Stays empty for a recipe without a picture, and the writer is then given no Base64 at
        // all.
        QByteArray figura;
        if (!receita.figura.isEmpty())
            figura = Base64Class::CodificarBytes(BytesArquivo(livro.CaminhoFigura(receita.figura)));
        EscreverReceitaPacote(texto, receita, figura);
    });
    const QString arquivoTexto = pastaTrabalho + QStringLiteral("texto.pnl");
    const QString pacote = pastaTrabalho + QStringLiteral("inteiro.pn$");
    GravarBytes(arquivoTexto, texto);
    qint32 codigo = 0;
    EXPECT_TRUE(CompactarArquivo(arquivoTexto, pacote, 9, codigo, true));
    return BytesArquivo(pacote);
}

// One change to a plain recipe and the text it must produce. A captureless lambda converts to the
// function pointer, so preencher cannot depend on anything outside the recipe it is given.
struct CasoEscape {
    const char* descricao;
    void (*preencher)(Receita&);
    const char16_t* linha;  // expected in the block
};

// In the values a comma turns into \VG/ and a line end into </BR\>, because raw commas and line
// ends separate fields when a package is read. Numbers follow the same path: 1.5 is written with a
// decimal comma and so ends up as 1\VG/5, while 250 has no decimals and stays as it is.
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
         // The expected text also fixes the shape of the list: an <ITEM> gets no closing tag, and
         // </INGREDIENTES> follows straight after the unit.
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
        // Built anew for each case, so a field changed by one case cannot show up in the next.
        Receita receita = ReceitaTeste(QStringLiteral("X"), {QStringLiteral("sal")});
        caso.preencher(receita);
        QByteArray bloco;
        EscreverReceitaPacote(bloco, receita, {});
        EXPECT_TRUE(DecodificarWindows1252(bloco).contains(QString::fromUtf16(caso.linha)))
            << DecodificarWindows1252(bloco).toStdString();
    }
}

TEST(EscritaPacote, WritesTheWholeBlockInWindows1252) {
    Receita receita = ReceitaTeste(QStringLiteral("Pão"), {QStringLiteral("farinha")});
    receita.tipo = 1;
    QByteArray bloco;
    // The third argument is text already in Base64 and goes into DADOS_FIGURA unchanged. FIGURA
    // stays empty beside it, since its value comes from the recipe and this one names no picture.
    EscreverReceitaPacote(bloco, receita, "QUJD");
    // \xE3 is the single Windows-1252 byte for ã; the escape ends there because the o after it is
    // not a hex digit. Empty fields still get their pair of tags.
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
    // Saves a recipe with a picture and returns its id. The source file has one fixed name and is
    // written over by each call, so two recipes can be made this way one after the other.
    qint64 ComFigura(const QString& nome) {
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
    // The row goes on naming its picture while the file is gone, which is the case the count of
    // <FIGURA> below relies on.
    QFile::remove(CaminhoFigura(ctx_.pasta.Caminho(), NomeArquivoFigura(sem)));

    // The ids are given out of name order on purpose of the check: the result must be abóbora,
    // Bolo, Zebra. A plain comparison of codes would put the capital B before the small a.
    const EscolhaPacote escolha{std::vector<qint64>{zebra, sem, abobora}, FiltroTipo::Todos};
    const PacoteGerado gerado = GerarPacote(ctx_.livro, escolha, Pacote(), &ctx_.progresso);

    EXPECT_TRUE(gerado.gerado);
    EXPECT_EQ(gerado.receitas, 3);
    EXPECT_EQ(
        NomesEm(NomesDoPacote(ctx_.livro, escolha)),
        (QStringList{QStringLiteral("abóbora"), QStringLiteral("Bolo"), QStringLiteral("Zebra")}));
    EXPECT_EQ(ctx_.progresso.feitos, ctx_.progresso.total) << "the packing's steps all made";
    EXPECT_FALSE(QFileInfo::exists(ctx_.pasta.Caminho() + QStringLiteral("PacoteReceitas.pnl")));
    const QString texto = TextoDoPacote(Pacote());
    ASSERT_TRUE(texto.startsWith(AssinaturaPacote() + QStringLiteral("\r\n<RECEITA>\r\n")));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("</INGREDIENTES>\r\n")));
    EXPECT_EQ(texto.count(QStringLiteral("<RECEITA>")), 3);
    // Zebra has no picture and Bolo's file was removed, so only abóbora brings the tag.
    // <DADOS_FIGURA> does not add to the count, as the search includes the opening bracket.
    EXPECT_EQ(texto.count(QStringLiteral("<FIGURA>")), 1) << "the missing file is left out";
    EXPECT_LT(texto.indexOf(QStringLiteral("abóbora")),
              texto.indexOf(QStringLiteral("<NOME>Bolo")));
    EXPECT_TRUE(texto.contains(QStringLiteral("<FIGURA>") + NomeArquivoFigura(abobora)));
}

// Pictures of bytes that do not pack, so the text spans several blocks of the deflate.
TEST_F(ExportacaoPacote, TheStreamedPackageHasTheBytesOfTheTextPackedWhole) {
    // The folder must exist before the pictures are written into it by hand further down.
    QDir(ctx_.pasta.Caminho()).mkdir(QStringLiteral("Fotos"));
    for (int i = 0; i < 6; ++i) {
        // Names run from nº 5 down to nº 0 while the ids go up, so name order and id order are
        // opposite and a package written by id would not match.
        Receita receita = ReceitaTeste(QStringLiteral("Receita, nº %1").arg(5 - i),
                                       {QStringLiteral("sal"), QStringLiteral("1,5 kg de açúcar")});
        // Gives no type for i = 0 and 3, and 0.5, 1, 2 and 2.5 for the others, so empty, whole and
        // fractional numbers all pass through both ways of writing.
        receita.tipo = i % 3 == 0 ? std::optional<double>() : std::optional<double>(i * 0.5);
        receita.porcoes = 1.25 * i;
        receita.observacao = QStringLiteral("Frio\r\nou quente");
        const qint64 id = Guardar(ctx_.livro, receita);
        if (i % 2 != 0) continue;
        QByteArray figura = FiguraPng(i);
        figura += QByteArray(300 * 1024, Qt::Uninitialized);
        // Only the last 300 KB are overwritten, so the PNG at the front stays intact. Seeding with
        // i gives the same noise on each run.
        QRandomGenerator(static_cast<quint32>(i))
            .fillRange(reinterpret_cast<quint32*>(figura.data() + figura.size() - 300 * 1024),
                       300 * 1024 / 4);
        GravarBytes(PastaFotos(ctx_.pasta.Caminho()) + NomeArquivoFigura(id), figura);
        // The file name is made from the id, known only after saving, so the row is pointed to its
        // picture in a second step.
        ctx_.banco.ExecutarSQL(
            QStringLiteral("Update Receitas set Figura = ? Where id_receitas = ?"),
            {NomeArquivoFigura(id), id});
    }
    ASSERT_TRUE(GerarPacote(ctx_.livro, {}, Pacote()).gerado);
    const QByteArray esperado = PacoteLidoUmAUm(ctx_.livro, ctx_.pasta.Caminho());
    // Guards the test itself: with less than one block of packed data, the comparison would say
    // nothing about the seams between blocks.
    ASSERT_GT(esperado.size(), kTamanhoBlocoDeflacao);
    EXPECT_TRUE(BytesArquivo(Pacote()) == esperado);
}

TEST_F(ExportacaoPacote, TakesRecipesOfTypeBelowTwoAnEmptyTypeCountingAsZero) {
    Receita alta = ReceitaTeste(QStringLiteral("Alta"));
    alta.tipo = 2;
    Receita quase = ReceitaTeste(QStringLiteral("Quase"));
    quase.tipo = 1.9;
    const qint64 idAlta = Guardar(ctx_.livro, alta);
    const qint64 idQuase = Guardar(ctx_.livro, quase);
    const qint64 idSem = Guardar(ctx_.livro, ReceitaTeste(QStringLiteral("Sem")));
    // Writes a real NULL into the column, whatever type ReceitaTeste gives a recipe.
    ctx_.banco.ExecutarSQL(QStringLiteral("Update Receitas set Tipo = NULL Where id_receitas = ?"),
                           {idSem});
    // Walks the package and also checks that ContarPacote, which counts without the callback,
    // agrees with the number of recipes visited.
    const auto ids = [this](const EscolhaPacote& escolha) {
        std::vector<qint64> lidos;
        PercorrerPacote(ctx_.livro, escolha, [&](const Receita& r) { lidos.push_back(*r.id); });
        EXPECT_EQ(ContarPacote(ctx_.livro, escolha), static_cast<qint64>(lidos.size()));
        return lidos;
    };
    // 1.9 is below 2 and NULL counts as 0, so both are taken; the type of exactly 2 is not.
    EXPECT_EQ(ids({std::nullopt, FiltroTipo::Enviaveis}), (std::vector<qint64>{idQuase, idSem}));
    // The filter also holds for recipes picked by id, so choosing only Alta gives an empty
    // package.
    EXPECT_TRUE(ids({std::vector<qint64>{idAlta}, FiltroTipo::Enviaveis}).empty());
    // An id with no recipe in the book, here 999, is passed over without stopping the walk.
    EXPECT_EQ(ids({std::vector<qint64>{idAlta, 999}, FiltroTipo::Todos}),
              std::vector<qint64>{idAlta});
}

}  // namespace
}  // namespace panelora
