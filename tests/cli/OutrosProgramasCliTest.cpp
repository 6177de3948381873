/*
 * Covers the exchange of recipes with other programs: Meal-Master files coming in, and a tree of
 * folders with a recipe.json in each recipe's folder going out and back in. The tests run the
 * program's commands and then read the book through livro to see what was stored. An import prints
 * a line for each recipe it stores, number, tab and name, and the tests use that number to find
 * the recipe again. Messages and the count of skipped recipes are looked for on standard error.
 */
#include "cli/CliNoLivro.h"
#include "livro/ArquivoFigura.h"
#include "livro/LivroReceitas.h"
#include "support/LivroTeste.h"
#include "support/PastaTeste.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using teste::Execucao;

// Adds nothing to its base; the name of its own groups these tests in GoogleTest's reports and
// filters.
struct OutrosProgramasCli : teste::CliNoLivro {};

// Two recipes as a DOS program wrote them, in code page 850, under a name that says nothing.
const QByteArray kMealMaster850 =
    "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n"
    "      Title: P\xc6o de Queijo\r\n"
    " Categories: P\xc6"
    "es\r\n"
    "      Yield: 20 por\x87\xe4"
    "es\r\n"
    "\r\n"
    "    1/2 kg Polvilho doce\r\n"
    "      2    Ovos\r\n"
    "\r\n"
    "  Misture tudo e asse.\r\n"
    "MMMMM\r\n"
    "MMMMM----- Recipe via Meal-Master (tm) v8.05\r\n"
    "      Title: Brigadeiro\r\n"
    "\r\n"
    "      1 cn Leite condensado\r\n"
    "\r\n"
    "  Mexa at\x82 desgrudar.\r\n"
    "MMMMM\r\n";

TEST_F(OutrosProgramasCli, StoresEveryRecipeOfAMealMasterFileToldApartByItsContent) {
    // In the sample, \xc6 has to be read as ã and \x82 as é. Some of its literals are cut in two
    // right after an escape because the next letter, e, is a hexadecimal digit and would be taken
    // as part of it.
    const Execucao importacao = Importar({Arquivo(u"receitas.dat"_qs, kMealMaster850)});
    ASSERT_EQ(importacao.status, 0) << importacao.erros.toStdString();
    const QStringList linhas = importacao.saida.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].endsWith(u"\tPão de Queijo"_qs)) << linhas[0].toStdString();
    // The text before the first tab is the recipe's number in the book.
    const std::optional<Receita> pao =
        livro.LerReceita(linhas[0].section(u'\t', 0, 0).toLongLong());
    ASSERT_TRUE(pao);
    EXPECT_EQ(pao->classificacao, u"Pães"_qs);
    EXPECT_EQ(pao->porcoes, 20);
    ASSERT_EQ(pao->ingredientes.size(), 2u);
    // The quantity stays as the text "1/2", apart from unit and name.
    EXPECT_EQ(pao->ingredientes[0], NovaLinhaIngrediente(u"1/2"_qs, u"kg"_qs, u"Polvilho doce"_qs));
    EXPECT_EQ(livro.LerReceita(linhas[1].section(u'\t', 0, 0).toLongLong())->modo,
              u"Mexa até desgrudar."_qs);
}

TEST_F(OutrosProgramasCli, NamesTheBookHoldsFollowTheDuplicateRule) {
    const QString arquivo = Arquivo(u"receitas.mmf"_qs, kMealMaster850);
    ASSERT_EQ(Importar({arquivo}).status, 0);
    // Both names are in the book by now, so "nao" skips both. That still counts as success, with
    // nothing on standard output.
    const Execucao sem = Importar({arquivo, u"--duplicadas"_qs, u"nao"_qs});
    ASSERT_EQ(sem.status, 0) << sem.erros.toStdString();
    EXPECT_TRUE(sem.saida.isEmpty()) << sem.saida.toStdString();
    EXPECT_TRUE(sem.erros.contains(u"0 receita(s) cadastrada(s), 2 já cadastrada(s)"_qs))
        << sem.erros.toStdString();
    ASSERT_EQ(Importar({arquivo, u"--duplicadas"_qs, u"sim"_qs}).status, 0);
    // 2 from the first import, 0 with "nao" and 2 more with "sim".
    EXPECT_EQ(Receitas(), 4u);
    EXPECT_EQ(Importar({arquivo, u"--duplicadas"_qs, u"talvez"_qs}).status, 2);
}

TEST_F(OutrosProgramasCli, TakesTheEncodingTheCookForcesAndRefusesAWrongUsage) {
    // Byte \xe9 is é in ISO-8859-1 but Ú in code page 850, so the name comes out right only if the
    // forced encoding is used.
    const Execucao forcada = Importar({u"--codificacao"_qs, u"ISO-8859-1"_qs,
                                       Arquivo(u"latin1.mmf"_qs,
                                               "MMMMM----- Recipe via Meal-Master\n"
                                               "      Title: Past\xe9is\n\n"
                                               "      1 c  Farinha\n\n  Frite.\nMMMMM\n")});
    ASSERT_EQ(forcada.status, 0) << forcada.erros.toStdString();
    EXPECT_TRUE(forcada.saida.contains(u"\tPastéis"_qs)) << forcada.saida.toStdString();
    // The option comes last and has no value after it, which is wrong usage and not a failed
    // import.
    EXPECT_EQ(Importar({Arquivo(u"x.mmf"_qs, "nada"), u"--codificacao"_qs}).status, 2);
}

TEST_F(OutrosProgramasCli, AMealMasterFileWithNoRecipeFailsAndSaysWhy) {
    // The heading is a valid one, so the file is recognised; it is the empty title that leaves no
    // recipe to store.
    const Execucao vazia = Importar({Arquivo(
        u"vazio.mmf"_qs, "MMMMM----- Recipe via Meal-Master\n      Title:\n\n  x\nMMMMM\n")});
    EXPECT_EQ(vazia.status, 1);
    EXPECT_TRUE(vazia.erros.contains(u"sem título"_qs)) << vazia.erros.toStdString();
    EXPECT_EQ(Receitas(), 0u);
}

TEST_F(OutrosProgramasCli, ExportsAFolderTreeThatUpdatesInPlaceAndImportsBackTheSame) {
    QImage foto(8, 6, QImage::Format_RGB32);
    foto.fill(QColor(200, 40, 40));
    const QString jpeg = pasta.Caminho() + u"foto.jpg"_qs;
    ASSERT_TRUE(foto.save(jpeg, "JPG"));
    Receita pao = teste::ReceitaTeste(u"Pão de Queijo"_qs);
    // One line with a plain unit, one whose unit has parentheses and one with no quantity at all:
    // three shapes that must survive the trip out and back.
    pao.ingredientes = {NovaLinhaIngrediente(u"2"_qs, u"xícaras"_qs, u"polvilho doce"_qs),
                        NovaLinhaIngrediente(u"1"_qs, u"colher (sopa)"_qs, u"sal"_qs),
                        NovaLinhaIngrediente({}, {}, u"queijo a gosto"_qs)};
    pao.porcoes = 20;
    const qint64 idPao = teste::Guardar(livro, pao, EstadoFigura::Arquivo(jpeg));
    const qint64 idBolo =
        teste::Guardar(livro, teste::ReceitaTeste(u"Bolo / Torta"_qs, {u"3 ovos"_qs}));
    // Neither "/" nor ":" is kept in a folder name. Both become "_", so this recipe collides with
    // the one before it and gets its number added. Being saved right after, that number is idBolo
    // + 1.
    teste::Guardar(livro, teste::ReceitaTeste(u"Bolo : Torta"_qs, {u"farinha"_qs}));

    QTemporaryDir destino;
    const QString arvore = destino.filePath(u"Receitas"_qs);
    const Execucao primeira = Rodar({u"exportar-pasta"_qs, arvore});
    ASSERT_EQ(primeira.status, 0) << primeira.erros.toStdString();
    EXPECT_EQ(primeira.saida, u"3 receitas gravadas, 0 sem alteração, 0 pastas removidas\n"_qs);
    const QDir raiz(arvore);
    EXPECT_EQ(raiz.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{u"Bolo _ Torta"_qs, u"Bolo _ Torta (%1)"_qs.arg(idBolo + 1),
                           u"Pão de Queijo"_qs}));
    // The lambda closes the file as soon as its bytes are read, before the next export goes over
    // the same tree.
    const QJsonObject json = QJsonDocument::fromJson([&] {
                                 QFile arquivo(raiz.filePath(u"Pão de Queijo/recipe.json"_qs));
                                 arquivo.open(QIODevice::ReadOnly);
                                 return arquivo.readAll();
                             }())
                                 .object();
    EXPECT_EQ(json.value(u"name"_qs).toString(), u"Pão de Queijo"_qs);
    EXPECT_EQ(json.value(u"image"_qs).toString(), u"full.jpg"_qs);
    EXPECT_TRUE(json.contains(u"dateModified"_qs));

    // Again: nothing changed. Then a recipe deleted, a file of the cook's beside ours.
    const Execucao igual = Rodar({u"exportar-pasta"_qs, arvore});
    ASSERT_EQ(igual.status, 0);
    // Unchanged recipes are counted and not written again, which is what lets an export be
    // repeated over the same tree.
    EXPECT_EQ(igual.saida, u"0 receitas gravadas, 3 sem alteração, 0 pastas removidas\n"_qs);
    QFile notas(raiz.filePath(u"Bolo _ Torta/notas.txt"_qs));
    ASSERT_TRUE(notas.open(QIODevice::WriteOnly));
    notas.close();
    // A folder that did not come from the export; it must be neither removed now nor taken for a
    // recipe on the way back.
    raiz.mkdir(u"Outra coisa"_qs);
    livro.ExcluirReceitas({idBolo});
    const Execucao menor = Rodar({u"exportar-pasta"_qs, arvore});
    ASSERT_EQ(menor.status, 0);
    // The two recipes left count as unchanged, so the one with a number in its folder name does
    // not move into the name just freed.
    EXPECT_EQ(menor.saida, u"0 receitas gravadas, 2 sem alteração, 1 pastas removidas\n"_qs);
    // The deleted recipe's folder counts as removed, yet it stays on disk for the cook's notes;
    // what goes is its recipe.json.
    EXPECT_TRUE(notas.exists());
    EXPECT_FALSE(QFileInfo::exists(raiz.filePath(u"Bolo _ Torta/recipe.json"_qs)));
    EXPECT_TRUE(raiz.exists(u"Outra coisa"_qs));

    // The tree goes into a second book, so what is read below can only come from the exported
    // files.
    teste::PastaTeste outra;
    const Execucao volta = Rodar({u"importar-receita"_qs, arvore}, outra.Caminho());
    ASSERT_EQ(volta.status, 0) << volta.erros.toStdString();
    BancoDados bancoOutro(outra.CaminhoBanco());
    LivroReceitas livroOutro(bancoOutro, outra.Caminho());
    const QStringList linhas = volta.saida.split(u'\n', Qt::SkipEmptyParts);
    // Pão de Queijo and the remaining Bolo. The folder holding just notes and the unrelated one
    // give no recipe and do not make the import fail.
    ASSERT_EQ(linhas.size(), 2);
    std::optional<Receita> lido;
    // Found by name, since the order of the lines is not taken for granted.
    for (const QString& linha : linhas)
        if (linha.endsWith(u"\tPão de Queijo"_qs))
            lido = livroOutro.LerReceita(linha.section(u'\t', 0, 0).toLongLong());
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->ingredientes, pao.ingredientes);
    EXPECT_EQ(lido->porcoes, 20);
    // Each book has its own folder, so the pictures are compared by what is read from them and not
    // by path.
    EXPECT_EQ(LerFigura(livroOutro.CaminhoFigura(lido->figura)),
              LerFigura(livro.CaminhoFigura(livro.LerReceita(idPao)->figura)));
}

}  // namespace
}  // namespace panelora
