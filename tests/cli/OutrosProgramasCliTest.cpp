#include "cli/ComandosCli.h"
#include "livro/LivroReceitas.h"
#include "support/PastaTeste.h"

#include <QFile>

#include <gtest/gtest.h>

namespace panelora {
namespace {

struct OutrosProgramasCli : ::testing::Test {
    int Importar(const QStringList& argumentos) {
        QTextStream fluxoSaida(&saida), fluxoErros(&erros);
        const int status = ExecutarCli(QStringList{u"importar-receita"_qs} + argumentos,
                                       pasta.Caminho(), u',', fluxoSaida, fluxoErros);
        fluxoSaida.flush();
        fluxoErros.flush();
        return status;
    }
    QString Arquivo(const QString& nome, const QByteArray& bytes) {
        const QString caminho = pasta.Caminho() + nome;
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
        return caminho;
    }

    teste::PastaTeste pasta;
    BancoDados banco{pasta.CaminhoBanco()};
    LivroReceitas livro{banco, pasta.Caminho()};
    QString saida;
    QString erros;
};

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
    ASSERT_EQ(Importar({Arquivo(u"receitas.dat"_qs, kMealMaster850)}), 0) << erros.toStdString();
    const QStringList linhas = saida.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].endsWith(u"\tPão de Queijo"_qs)) << linhas[0].toStdString();
    const std::optional<Receita> pao =
        livro.LerReceita(linhas[0].section(u'\t', 0, 0).toLongLong());
    ASSERT_TRUE(pao);
    EXPECT_EQ(pao->classificacao, u"Pães"_qs);
    EXPECT_EQ(pao->porcoes, 20);
    ASSERT_EQ(pao->ingredientes.size(), 2u);
    EXPECT_EQ(pao->ingredientes[0], NovaLinhaIngrediente(u"1/2"_qs, u"kg"_qs, u"Polvilho doce"_qs));
    EXPECT_EQ(livro.LerReceita(linhas[1].section(u'\t', 0, 0).toLongLong())->modo,
              u"Mexa até desgrudar."_qs);
}

TEST_F(OutrosProgramasCli, TakesTheEncodingTheCookForcesAndRefusesAWrongUsage) {
    ASSERT_EQ(Importar({u"--codificacao"_qs, u"ISO-8859-1"_qs,
                        Arquivo(u"latin1.mmf"_qs,
                                "MMMMM----- Recipe via Meal-Master\n"
                                "      Title: Past\xe9is\n\n"
                                "      1 c  Farinha\n\n  Frite.\nMMMMM\n")}),
              0)
        << erros.toStdString();
    EXPECT_TRUE(saida.contains(u"\tPastéis"_qs)) << saida.toStdString();
    EXPECT_EQ(Importar({Arquivo(u"x.mmf"_qs, "nada"), u"--codificacao"_qs}), 2);
}

TEST_F(OutrosProgramasCli, AMealMasterFileWithNoRecipeFailsAndSaysWhy) {
    EXPECT_EQ(
        Importar({Arquivo(u"vazio.mmf"_qs,
                          "MMMMM----- Recipe via Meal-Master\n      Title:\n\n  x\nMMMMM\n")}),
        1);
    EXPECT_TRUE(erros.contains(u"sem título"_qs)) << erros.toStdString();
    EXPECT_EQ(livro.LinhasLista({}, u',').Tamanho(), 0u);
}

}  // namespace
}  // namespace panelora
