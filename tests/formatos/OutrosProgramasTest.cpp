/*
 * Checks the import from other recipe programs against archives and folders made on the spot: a
 * Paprika export, Nextcloud recipe folders, and input that belongs to neither. LerOutroPrograma
 * returns an empty optional for input it does not recognise, which leaves it to another reader;
 * recognised input gives recipes together with notices about what could not be used. The fixture's
 * Ler covers the recognised case and keeps the result in a member for the test to inspect.
 */
#include "IngredientesLidos.h"
#include "formatos/ImportacaoOutrosProgramas.h"
#include "support/FiguraTeste.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>
#include <zlib.h>

namespace panelora {
namespace {

QByteArray Gzip(const QByteArray& bytes) {
    z_stream fluxo{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    deflateInit2(&fluxo, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream and gives the largest size the output can reach,
    // so the single deflate call below can finish without a loop. The array is then cut to the
    // bytes really written.
    QByteArray saida(static_cast<qsizetype>(deflateBound(&fluxo, static_cast<uLong>(bytes.size()))),
                     Qt::Uninitialized);
    fluxo.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    fluxo.avail_in = static_cast<uInt>(bytes.size());
    fluxo.next_out = reinterpret_cast<Bytef*>(saida.data());
    fluxo.avail_out = static_cast<uInt>(saida.size());
    deflate(&fluxo, Z_FINISH);
    saida.truncate(static_cast<qsizetype>(fluxo.total_out));
    deflateEnd(&fluxo);
    return saida;
}

// A zip as another program writes it: each entry's name and bytes.
void GravarZip(const QString& caminho,
               const std::vector<std::pair<QString, QByteArray>>& entradas) {
    int erro = 0;
    zip_t* zip = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    ASSERT_TRUE(zip);
    for (const auto& [nome, bytes] : entradas) {
        // The final 0 leaves the buffer with the caller, and libzip does not read it until the
        // archive is closed. The entries must therefore stay alive until then, which holds because
        // the caller's vector outlasts this function.
        zip_source_t* fonte =
            zip_source_buffer(zip, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        ASSERT_GE(zip_file_add(zip, nome.toUtf8().constData(), fonte, ZIP_FL_OVERWRITE), 0);
    }
    // The archive is written only now, so errors in reading the entries or saving the file surface
    // here.
    ASSERT_EQ(zip_close(zip), 0);
}

QByteArray Png(QColor cor) {
    QImage imagem(4, 3, QImage::Format_RGB32);
    imagem.fill(cor);
    return teste::BytesPng(imagem);
}

QByteArray Json(const QJsonObject& objeto) {
    return QJsonDocument(objeto).toJson();
}

struct OutrosProgramas : ::testing::Test {
    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }

    // Reads `entrada` into `lidas`, which must hold `quantas` recipes and `avisos` notices.
    void Ler(const QString& entrada, size_t quantas, qsizetype avisos) {
        // An assertion in here ends only this function, so tests wrap the call in
        // ASSERT_NO_FATAL_FAILURE; without it they would go on to index recipes that may not
        // exist.
        lidas = LerOutroPrograma(entrada, {});
        ASSERT_TRUE(lidas);
        EXPECT_EQ(lidas->avisos.size(), avisos) << lidas->avisos.join(u'\n').toStdString();
        ASSERT_EQ(lidas->receitas.size(), quantas) << lidas->erro.toStdString();
    }

    QTemporaryDir pasta;
    std::optional<ReceitasImportadas> lidas;
};

TEST_F(OutrosProgramas, ReadsAPaprikaExportWithItsPhotosAndSkipsWhatIsNoRecipe) {
    const QJsonObject pao{
        {u"name"_qs, u"Pão de Queijo"_qs},
        {u"categories"_qs, QJsonArray{u"Lanches"_qs, u"Mineira"_qs}},
        {u"servings"_qs, u"20 unidades"_qs},
        {u"prep_time"_qs, u"15 min"_qs},
        {u"cook_time"_qs, u"25 min"_qs},
        {u"ingredients"_qs, u"2 xícaras de polvilho doce\n\n1 xícara de leite\nsal a gosto"_qs},
        {u"directions"_qs, u"Escalde o polvilho.\nAsse."_qs},
        {u"notes"_qs, u"Da vó."_qs},
        {u"source"_qs, u"Caderno"_qs},
        {u"photo_data"_qs, QString::fromLatin1(Png(Qt::yellow).toBase64())},
    };
    const QJsonObject bolo{{u"name"_qs, u"Bolo"_qs},
                           {u"ingredients"_qs, u"3 ovos"_qs},
                           {u"photo_data"_qs, QString::fromLatin1(QByteArray("nada").toBase64())}};
    // A bomb: little in the archive, more than any recipe once unpacked.
    const QByteArray bomba =
        Gzip("{\"name\": \"Bomba\", \"notes\": \"" + QByteArray(40 << 20, 'a') + "\"}");
    // The extension says nothing about the format, so the export has to be recognised by its
    // contents.
    const QString arquivo = Caminho(u"livro.dat"_qs);
    GravarZip(arquivo, {{u"Pão de Queijo.paprikarecipe"_qs, Gzip(Json(pao))},
                        {u"Bolo.paprikarecipe"_qs, Gzip(Json(bolo))},
                        {u"Quebrada.paprikarecipe"_qs, "não é gzip"},
                        {u"Bomba.paprikarecipe"_qs, bomba}});

    // Two of the four entries become recipes. The entry that is no gzip and the one that unpacks
    // to over 40 MiB are dropped, while Bolo is kept without its picture, whose data decodes to
    // bytes that are no image.
    ASSERT_NO_FATAL_FAILURE(Ler(arquivo, 2, 3));
    const Receita& receita = lidas->receitas[0].receita;
    EXPECT_EQ(receita.nome, u"Pão de Queijo"_qs);
    EXPECT_EQ(receita.classificacao, u"Lanches"_qs);
    // Only the leading number of "20 unidades" is kept, and the two times below are joined with a
    // plus sign.
    EXPECT_EQ(receita.porcoes, 20);
    EXPECT_EQ(receita.preparo, u"15 min + 25 min"_qs);
    EXPECT_EQ(receita.origem, u"Caderno"_qs);
    EXPECT_EQ(receita.modo, u"Escalde o polvilho.\r\nAsse."_qs);
    EXPECT_EQ(receita.observacao, u"Da vó."_qs);
    // The source text has four lines, one of them blank, and the blank one makes no ingredient.
    EXPECT_EQ(teste::LinhasIngredientes(receita).size(), 3);
    EXPECT_EQ(TextoLinha(receita.ingredientes[0]), u"2 xícaras de polvilho doce"_qs);
    // PNG keeps colours exactly, so a single pixel is enough to tell that this is the picture
    // sent.
    EXPECT_EQ(QImage::fromData(lidas->receitas[0].figura).pixelColor(0, 0), QColor(Qt::yellow));
    EXPECT_TRUE(lidas->receitas[1].figura.isEmpty());
}

TEST_F(OutrosProgramas, ReadsNextcloudRecipeFoldersAsAFolderOrAZip) {
    const QJsonObject feijoada{{u"@context"_qs, u"http://schema.org"_qs},
                               {u"@type"_qs, u"Recipe"_qs},
                               {u"name"_qs, u"Feijoada"_qs},
                               {u"recipeCategory"_qs, u"Pratos"_qs},
                               {u"recipeYield"_qs, 8},
                               {u"recipeIngredient"_qs, QJsonArray{u"1 kg de feijão preto"_qs}},
                               {u"recipeInstructions"_qs, QJsonArray{u"Cozinhe."_qs}}};
    QDir raiz(Caminho(u"Receitas"_qs));
    raiz.mkpath(u"Feijoada"_qs);
    raiz.mkpath(u"Quebrada"_qs);
    // The file is closed when the lambda returns, so its bytes are on disk before the folder is
    // read.
    const auto gravar = [](const QString& caminho, const QByteArray& bytes) {
        QFile arquivo(caminho);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
    };
    gravar(raiz.filePath(u"Feijoada/recipe.json"_qs), Json(feijoada));
    // PNG data under a .jpg name: the picture has to be recognised by its contents.
    gravar(raiz.filePath(u"Feijoada/full.jpg"_qs), Png(Qt::black));
    gravar(raiz.filePath(u"Quebrada/recipe.json"_qs), "{ não é json");

    for (const bool emZip : {false, true}) {
        SCOPED_TRACE(emZip ? "zip" : "folder");
        QString entrada = raiz.path();
        if (emZip) {
            // Two folders down, so a path climbing out of the archive lands in this test's
            // own folder, where no other run writes.
            QDir().mkpath(Caminho(u"a/b"_qs));
            entrada = Caminho(u"a/b/receitas.zip"_qs);
            GravarZip(entrada, {{u"Feijoada/recipe.json"_qs, Json(feijoada)},
                                {u"Feijoada/full.jpg"_qs, Png(Qt::black)},
                                {u"../../fora/recipe.json"_qs, "{ não é json"}});
        }
        // Both forms give one recipe and one notice, the latter for the broken entry: Quebrada in
        // the folder, and in the archive the one whose path climbs upwards.
        ASSERT_NO_FATAL_FAILURE(Ler(entrada, 1, 1));
        const Receita& receita = lidas->receitas[0].receita;
        EXPECT_EQ(receita.nome, u"Feijoada"_qs);
        EXPECT_EQ(receita.classificacao, u"Pratos"_qs);
        EXPECT_EQ(receita.porcoes, 8);
        ASSERT_EQ(receita.ingredientes.size(), 1u);
        EXPECT_EQ(TextoLinha(receita.ingredientes[0]), u"1 kg de feijão preto"_qs);
        EXPECT_FALSE(QImage::fromData(lidas->receitas[0].figura).isNull());
    }
    // From a/b, the path ../../fora leads to the test folder itself; from a folder made inside a/b
    // for unpacking, it leads to a/fora. Neither may appear.
    EXPECT_FALSE(QFileInfo::exists(Caminho(u"fora"_qs)));
    EXPECT_FALSE(QFileInfo::exists(Caminho(u"a/fora"_qs)));
}

TEST_F(OutrosProgramas, LeavesWebPagesAndUnknownFilesToTheWebReader) {
    QFile pagina(Caminho(u"pagina.html"_qs));
    ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    pagina.write("<html><body>MMMMM</body></html>");
    pagina.close();
    EXPECT_FALSE(LerOutroPrograma(pagina.fileName(), {}));
    GravarZip(Caminho(u"outro.zip"_qs), {{u"leia-me.txt"_qs, "oi"}});
    // A readable zip is not enough: without a recipe entry of a known kind, it is left alone.
    EXPECT_FALSE(LerOutroPrograma(Caminho(u"outro.zip"_qs), {}));
    // The folder holds only the page and the zip made above, with no recipe folders, so it is not
    // recognised either.
    EXPECT_FALSE(LerOutroPrograma(pasta.path(), {}));
}

}  // namespace
}  // namespace panelora
