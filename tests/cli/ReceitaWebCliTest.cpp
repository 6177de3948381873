#include "cli/CliNoLivro.h"
#include "support/LivroTeste.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace panelora {
namespace {

using ReceitaWebCli = teste::CliNoLivro;
using teste::Execucao;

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
