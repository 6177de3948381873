/*
 * Checks bringing recipes from web pages and JSON into a book, and showing a stored one as JSON
 * again. Inputs come from sample pages, from files written on the spot and from a local HTTP
 * server whose answers each test sets before importing. The tests then compare the exit status and
 * messages with what the book holds. They keep two kinds of trouble apart: an input that gives no
 * recipe fails the command, while a picture that cannot be had or a list cut short only brings a
 * notice.
 */
#include "cli/CliNoLivro.h"
#include "livro/ArquivoFigura.h"
#include "livro/LivroReceitas.h"
#include "livro/ReceitaSchemaOrg.h"
#include "support/ArquivosTeste.h"
#include "support/FiguraTeste.h"
#include "support/LivroTeste.h"
#include "support/PastaTeste.h"
#include "support/ServidorHttpTeste.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Execucao;

struct ReceitaWebCli : teste::CliNoLivro {
    static QString Pagina(const char* nome) {
        return QStringLiteral(PAGINAS_TESTE "/") + QString::fromLatin1(nome);
    }
};

// A page whose one recipe shows the picture at `figura`.
QByteArray PaginaComFigura(const QByteArray& figura) {
    // `figura` goes into the JSON as it is, so it must hold no quote or backslash. It may be
    // relative, a path from the root or a full address.
    return "<html><head><script type=\"application/ld+json\">{\"@type\": \"Recipe\", "
           "\"name\": \"Bolo de Milho\", \"image\": \"" +
           figura +
           "\", \"recipeIngredient\": [\"1 lata de milho\"], \"recipeInstructions\": "
           "\"Bata e asse.\"}</script></head></html>";
}

TEST_F(ReceitaWebCli, StoresEveryRecipeOfEachInputAndPrintsItsIdAndName) {
    // The first page gives two recipes and the second input one, so the ids run on across inputs:
    // 1 and 2, then 3.
    const Execucao execucao = Importar({Pagina("duas_receitas.html"), Pagina("receita.json")});
    EXPECT_EQ(execucao.status, kSaidaSucesso) << execucao.erros.toStdString();
    EXPECT_EQ(execucao.saida, u"1\tCaipirinha\n2\tCaipiroska\n3\tTapioca\n"_qs);
    EXPECT_EQ(execucao.erros, QString());
    const std::optional<Receita> tapioca = livro.LerReceita(3);
    ASSERT_TRUE(tapioca);
    EXPECT_EQ(tapioca->modo, u"Espalhe na frigideira."_qs);
    EXPECT_EQ(tapioca->observacao, u"https://tapiocas.example/simples"_qs);
    EXPECT_EQ(tapioca->data, QDate::currentDate());
}

TEST_F(ReceitaWebCli, AnInputWithoutARecipeFailsWhileTheOthersAreStored) {
    // The bad inputs stand before and after the good one, to show that neither stops the rest. One
    // failure is enough for the failing status, though Tapioca is stored.
    const Execucao execucao =
        Importar({Pagina("sem_receita.html"), Pagina("receita.json"), Pagina("nao_existe.html")});
    EXPECT_EQ(execucao.status, kSaidaFalha);
    EXPECT_EQ(execucao.saida, u"1\tTapioca\n"_qs);
    // Messages keep the order of the inputs, each opening with the input as it was given.
    EXPECT_EQ(execucao.erros, Pagina("sem_receita.html") +
                                  u": Nenhuma receita encontrada nesta página.\n"_qs +
                                  Pagina("nao_existe.html") + u": Arquivo não encontrado.\n"_qs);
    EXPECT_EQ(Rodar({u"importar-receita"_qs}).status, kSaidaUsoErrado);
}

TEST_F(ReceitaWebCli, StoresAPageAndItsPictureFetchedFromAServer) {
    teste::ServidorHttpTeste servidor;
    // The picture's address is relative and is resolved against the page's: fotos/bolo.png beside
    // /pagina.html is asked for as /fotos/bolo.png.
    servidor.Definir(u"/pagina.html"_qs, PaginaComFigura("fotos/bolo.png"));
    servidor.Definir(u"/fotos/bolo.png"_qs, teste::PngTeste());

    const Execucao execucao = Importar({servidor.Endereco() + u"/pagina.html"_qs});
    ASSERT_EQ(execucao.status, kSaidaSucesso) << execucao.erros.toStdString();
    EXPECT_EQ(execucao.saida, u"1\tBolo de Milho\n"_qs);
    // Exactly two requests, page first: the picture's address is known only once the page has been
    // read.
    EXPECT_EQ(servidor.pedidos, (QStringList{u"/pagina.html"_qs, u"/fotos/bolo.png"_qs}));
    const std::optional<Receita> receita = livro.LerReceita(1);
    ASSERT_TRUE(receita);
    EXPECT_EQ(receita->figura, u"F0000001.img"_qs);
    EXPECT_EQ(teste::BytesArquivo(livro.CaminhoFigura(receita->figura)), teste::PngTeste());
    // Only the host, without the port; the full address goes at the end of the notes.
    EXPECT_EQ(receita->origem, u"127.0.0.1"_qs);
    EXPECT_TRUE(receita->observacao.endsWith(servidor.Endereco() + u"/pagina.html"_qs));
}

TEST_F(ReceitaWebCli, APictureThatCannotBeHadLeavesTheRecipeWithoutOne) {
    teste::ServidorHttpTeste servidor;
    // Named as a picture but holding text, so the name alone must not decide what is kept.
    servidor.Definir(u"/texto.png"_qs, "<html>não sou foto</html>");
    // A web address that leads on to a local file: the scheme has to be checked again after a
    // redirect, not just on the address in the page.
    servidor.DefinirResposta(u"/volta.png"_qs,
                             teste::ServidorHttpTeste::Redirecionar("file:///etc/hostname"));
    const struct {
        QByteArray figura;
        const char16_t* aviso;
    } casos[] = {
        {"file:///etc/hostname", u"Endereço recusado (só http e https): file:///etc/hostname"},
        {"/texto.png", u"não é uma imagem"},
        {"/volta.png", u"Redirecionamento recusado"},
        {"/falta.png", u"Falha ao baixar"},
    };
    for (const auto& caso : casos) {
        servidor.Definir(u"/pagina.html"_qs, PaginaComFigura(caso.figura));
        const Execucao execucao = Importar({servidor.Endereco() + u"/pagina.html"_qs});
        // The recipe is worth keeping without its photo, so the status stays success and only the
        // notice tells of the loss.
        EXPECT_EQ(execucao.status, kSaidaSucesso) << caso.figura.constData();
        EXPECT_TRUE(execucao.erros.contains(u"Receita sem foto"_qs) &&
                    execucao.erros.contains(QString::fromUtf16(caso.aviso)))
            << execucao.erros.toStdString();
    }
    const TabelaReceitas linhas = livro.LinhasLista({}, u',');
    // Four imports of a page with the same recipe name make four recipes: this command stores
    // repeated names.
    EXPECT_EQ(linhas.Tamanho(), 4u);
    for (size_t i = 0; i < linhas.Tamanho(); ++i)
        EXPECT_EQ(livro.PegarNomeArquivo(linhas.Id(i)), QString());
}

TEST_F(ReceitaWebCli, RefusesBadInputCleanlyAndLeavesTheBookAsItWas) {
    teste::ServidorHttpTeste servidor;
    // Redirects to itself, so only a limit on the number of hops can end the download.
    servidor.DefinirResposta(u"/loop"_qs, teste::ServidorHttpTeste::Redirecionar("/loop"));
    servidor.DefinirResposta(u"/fora"_qs,
                             teste::ServidorHttpTeste::Redirecionar("file:///etc/passwd"));
    servidor.DefinirResposta(u"/enorme"_qs,
                             {{}, 200, teste::ServidorHttpTeste::Modo::Enorme, false});
    servidor.DefinirResposta(u"/erro"_qs, {"", 500});
    QFile grande(pasta.Caminho() + u"grande.html"_qs);
    // Grown to 200 MB without writing any content, ten times the limit the message names.
    ASSERT_TRUE(grande.open(QIODevice::WriteOnly) && grande.resize(200LL * 1024 * 1024));
    grande.close();
    // Each input must be refused with its own reason: endless or forbidden redirects, too much
    // data from server or disk, a server error, a PNG named .html, arrays nested 100000 deep, and
    // a scheme other than http and https.
    const struct {
        QString entrada;
        const char16_t* erro;
    } casos[] = {
        {servidor.Endereco() + u"/loop"_qs, u"Redirecionamentos demais."},
        {servidor.Endereco() + u"/fora"_qs, u"Redirecionamento recusado"},
        {servidor.Endereco() + u"/enorme"_qs, u"O arquivo passa de 20 MB."},
        {servidor.Endereco() + u"/erro"_qs, u"Falha ao baixar"},
        {grande.fileName(), u"A página passa de 20 MB."},
        {Arquivo(u"foto.html"_qs, teste::PngTeste()), u"Não é uma página da web."},
        {Arquivo(u"fundo.json"_qs, QByteArray(100000, '[') + QByteArray(100000, ']')),
         u"O arquivo JSON está danificado."},
        {u"ftp://127.0.0.1/receita.html"_qs, u"Endereço recusado (só http e https)"},
    };
    for (const auto& caso : casos) {
        const Execucao execucao = Importar({caso.entrada});
        EXPECT_EQ(execucao.status, kSaidaFalha) << caso.entrada.toStdString();
        EXPECT_TRUE(
            execucao.erros.startsWith(caso.entrada + u": "_qs + QString::fromUtf16(caso.erro)))
            << execucao.erros.toStdString();
        EXPECT_EQ(execucao.erros.count(u'\n'), 1);
        // Counted after each case, so that a recipe stored by mistake is blamed on the input that
        // brought it.
        EXPECT_EQ(Receitas(), 0u);
    }
}

TEST_F(ReceitaWebCli, CutsAMillionLineIngredientListAndSaysSo) {
    QByteArray json = R"({"@type": "Recipe", "name": "Sopa", "recipeIngredient": [)";
    // Each copy ends in a comma, so one last item has to close the list. That makes 1000001 lines;
    // with 999001 reported as left out, 1000 are kept.
    json += QByteArray("\"1 g de sal\",").repeated(1000000);
    json += R"("fim"]})";
    const Execucao execucao = Importar({Arquivo(u"sopa.json"_qs, json)});
    ASSERT_EQ(execucao.status, kSaidaSucesso) << execucao.erros.toStdString();
    EXPECT_TRUE(execucao.erros.contains(u"999001 linhas a mais"_qs))
        << execucao.erros.toStdString();
    EXPECT_EQ(livro.LerReceita(1)->ingredientes.size(), size_t(kMaximoIngredientesLidos));
}

TEST_F(ReceitaWebCli, ShowsAStoredRecipeAsOneRecipeObject) {
    // The quotes in the name must come out escaped, or the parse below fails.
    Receita receita = teste::ReceitaTeste(u"Cuscuz \"paulista\""_qs, {u"farinha"_qs});
    receita.modo = u"Cozinhe.\r\nEnforme."_qs;
    receita.preparo = u"40 minutos"_qs;
    const qint64 id = teste::Guardar(livro, receita);

    const Execucao execucao = Rodar({u"mostrar"_qs, QString::number(id), u"--json"_qs});
    ASSERT_EQ(execucao.status, kSaidaSucesso) << execucao.erros.toStdString();
    QJsonParseError erro;
    const QJsonObject objeto = QJsonDocument::fromJson(execucao.saida.toUtf8(), &erro).object();
    ASSERT_EQ(erro.error, QJsonParseError::NoError) << execucao.saida.toStdString();
    EXPECT_EQ(objeto.value(u"@type"_qs), u"Recipe"_qs);
    EXPECT_EQ(objeto.value(u"name"_qs), u"Cuscuz \"paulista\""_qs);
    // 40 minutos is turned into an ISO 8601 duration.
    EXPECT_EQ(objeto.value(u"totalTime"_qs), u"PT40M"_qs);
    // This test sets no date, so the value is the one the stored recipe got from the test helpers,
    // not today's.
    EXPECT_EQ(objeto.value(u"dateCreated"_qs), u"2005-06-01"_qs);
    // One step for each line of the text, split at the CR LF.
    EXPECT_EQ(objeto.value(u"recipeInstructions"_qs).toArray().size(), 2);
    EXPECT_EQ(objeto.value(u"recipeIngredient"_qs), QJsonArray{u"farinha"_qs});
}

}  // namespace
}  // namespace panelora
