#include "cli/ComandosCli.h"
#include "livro/LivroReceitas.h"
#include "support/LivroTeste.h"
#include "support/PastaTeste.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace panelora {
namespace {

struct Execucao {
    int status;
    QString saida;
    QString erros;
};

struct ReceitaWebCli : ::testing::Test {
    Execucao Rodar(const QStringList& argumentos) {
        QString saida, erros;
        QTextStream fluxoSaida(&saida), fluxoErros(&erros);
        const int status = ExecutarCli(argumentos, pasta.Caminho(), u',', fluxoSaida, fluxoErros);
        fluxoSaida.flush();
        fluxoErros.flush();
        return {status, saida, erros};
    }

    teste::PastaTeste pasta;
    BancoDados banco{pasta.CaminhoBanco()};
    LivroReceitas livro{banco, pasta.Caminho()};
};

TEST_F(ReceitaWebCli, ShowsAStoredRecipeAsOneRecipeObject) {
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
    EXPECT_EQ(objeto.value(u"totalTime"_qs), u"PT40M"_qs);
    EXPECT_EQ(objeto.value(u"dateCreated"_qs), u"2005-06-01"_qs);
    EXPECT_EQ(objeto.value(u"recipeInstructions"_qs).toArray().size(), 2);
    EXPECT_EQ(objeto.value(u"recipeIngredient"_qs), QJsonArray{u"farinha"_qs});
}

}  // namespace
}  // namespace panelora
