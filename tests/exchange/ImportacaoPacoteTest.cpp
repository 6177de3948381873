/*
 * Checks the way back from a package to a book: cutting bytes into fields, reading one recipe
 * block, and importing whole files. The import tests write a package into one context's folder,
 * open it with PacoteAberto, which reports an error state instead of recipes when it refuses the
 * file, and then import the marked rows into a book. Names already in the book go to a callback
 * whose answer decides whether the recipe comes in. Further tests cover long packages, two
 * packages open at once, and damaged or oversized files.
 */
#include "PacoteTeste.h"
#include "exchange/Base64Class.h"
#include "exchange/ExportacaoPacote.h"
#include "exchange/ImportacaoPacote.h"
#include "livro/ArquivoFigura.h"
#include "support/ContextoTeste.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using namespace teste;

TEST(LeituraPacote, ReadsFieldsEndingAtCommasAndLineEnds) {
    // A comma, CR, LF or CR LF ends a field, and each field is given back with a CR LF. Text left
    // at the end is a field too, but a closing separator opens no new one: ",," gives two empty
    // fields, not three. In "a\r\r\nb\n\rc" the first CR ends a, CR LF ends an empty field, LF
    // ends b, the next CR ends another empty field, and c ends with the text. Byte 80 is € in
    // Windows-1252, and 81, which has no character there, comes through as U+0081.
    const struct {
        QByteArray bytes;
        QString campos;
    } casos[] = {
        {"a,b\r\nc\nd", QStringLiteral("a\r\nb\r\nc\r\nd\r\n")},
        {"a\r\n", QStringLiteral("a\r\n")},
        {"a,", QStringLiteral("a\r\n")},
        {",,", QStringLiteral("\r\n\r\n")},
        {"a\rb", QStringLiteral("a\r\nb\r\n")},
        {"a\r\r\nb\n\rc", QStringLiteral("a\r\n\r\nb\r\n\r\nc\r\n")},
        {"\r", QStringLiteral("\r\n")},
        {"", QString()},
        {"\xE7\x80,\x81", QStringLiteral("ç€\r\n\u0081\r\n")},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TextoCampos(caso.bytes), caso.campos) << caso.bytes.toStdString();
}

TEST(LeituraPacote, ReadsAValueAsTheWholeTextWouldGiveIt) {
    EXPECT_EQ(TextoValor("a,b\rc\n\xE7"), QStringLiteral("a\r\nb\r\nc\r\nç"))
        << "a piece inside the text gets no closing line end";

    // Raw commas and the lone CR become line ends, whereas \VG/ comes back as a comma. The two
    // must stay apart: were the escape undone before the fields are split, "Bolo, de fubá" would
    // break into two lines. The quantity stands before the ingredient here, so the item is read by
    // its tags and not by their order.
    const std::optional<Receita> receita = LerReceitaPacote(
        "<NOME>Bolo\\VG/ de fub\xE1</NOME><MODO>Misture,asse\rsirva</MODO>"
        "<INGREDIENTES><ITEM><QUANTIDADE>1\\VG/5</QUANTIDADE><INGREDIENTE>ovo</INGREDIENTE>"
        "</INGREDIENTES>");
    // Stops the test here if the block gave no recipe, since the lines below dereference it.
    ASSERT_TRUE(receita);
    EXPECT_EQ(receita->nome, QStringLiteral("Bolo, de fubá"));
    EXPECT_EQ(receita->modo, QStringLiteral("Misture\r\nasse\r\nsirva"));
    ASSERT_EQ(receita->ingredientes.size(), 1u);
    EXPECT_EQ(receita->ingredientes[0].quantidade, QStringLiteral("1,5"));

    // A comma becomes a line end, which Base64 skips; as a byte it would count as "A".
    const QByteArray figura = FiguraPng();
    QByteArray base64 = Base64Class::CodificarBytes(figura);
    base64.insert(base64.size() / 2, ',');
    EXPECT_EQ(LerFiguraPacote("<FIGURA>F1.img</FIGURA><DADOS_FIGURA>" + base64 + "</DADOS_FIGURA>"),
              figura);
}

TEST(LeituraPacote, TakesTheValueBetweenTheFirstTags) {
    // Asking for TIPO must not stop at <TIPO_CALORIAS>, which comes first and begins with the same
    // letters. MODO appears twice, and the first value wins with its line end kept.
    const QByteArrayView bloco =
        "<TIPO_CALORIAS>P</TIPO_CALORIAS><TIPO>1</TIPO>"
        "<MODO>a\r\nb</MODO><MODO>c</MODO><NOME>x";
    EXPECT_EQ(PegarValorTag(bloco, "TIPO"), "1");
    EXPECT_EQ(PegarValorTag(bloco, "MODO"), "a\r\nb");
    EXPECT_TRUE(PegarValorTag(bloco, "NOME").isEmpty()) << "never closed";
    EXPECT_TRUE(PegarValorTag(bloco, "modo").isEmpty()) << "tags are upper case";
}

// Two separate books: origem_ is the one exported from, and its folder holds the package; destino_
// receives the recipes, and its folder is also the one handed to PacoteAberto.
class ImportacaoPacote : public ::testing::Test {
  protected:
    QString Pacote() const { return origem_.pasta.Caminho() + QString::fromUtf16(kNomePacote); }
    QString Texto() const { return destino_.pasta.Caminho(); }
    // Imports every row; duplicates answered from `respostas`.
    int Importar(const PacoteAberto& pacote, std::deque<bool> respostas = {}) {
        // One mark for each recipe in the package, all set.
        const std::vector<bool> marcadas(static_cast<size_t>(pacote.Quantidade()), true);
        return pacote
            .Importar(
                destino_.livro, marcadas,
                [&](const QString& nome) {
                    perguntas << nome;
                    // An empty queue means yes, so with no answers given all duplicates are
                    // accepted. With {false, true, false} the first three questions use up the
                    // queue and a fourth would get yes.
                    const bool sim = respostas.empty() || respostas.front();
                    if (!respostas.empty()) respostas.pop_front();
                    return sim;
                },
                QDate(2026, 3, 4))
            .importadas;
    }
    // Takes the context as a parameter so that a test with a book of its own can count in that
    // one.
    int Receitas(ContextoTeste& ctx) {
        return ctx.banco.AbrirRecordset(QStringLiteral("Select count(*) from Receitas"))
            .Campo(0)
            .toInt();
    }

    ContextoTeste origem_;
    ContextoTeste destino_;
    // Names asked about, in order. The list is not cleared between imports, so a test that imports
    // twice sees the questions of both.
    QStringList perguntas;
};

TEST_F(ImportacaoPacote, AnExportedPackageComesBackWithTheSameRecipesAndPictures) {
    // The fields are filled with commas, line ends and decimals, the characters that need an
    // escape in the package, so a missed escape on either side shows up as a changed field.
    Receita bolo = ReceitaTeste(QStringLiteral("Bolo, de fubá"));
    bolo.classificacao = QStringLiteral("Doces, bolos");
    bolo.modo = QStringLiteral("Misture.\r\nAsse, quente.");
    bolo.porcoes = 1.5;
    bolo.preparo = QStringLiteral("1h, 30min");
    bolo.tipoCalorias = QStringLiteral("P");
    bolo.calorias = 250.25;
    bolo.tipo = 1;
    bolo.origem = QStringLiteral("Minas, Brasil");
    bolo.observacao = QStringLiteral("Frio\r\nou quente");
    bolo.ingredientes = {NovaLinhaIngrediente(QStringLiteral("1,5"), QStringLiteral("xícara"),
                                              QStringLiteral("fubá, fino")),
                         NovaLinhaIngrediente({}, {}, QStringLiteral("sal"))};
    const QString png = origem_.pasta.Caminho() + QStringLiteral("a.png");
    GravarBytes(png, FiguraPng(40));
    Guardar(origem_.livro, ReceitaTeste(QStringLiteral("Água")));
    // At this point Água is the only recipe in the book, so clearing the whole table leaves just
    // that one without ingredients. The line has to come before bolo is saved, or bolo would lose
    // its own.
    origem_.banco.ExecutarSQL(QStringLiteral("Delete from Ingredientes"));
    const qint64 idBolo = Guardar(origem_.livro, bolo, EstadoFigura::Arquivo(png));
    // The importing book has other ids, so the picture must take the new one.
    Guardar(destino_.livro, ReceitaTeste(QStringLiteral("Já estava")));

    // Enviaveis takes types below 2, so bolo with type 1 goes in.
    ASSERT_TRUE(GerarPacote(origem_.livro, {std::nullopt, FiltroTipo::Enviaveis}, Pacote()).gerado);
    const PacoteAberto pacote(Pacote(), Texto());
    ASSERT_EQ(pacote.Erro(), ErroPacote::Nenhum);
    // Água comes before Bolo, so the accent does not push it behind the plain letters.
    EXPECT_EQ(pacote.Nomes(), (QStringList{QStringLiteral("Água"), bolo.nome}));
    EXPECT_EQ(Importar(pacote), 2);
    EXPECT_TRUE(perguntas.isEmpty());

    for (const ReceitaOrdenada& guardada : ReceitasPorNome(origem_.livro)) {
        const qint64 id = guardada.id;
        const Receita antes = *origem_.livro.LerReceita(id);
        // The ids differ between the two books, so the imported recipe is found by name, and
        // exactly one row must have it.
        const Recordset rs = destino_.banco.AbrirRecordset(
            QStringLiteral("Select id_receitas from Receitas Where Nome = ?"), {antes.nome});
        ASSERT_EQ(rs.RecordCount(), 1) << antes.nome.toStdString();
        const qint64 novo = rs.Campo(0).toLongLong();
        const Receita depois = *destino_.livro.LerReceita(novo);
        // The date is the one passed to the import, not a date carried over from the exporting
        // book.
        EXPECT_EQ(depois.data, QDate(2026, 3, 4));
        if (id == idBolo) {
            EXPECT_EQ(depois.figura, NomeArquivoFigura(novo));
            EXPECT_EQ(teste::BytesArquivo(CaminhoFigura(destino_.pasta.Caminho(), depois.figura)),
                      FiguraPng(40));
        } else {
            EXPECT_TRUE(depois.figura.isEmpty());
        }
        EXPECT_EQ(depois.nome, antes.nome);
        EXPECT_EQ(depois.classificacao, antes.classificacao);
        EXPECT_EQ(depois.modo, antes.modo);
        EXPECT_EQ(depois.tipo, antes.tipo);
        EXPECT_EQ(depois.origem, antes.origem);
        EXPECT_EQ(depois.porcoes, antes.porcoes);
        EXPECT_EQ(depois.preparo, antes.preparo);
        EXPECT_EQ(depois.tipoCalorias, antes.tipoCalorias);
        EXPECT_EQ(depois.calorias, antes.calorias);
        EXPECT_EQ(depois.observacao, antes.observacao);
        // For Água this compares two empty lists: an empty ingredient block must not come back as
        // a blank line.
        EXPECT_EQ(depois.ingredientes, antes.ingredientes);
    }
}

TEST_F(ImportacaoPacote, AsksAboutDuplicatesIgnoringCaseIncludingThoseJustImported) {
    Guardar(destino_.livro, ReceitaTeste(QStringLiteral("Bolo, de fubá")));
    GravarPacote(Pacote(), CabecalhoPacote() + BlocoSimples(QStringLiteral("BOLO\\VG/ DE FUBÁ")) +
                               BlocoSimples(QStringLiteral("Pão")) +
                               BlocoSimples(QStringLiteral("pão")) +
                               BlocoSimples(QStringLiteral("PÃO")));
    const PacoteAberto pacote(Pacote(), Texto());
    // BOLO, DE FUBÁ matches the saved recipe and is refused. Pão is new and comes in without a
    // question. pão then matches the one just imported and is accepted, and PÃO is refused: two
    // imported, three in the book with the one it started with.
    EXPECT_EQ(Importar(pacote, {false, true, false}), 2);
    // The callback gets the name with its escape undone, in the case the package has it.
    EXPECT_EQ(perguntas, (QStringList{QStringLiteral("BOLO, DE FUBÁ"), QStringLiteral("pão"),
                                      QStringLiteral("PÃO")}));
    EXPECT_EQ(Receitas(destino_), 3);
    EXPECT_TRUE(TextoReceitaDuplicada(QStringLiteral("Bolo, de fubá"))
                    .contains(QStringLiteral("Título: \r\n\r\nBolo, de fubá\r\n\r\n")));
}

TEST_F(ImportacaoPacote, ImportsOnlyTheMarkedRowsAndTwiceGivesTwoOfEach) {
    GravarPacote(Pacote(), CabecalhoPacote() + BlocoSimples(QStringLiteral("Um")) +
                               BlocoSimples(QStringLiteral("Dois")) +
                               BlocoSimples(QStringLiteral("Três")));
    const PacoteAberto pacote(Pacote(), Texto());
    ASSERT_EQ(pacote.Nomes().size(), 3);
    // Calls the import directly to choose the marks, with its own callback, so nothing from this
    // first round enters perguntas.
    EXPECT_EQ(pacote
                  .Importar(
                      destino_.livro, {true, false, true}, [](const QString&) { return true; },
                      QDate(2026, 1, 1))
                  .importadas,
              2);
    // The same open package is imported again, now with all rows marked. Um and Três are in the
    // book already and raise questions; Dois was left out before, so it comes in as new and ends
    // with a single row.
    EXPECT_EQ(Importar(pacote), 3);
    EXPECT_EQ(perguntas, (QStringList{QStringLiteral("Um"), QStringLiteral("Três")}));
    EXPECT_EQ(destino_.banco
                  .AbrirRecordset(QStringLiteral("Select count(*) from Receitas Where Nome = ?"),
                                  {QStringLiteral("Dois")})
                  .Campo(0)
                  .toInt(),
              1);
}

TEST_F(ImportacaoPacote, APackageLongerThanOneBatchComesInWholeAndInOrder) {
    // The blocks are read a few thousand at a time: the marks and the duplicate questions
    // must stay with their own rows across the seams.
    QString texto = CabecalhoPacote();
    // Names run from R0 to R8998 for the first 8999 blocks, and the last one, i = 8999, wraps
    // round to R0 again. That gives one duplicate as far from its original as the package allows.
    for (int i = 0; i < 9000; ++i) texto += BlocoSimples(QStringLiteral("R%1").arg(i % 8999));
    GravarPacote(Pacote(), texto);
    const PacoteAberto pacote(Pacote(), Texto());
    std::vector<bool> marcadas(9000, true);
    marcadas[4096] = false;
    QStringList duplicadas;
    // 9000 blocks less the unmarked row and the refused duplicate make 8998.
    EXPECT_EQ(pacote
                  .Importar(
                      destino_.livro, marcadas,
                      [&](const QString& nome) {
                          // Answers no, so the repeated R0 is asked about but not saved.
                          duplicadas << nome;
                          return false;
                      },
                      QDate(2026, 1, 1))
                  .importadas,
              8998);
    EXPECT_EQ(duplicadas, QStringList{QStringLiteral("R0")}) << "the last block repeats the first";
    // Ordering by id shows the order in which the recipes were inserted.
    const Recordset rs = destino_.banco.AbrirRecordset(
        QStringLiteral("Select Nome from Receitas Order By id_receitas"));
    QStringList nomes;
    // rs is const and MoveNext changes the position, so the loop moves along a copy.
    for (Recordset r = rs; !r.Eof(); r.MoveNext()) nomes << r.Campo(0).toString();
    ASSERT_EQ(nomes.size(), 8998);
    // Before the gap the position equals the number in the name; from 4096 on it lags by one. A
    // mark applied to the wrong row would shift the gap.
    EXPECT_EQ(nomes[4095], QStringLiteral("R4095"));
    EXPECT_EQ(nomes[4096], QStringLiteral("R4097")) << "the unmarked row stays out";
    EXPECT_EQ(nomes.last(), QStringLiteral("R8998"));
}

TEST_F(ImportacaoPacote, APackageStaysWholeWhileAnotherCopyOpensOneBesideIt) {
    GravarPacote(Pacote(), CabecalhoPacote() + BlocoSimples(QStringLiteral("Um")) +
                               BlocoSimples(QStringLiteral("Dois")) +
                               BlocoSimples(QStringLiteral("Três")));
    const PacoteAberto primeiro(Pacote(), Texto());
    // A second copy started with another package unpacks it under the same name.
    const QString outro = destino_.pasta.Caminho() + QStringLiteral("outro.pn$");
    GravarPacote(outro, CabecalhoPacote() + BlocoSimples(QStringLiteral("Só")));
    const PacoteAberto segundo(outro, Texto());
    EXPECT_EQ(segundo.Nomes(), QStringList{QStringLiteral("Só")});
    EXPECT_EQ(primeiro.Nomes(),
              (QStringList{QStringLiteral("Um"), QStringLiteral("Dois"), QStringLiteral("Três")}));
    // Importing through primeiro after segundo was opened must still bring its own three recipes,
    // not the single one of the other package.
    EXPECT_EQ(Importar(primeiro), 3);
}

// A 2 KB file of noise whose trailer claims 2 GB.
QByteArray ReivindicacaoEnorme() {
    // The size leaves room for the trailer of 17 bytes added at the end: 5 bytes, a size in ten
    // decimal digits and 2 bytes more, 2048 in all.
    QByteArray bytes(2048 - 17, '\0');
    // A fixed formula instead of random bytes, so the file is the same on each run.
    for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 37 % 251);
    // 78 DA is a usual zlib header, so the data begins the way a packed stream would and the bytes
    // after it are what is wrong.
    bytes[0] = '\x78';
    bytes[1] = '\xDA';
    return bytes + QByteArray(5, '\0') + "2147483647" + QByteArray(2, '\0');
}

// Packs a text the way a package holds it, in Windows-1252, so a case can get its text wrong while
// its container is sound.
QByteArray Container(const QString& texto) {
    QByteArray container;
    qint32 codigo = 0;
    CompactarDados(CodificarWindows1252(texto), container, 9, codigo, true);
    return container;
}

// A file and what must come of it. The file is a function and not ready bytes, so a large one is
// built only when its case runs. figura tells whether a picture file must be found afterwards.
struct CasoHostil {
    const char* descricao;
    QByteArray (*arquivo)();
    ErroPacote erro;
    int importadas;  // with the package opened
    bool figura;
};

// Three outcomes are covered. A container that cannot be unpacked or claims too much is
// Corrompido, a text with the wrong first line is Invalido, and a flaw inside a recipe leaves the
// package open with Nenhum and costs at most that recipe or its picture.
const CasoHostil kHostis[] = {
    {"not a container", [] { return QByteArray("apenas texto, nada mais\r\n"); },
     ErroPacote::Corrompido, 0, false},
    {"empty file", [] { return QByteArray(); }, ErroPacote::Corrompido, 0, false},
    {"a 2 GB claim in a 2 KB file", ReivindicacaoEnorme, ErroPacote::Corrompido, 0, false},
    {"a bomb trailer over a real package",
     [] {
         // Cuts off the 17 bytes of the real trailer and puts one of the same length in their
         // place. The packed data is still good; only the size it claims, 2000000000, is false.
         QByteArray c = Container(CabecalhoPacote() + BlocoSimples(QStringLiteral("Bolo")));
         return c.chopped(17) + QByteArray(5, '\0') + "2000000000" + QByteArray(2, '\0');
     },
     ErroPacote::Corrompido, 0, false},
    // Spaces pack a thousandfold: far more text than a file this small ever holds.
    {"a 100 KB file of 66 MB of text",
     [] {
         return Container(CabecalhoPacote() + BlocoSimples(QStringLiteral("Bolo")) +
                          QString(66 << 20, u' '));
     },
     ErroPacote::Corrompido, 0, false},
    {"truncated",
     [] { return Container(CabecalhoPacote() + BlocoSimples(QStringLiteral("Bolo"))).chopped(30); },
     ErroPacote::Corrompido, 0, false},
    {"another signature",
     [] {
         return Container(QStringLiteral("Outro programa\r\n") +
                          BlocoSimples(QStringLiteral("Bolo")));
     },
     ErroPacote::Invalido, 0, false},
    {"the signature with a trailing space",
     [] {
         // One space before the line end is enough to refuse the file, so the signature line is
         // not trimmed before it is compared.
         return Container(AssinaturaPacote() + QStringLiteral(" \r\n") +
                          BlocoSimples(QStringLiteral("Bolo")));
     },
     ErroPacote::Invalido, 0, false},
    {"the signature with more on its line",
     [] {
         return Container(AssinaturaPacote() + QStringLiteral(" 2\r\n") +
                          BlocoSimples(QStringLiteral("Bolo")));
     },
     ErroPacote::Invalido, 0, false},
    {"the signature as other copies write it",
     [] {
         // This signature is written out here instead of coming from AssinaturaPacote(), and must
         // be accepted as well.
         return Container(QStringLiteral("Exportação do Panelora 2005 por Vortanel\r\n") +
                          BlocoSimples(QStringLiteral("Bolo")));
     },
     ErroPacote::Nenhum, 1, false},
    {"no recipe", [] { return Container(CabecalhoPacote()); }, ErroPacote::Nenhum, 0, false},
    {"a name never closed",
     [] {
         // The name has no closing tag within its own block, and the search must not run on to the
         // </NOME> of the next recipe. The first block is left without a name and skipped; Pão
         // still comes in.
         return Container(CabecalhoPacote() + QStringLiteral("<RECEITA>\r\n<NOME>Bolo\r\n") +
                          BlocoSimples(QStringLiteral("Pão")));
     },
     ErroPacote::Nenhum, 1, false},
    {"ingredients never closed",
     [] {
         // The recipe is kept even though its ingredient list is never closed.
         return Container(
             CabecalhoPacote() +
             BlocoSimples(QStringLiteral("Pão")).remove(QStringLiteral("</INGREDIENTES>")));
     },
     ErroPacote::Nenhum, 1, false},
    {"Base64 that is not an image",
     [] {
         // The data does not give an image, so the recipe is imported and no picture file is
         // written for it.
         return Container(CabecalhoPacote() +
                          BlocoSimples(QStringLiteral("Pão"))
                              .replace(QStringLiteral("<INGREDIENTES>"),
                                       QStringLiteral("<FIGURA>F0000001.img</FIGURA>\r\n"
                                                      "<DADOS_FIGURA>bmFvIMOpIGZpZ3VyYQ=="
                                                      "</DADOS_FIGURA>\r\n<INGREDIENTES>")));
     },
     ErroPacote::Nenhum, 1, false},
    {"a picture without data",
     [] {
         // A picture name with no data beside it brings no file either, and the recipe is kept.
         return Container(CabecalhoPacote() + BlocoSimples(QStringLiteral("Pão"))
                                                  .replace(QStringLiteral("<INGREDIENTES>"),
                                                           QStringLiteral("<FIGURA>x</FIGURA>"
                                                                          "\r\n<INGREDIENTES>")));
     },
     ErroPacote::Nenhum, 1, false},
    {"a real picture",
     [] {
         // The picture name in the package contains a path, and the import must not use it: the
         // test below expects the file in the photo folder, under the name made from the new
         // recipe's id.
         const QString base64 = Base64Class::EncodeByteArray(FiguraPng());
         return Container(CabecalhoPacote() +
                          BlocoSimples(QStringLiteral("Pão"))
                              .replace(QStringLiteral("<INGREDIENTES>"),
                                       QStringLiteral("<FIGURA>../../x</FIGURA>\r\n"
                                                      "<DADOS_FIGURA>") +
                                           base64 +
                                           QStringLiteral("</DADOS_FIGURA>\r\n<INGREDIENTES>")));
     },
     ErroPacote::Nenhum, 1, true},
};

// More text than a small file may claim, in a file big enough to hold it: the bound is on the
// ratio, not the size. Its picture is too big to take, and its recipe still comes in whole.
TEST_F(ImportacaoPacote, AnHonestPackageOfMoreThanSixtyFourMegabytesComesIn) {
    // 70 << 20 is 73,400,320 bytes, a multiple of four, so filling it as 32-bit numbers leaves no
    // byte unset.
    QByteArray figura(70 << 20, Qt::Uninitialized);
    QRandomGenerator(5).fillRange(reinterpret_cast<quint32*>(figura.data()), figura.size() / 4);
    // Only the letters A to Z remain, so the data can hold no comma, line end or tag that would
    // cut the block. Random letters also pack poorly, at under 5 bits for each, so the file stays
    // more than half the size of its text and the ratio is modest.
    for (char& c : figura) c = static_cast<char>('A' + static_cast<unsigned char>(c) % 26);
    const QByteArray texto =
        CodificarWindows1252(CabecalhoPacote()) +
        "<RECEITA>\r\n<NOME>Grande</NOME>\r\n<MODO>M.</MODO>\r\n<FIGURA>g.png</FIGURA>\r\n"
        "<DADOS_FIGURA>" +
        figura +
        "</DADOS_FIGURA>\r\n<INGREDIENTES>\r\n<ITEM>\r\n<INGREDIENTE>sal</INGREDIENTE>\r\n"
        "</INGREDIENTES>\r\n" +
        CodificarWindows1252(BlocoSimples(QStringLiteral("Pão")));
    QByteArray container;
    qint32 codigo = 0;
    ASSERT_TRUE(CompactarDados(texto, container, 1, codigo, true));
    GravarBytes(Pacote(), container);

    const PacoteAberto pacote(Pacote(), Texto());
    ASSERT_EQ(pacote.Erro(), ErroPacote::Nenhum);
    EXPECT_EQ(pacote.Quantidade(), 2);
    EXPECT_EQ(Importar(pacote), 2);
    // The importing book starts empty, so the first recipe of the package gets id 1.
    const std::optional<Receita> grande = destino_.livro.LerReceita(1);
    ASSERT_TRUE(grande);
    EXPECT_EQ(grande->nome, QStringLiteral("Grande"));
    // The ingredients stand after the picture data in the block, so finding sal shows that the end
    // of the block was kept although the picture was too big.
    ASSERT_EQ(grande->ingredientes.size(), 1u);
    EXPECT_EQ(grande->ingredientes[0].nome, QStringLiteral("sal"));
    EXPECT_TRUE(grande->figura.isEmpty());
}

TEST_F(ImportacaoPacote, HostilePackagesAreRefusedOrSkippedCleanly) {
    for (const CasoHostil& caso : kHostis) {
        SCOPED_TRACE(caso.descricao);
        // A new book for each case, so the counts start from zero and the first imported recipe
        // has id 1.
        ContextoTeste livro;
        GravarBytes(Pacote(), caso.arquivo());
        const PacoteAberto pacote(Pacote(), Texto());
        EXPECT_EQ(pacote.Erro(), caso.erro);
        // A refused package has no names and so gets an empty list of marks. The import is still
        // called on it and must return 0.
        const std::vector<bool> marcadas(static_cast<size_t>(pacote.Nomes().size()), true);
        EXPECT_EQ(
            pacote
                .Importar(
                    livro.livro, marcadas, [](const QString&) { return true; }, QDate(2026, 1, 1))
                .importadas,
            caso.importadas);
        EXPECT_EQ(Receitas(livro), caso.importadas);
        const QStringList fotos = QDir(PastaFotos(livro.pasta.Caminho())).entryList(QDir::Files);
        EXPECT_EQ(fotos.size(), caso.figura ? 1 : 0);
        if (caso.figura) {
            // With one recipe in a new book, both the file on disk and the name stored in the row
            // must be the one made from id 1.
            EXPECT_EQ(fotos.front(), NomeArquivoFigura(1));
            EXPECT_EQ(livro.livro.PegarNomeArquivo(1), NomeArquivoFigura(1));
        }
        EXPECT_EQ(QDir(livro.pasta.Caminho())
                      .entryList({QStringLiteral("importacao-*")}, QDir::Dirs)
                      .size(),
                  0);
    }
}

}  // namespace
}  // namespace panelora
